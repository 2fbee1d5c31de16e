/*
 * Drives the completion-bonus panel's widgets, looking each one up by id on every call.
 * set_enabled flags button 1 and also enables or disables it, and set_count writes label 11. A
 * click on button 1 plays the click sound, spends bonus 1 through the host and then cancels the
 * completion selection.
 */
#include "game/level/hud/hud_button_completion.hpp"

#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "gui/xc_gui_button5.hpp"

namespace game {

void HUD_BUTTON_COMPLETION::set_enabled(bool flag) {
  VEX::XC_GUI_BUTTON5 *button = find_button(*this, 1);
  if (!button)
    return;
  button->set_enabled(flag);
  if (flag)
    button->enable();
  else
    button->disable();
}

void HUD_BUTTON_COMPLETION::set_count(int32_t n) {
  show_number(find_label(*this, 11), n);
}

VEX::XS_VECTOR2 HUD_BUTTON_COMPLETION::button_position() {
  const VEX::XC_GUI_BUTTON5 *button = find_button(*this, 1);
  return button ? widget_position(*button) : VEX::XS_VECTOR2{0.0f, 0.0f};
}

void HUD_BUTTON_COMPLETION::on_gui_event(int32_t widget_id) {
  if (widget_id != 1)
    return;
  host.play_sound("sound_button_click", false, 0.0f, 0.0f);
  host.use_bonus(1);
  host.cancel_completion_selection();
}

} // namespace game
