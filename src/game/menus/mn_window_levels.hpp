// The levels tab ("WINDOW_LEVELS"): the fifteen levels of the current world
// with their numbers, stars and lock marks, and the comic pictures of the
// world's three packs (reached or still ahead). A press in the band of the
// comic pictures replays the world's comic; a story comic the finish panel
// asked for plays once the window has opened. Choosing a level closes the
// window and the main panel, then starts the level.
//
// The first level chosen stands: further clicks while the window closes
// are ignored.
#pragma once

#include <cstdint>

#include "game/menus/menu_window.hpp"

namespace game {

class MN_WINDOW_LEVELS : public MENU_WINDOW {
public:
  static constexpr const char *NAME = "WINDOW_LEVELS";
  static constexpr int32_t FIRST_PACK_PICTURE = 31;

  explicit MN_WINDOW_LEVELS(const pugi::xml_node &root) : MENU_WINDOW(root) {}

  void refresh();

  VEX::XS_GUI_EVENT *on_key_down(int32_t key) override;
  void on_open_begin() override;
  void on_opened() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  void set_comic_pending(bool flag) { comic_pending = flag; }
  bool is_comic_pending() const { return comic_pending; }
  int32_t get_chosen_button() const { return chosen_button; }

  static int32_t number_label_id(int32_t button) { return 100 * button + 1; }
  static int32_t star_id(int32_t button, int32_t star) {
    return 100 * button + 10 + 2 * star;
  }
  static int32_t lock_id(int32_t button) { return 10000 + button; }
  static int32_t reached_picture_id(int32_t pack) { return 30 + pack; }
  static int32_t ahead_picture_id(int32_t pack) { return 40 + pack; }

private:
  bool pressed_in_comic_band();

  int32_t chosen_button = 0;
  bool comic_pending = false;
};

} // namespace game
