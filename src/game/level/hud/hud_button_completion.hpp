// "HUD_COMPLETION": button 1 takes the completion piece into the hand or
// gives it back; label 11 shows how many completion bonuses the player holds.
// The tutorial disables the button while it forbids the bonus.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"
#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_BUTTON_COMPLETION : public VEX_GF::G_WINDOW,
                              public COMPLETION_BUTTON_PANEL {
public:
  HUD_BUTTON_COMPLETION(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  void set_enabled(bool flag) override;
  void set_count(int32_t n) override;
  // (0, 0) without the button.
  VEX::XS_VECTOR2 button_position();
  void on_gui_event(int32_t widget_id) override;

private:
  LEVEL_HUD_HOST &host;
};

} // namespace game
