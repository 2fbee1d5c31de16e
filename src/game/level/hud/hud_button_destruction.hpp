// "HUD_DESTRUCTION": the confirm buttons the scene places beside a selected
// field cell - 1 destroys it, 2 opens the shop (offered when no bonus is
// left), 3 places the completion piece - and the bonus counts (label 12
// destruction, label 32 completion). Hidden buttons are parked at
// (-200, -200). A missing button answers (0, 0) as its size and is skipped
// by the other operations.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"
#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_BUTTON_DESTRUCTION : public VEX_GF::G_WINDOW,
                               public DESTRUCTION_BUTTONS_PANEL {
public:
  static constexpr int32_t BUTTON_DESTRUCTION = 1;
  static constexpr int32_t BUTTON_SHOP = 2;
  static constexpr int32_t BUTTON_COMPLETION = 3;
  static constexpr float PARKED = -200.0f;

  HUD_BUTTON_DESTRUCTION(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  VEX::XS_VECTOR2 destruction_button_size() const { return size_of(1); }
  VEX::XS_VECTOR2 shop_button_size() const { return size_of(2); }
  VEX::XS_VECTOR2 completion_button_size() const override { return size_of(3); }
  void place_destruction_button(float x, float y) { place(1, x, y); }
  void place_shop_button(float x, float y) { place(2, x, y); }
  void place_completion_button(float x, float y) { place(3, x, y); }
  // Each moves its button to the point nearest (x, y) at which the button,
  // with its count badge, lies whole on the screen: beside a cell that an
  // edge of the screen cuts, it stays in sight.
  void place_destruction_button_on_screen(float x, float y) {
    place_on_screen(1, x, y);
  }
  void place_shop_button_on_screen(float x, float y) {
    place_on_screen(2, x, y);
  }
  void place_completion_button_on_screen(float x, float y) override {
    place_on_screen(3, x, y);
  }
  void show_destruction_button(bool flag) { show(1, flag); }
  void show_shop_button(bool flag) { show(2, flag); }
  void show_completion_button(bool flag) { show(3, flag); }
  void set_destruction_count(int32_t n) override;
  void set_completion_count(int32_t n) override;

  // The point lies on button 1, 2 or 3, each centred at its own position
  // (the window's position is not added); hidden buttons count too, as
  // they are parked off the screen. Edges count as on a button.
  bool hit_test(float x, float y);
  void on_gui_event(int32_t widget_id) override;

private:
  VEX::XS_VECTOR2 size_of(int32_t button) const;
  void place(int32_t button, float x, float y);
  void place_on_screen(int32_t button, float x, float y);
  void show(int32_t button, bool flag);

  LEVEL_HUD_HOST &host;
};

} // namespace game
