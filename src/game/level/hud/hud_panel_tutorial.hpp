// "HUD_TUTORIAL": the tutorial's panel (widget 2000), which the tutorial
// moves to each step's place, with the step's text (label 3) and the skip
// button (1). Skipping ends the tutorial for this attempt and closes the
// window; a restart of the level brings it back.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_PANEL_TUTORIAL : public VEX_GF::G_WINDOW {
public:
  HUD_PANEL_TUTORIAL(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  void on_opened() override {}
  void on_gui_event(int32_t widget_id) override;

private:
  LEVEL_HUD_HOST &host;
};

} // namespace game
