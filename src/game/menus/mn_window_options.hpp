// The options window "Options": full screen, the game's own cursor and the
// two volumes of the current player, the version and copyright texts, and
// the credits. Every change takes effect and is saved at once; OK keeps
// what stands, Cancel puts back the settings of the opening (unsaved).
//
// While the music slider is dragged the settings are applied at most once
// per 0.1 s of drawn frames, plus once per release. Clicks count only while
// the window is fully open. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/g_window.hpp"

namespace VEX {
class XC_GUI_OBJECT;
}

namespace game {

class gPlayer_Pluvo;

// The music slider of the options window, remembered at each opening.
extern VEX::XC_GUI_OBJECT *gOptionsWatchedSlider;
// Seconds of drawn frames until the next apply by pointer movement.
extern float gOptionsApplyTimer;

class MN_WINDOW_OPTIONS : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_OK = 3;
  static constexpr int32_t ID_CANCEL = 4;
  static constexpr int32_t ID_CREDITS = 6;
  static constexpr int32_t ID_FULL_SCREEN = 7;
  static constexpr int32_t ID_GAME_CURSOR = 8;
  static constexpr int32_t ID_SOUND = 9;
  static constexpr int32_t ID_MUSIC = 10;
  static constexpr int32_t ID_VERSION = 101;
  static constexpr int32_t ID_COPYRIGHT = 102;
  static constexpr float APPLY_INTERVAL = 0.1f;

  explicit MN_WINDOW_OPTIONS(const pugi::xml_node &root);
  ~MN_WINDOW_OPTIONS() override;

  void render() override;
  VEX::XS_GUI_EVENT *on_key_down(int32_t key) override;
  VEX::XS_GUI_EVENT *on_key_up(int32_t key) override;
  VEX::XS_GUI_EVENT *on_pointer_move() override;
  void on_open_begin() override;
  void on_opened() override;
  void on_load() override {}
  void on_unload() override {}
  void on_gui_event(int32_t widget_id) override;

  void keep_player_copy();
  void apply();
  void restore();

  gPlayer_Pluvo *get_player() const { return player; }

private:
  bool checked(int32_t id);
  float slider_value(int32_t id);
  void set_checked(int32_t id, bool on);
  void set_slider(int32_t id, float value);

  gPlayer_Pluvo *player = nullptr;
  std::unique_ptr<gPlayer_Pluvo> player_copy;
};

} // namespace game
