// "HUD_BOTTOM_PANEL": the plain strip behind the tape and the press; it only
// shows its window file and takes no clicks.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace game {

class HUD_INTERFACE_BOTTOM_PANEL : public VEX_GF::G_WINDOW {
public:
  explicit HUD_INTERFACE_BOTTOM_PANEL(const pugi::xml_node &root)
      : G_WINDOW(root) {}

  void on_gui_event(int32_t) override {}
};

} // namespace game
