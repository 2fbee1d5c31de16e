/*
 * Carries out the destruction panel's operations on buttons 1 to 3 and labels 12 and 32, looking
 * each widget up by id on every call so that a missing one is skipped. Placement comes in two
 * forms: place sets the position as given, while place_on_screen first widens the button's
 * half-size box by the boxes of its image children, then lets keep_on_screen shift the point so
 * that box fits the host's screen width and the fixed screen height. A click on buttons 1 to 3
 * plays the click sound, then spends bonus 2, opens the shop or applies the completion piece.
 */
#include "game/level/hud/hud_button_destruction.hpp"

#include <algorithm>

#include "PRIMITIVES/screen_sizes.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "game/level/rules/bonus_rules.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

VEX::XS_VECTOR2 HUD_BUTTON_DESTRUCTION::size_of(int32_t button) const {
  // The widget tree is reached through the window, which hands it out
  // mutable only.
  const VEX::XC_GUI_BUTTON5 *found =
      find_button(const_cast<HUD_BUTTON_DESTRUCTION &>(*this), button);
  if (!found)
    return {0.0f, 0.0f};
  return {found->get_width(), found->get_height()};
}

void HUD_BUTTON_DESTRUCTION::place(int32_t button, float x, float y) {
  if (VEX::XC_GUI_BUTTON5 *found = find_button(*this, button))
    found->set_position(x, y, 0.0f);
}

void HUD_BUTTON_DESTRUCTION::place_on_screen(int32_t button, float x, float y) {
  VEX::XC_GUI_BUTTON5 *found = find_button(*this, button);
  if (!found)
    return;
  // What the button covers around its position: its frame, and the pictures
  // it carries (the count badge), each centred on its own position.
  VEX::XS_VECTOR2 low(-found->get_width() / 2, -found->get_height() / 2);
  // high mirrors low, so before the children are counted the box is symmetric: a 60x40 button
  // gives low (-30, -20) and high (30, 20).
  VEX::XS_VECTOR2 high(-low.x, -low.y);
  for (const auto &child : found->children)
    if (const auto *picture =
            dynamic_cast<const VEX::XC_GUI_IMAGE *>(child.get())) {
      const VEX::XS_VECTOR2 at = widget_position(*picture);
      const VEX::XS_VECTOR2 size = quad_size(*picture);
      // A 20x20 badge at (25, -25) pushes low.y to -35 and high.x to 35, and leaves the other two
      // bounds at the button's own edges.
      low.x = std::min(low.x, at.x - size.x / 2);
      low.y = std::min(low.y, at.y - size.y / 2);
      high.x = std::max(high.x, at.x + size.x / 2);
      high.y = std::max(high.y, at.y + size.y / 2);
    }
  const VEX::XS_VECTOR2 at =
      keep_on_screen(VEX::XS_VECTOR2(x, y), low, high,
                     float(host.screen_width()), float(VEX::SCREEN_HEIGHT));
  found->set_position(at.x, at.y, 0.0f);
}

void HUD_BUTTON_DESTRUCTION::show(int32_t button, bool flag) {
  show_widget(find_button(*this, button), flag);
}

void HUD_BUTTON_DESTRUCTION::set_destruction_count(int32_t n) {
  show_number(find_label(*this, 12), n);
}

void HUD_BUTTON_DESTRUCTION::set_completion_count(int32_t n) {
  show_number(find_label(*this, 32), n);
}

bool HUD_BUTTON_DESTRUCTION::hit_test(float x, float y) {
  // The loop relies on the three ids being consecutive, and it returns on the first button that
  // holds the point.
  for (int32_t id = BUTTON_DESTRUCTION; id <= BUTTON_COMPLETION; ++id) {
    const VEX::XC_GUI_BUTTON5 *button = find_button(*this, id);
    if (!button)
      continue;
    const VEX::XS_VECTOR2 at = widget_position(*button);
    if (centred_rect_holds(at.x, at.y, button->get_width(),
                           button->get_height(), x, y))
      return true;
  }
  return false;
}

void HUD_BUTTON_DESTRUCTION::on_gui_event(int32_t widget_id) {
  // The same consecutive id range as hit_test, so any other widget's event plays no sound.
  if (widget_id < BUTTON_DESTRUCTION || widget_id > BUTTON_COMPLETION)
    return;
  host.play_sound("sound_button_click", false, 0.0f, 0.0f);
  if (widget_id == BUTTON_DESTRUCTION)
    host.use_bonus(2);
  else if (widget_id == BUTTON_SHOP)
    host.open_shop_window();
  else
    host.apply_completion_piece();
}

} // namespace game
