// The start menu "Title": Play, Options, Players and Exit, the current
// player's name, and the new-player flow (the name box "Players_EditBox"
// when nobody plays yet; a player's first Play shows the intro comic).
//
// Clicks count only while the title is fully open and "Options" is idle.
// A new player is saved once it is current and its story stage set, so the
// file never holds a half-made start. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "framework/g_window.hpp"

namespace game {

class MN_WINDOW_TITLE : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_PLAY = 1;
  static constexpr int32_t ID_OPTIONS = 2;
  static constexpr int32_t ID_PLAYERS = 3;
  static constexpr int32_t ID_EXIT = 5;
  static constexpr int32_t ID_PICTURE = 6;
  static constexpr int32_t ID_PLAYER_NAME = 10;

  explicit MN_WINDOW_TITLE(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_open_begin() override;
  void on_open() override {}
  void on_close() override;
  void on_gui_event(int32_t widget_id) override;

  void play();
  void open_options();
  void ask_exit();
  // The name box over the title when no player is current.
  void ask_new_player_if_none();

private:
  void ask_new_player();
};

// Callbacks the title gives the name box and the exit question; the
// context is the title window.
void new_player_accepted(void *context, int32_t accepted,
                         const std::wstring &name);
bool player_name_unused(void *context, const std::wstring &name);
void exit_confirmed(void *context, int32_t yes);

} // namespace game
