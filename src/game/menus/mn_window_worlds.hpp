// The worlds tab ("WINDOW_WORLDS"): one button per world, enabled once the
// world is open, with up to three medals each. Choosing a world starts its
// music track and, once the window has closed, shows the levels tab.
//
// Only the enabled world buttons choose: any other widget's event (a medal,
// an image reporting with id 0) is ignored, so a stray report can neither
// pick a world that does not exist nor leave the panel on a closing tab.
#pragma once

#include <cstdint>

#include "game/menus/menu_window.hpp"

namespace game {

class MN_WINDOW_WORLDS : public MENU_WINDOW {
public:
  static constexpr const char *NAME = "WINDOW_WORLDS";
  static constexpr int32_t MAX_WORLD_BUTTONS = 9;

  explicit MN_WINDOW_WORLDS(const pugi::xml_node &root) : MENU_WINDOW(root) {}

  void refresh();
  // World buttons present from id 1 upwards, at most 9 (the game does not
  // ask).
  int32_t count_world_buttons();

  void on_open_begin() override;
  void on_opened() override {}
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  static int32_t medal_id(int32_t world, int32_t medal) {
    return 100 * world + 10 + 2 * medal;
  }
};

} // namespace game
