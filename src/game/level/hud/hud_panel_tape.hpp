// "HUD_TAPE": the conveyor's panel. The tape moves its images itself: image 1
// is the call button, image 2 the belt stripe, which opens anchored at its
// top-left corner so the tape can shift it by whole pixels. Takes no clicks
// (the scene hit-tests the tape).
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace game {

class HUD_PANEL_TAPE : public VEX_GF::G_WINDOW {
public:
  explicit HUD_PANEL_TAPE(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_open_begin() override;
  void on_gui_event(int32_t) override {}
};

} // namespace game
