// "HUD_PAUSE": the pause button (button 1) over the field. A click pauses the
// level and shows the game's "WINDOW_PAUSE". The scene asks hit_test first so
// a click on the button is not taken as a click on the field.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_BUTTON_PAUSE : public VEX_GF::G_WINDOW {
public:
  HUD_BUTTON_PAUSE(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  void on_open_begin() override;
  void on_opened() override {}
  void on_closed() override {}
  void on_gui_event(int32_t widget_id) override;

  // The point lies on button 1, placed at the window's resting (target)
  // position plus its own; the edges count as on it.
  bool hit_test(float x, float y);

private:
  LEVEL_HUD_HOST &host;
};

} // namespace game
