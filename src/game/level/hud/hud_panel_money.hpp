// "HUD_MONEY": the player's money over the field. Label 2's template holds a
// "%d" for the amount. Takes no clicks.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class HUD_PANEL_MONEY : public VEX_GF::G_WINDOW, public MONEY_PANEL {
public:
  explicit HUD_PANEL_MONEY(const pugi::xml_node &root) : G_WINDOW(root) {}

  void set_money(int32_t amount) override;
  void on_gui_event(int32_t) override {}
};

} // namespace game
