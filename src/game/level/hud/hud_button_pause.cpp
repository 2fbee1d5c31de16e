/*
 * Plays the window sound when the pause button starts opening. A click on button 1 plays the click
 * sound, pauses the level and only then asks the host to show the pause window. hit_test offsets
 * the button by the window's target position.
 */
#include "game/level/hud/hud_button_pause.hpp"

#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "gui/xc_gui_button5.hpp"

namespace game {

void HUD_BUTTON_PAUSE::on_open_begin() {
  host.play_sound("sound_gui_window", false, 0.0f, 0.0f);
}

void HUD_BUTTON_PAUSE::on_gui_event(int32_t widget_id) {
  if (widget_id != 1)
    return;
  host.play_sound("sound_button_click", false, 0.0f, 0.0f);
  host.pause_level();
  host.show_game_window("WINDOW_PAUSE");
}

bool HUD_BUTTON_PAUSE::hit_test(float x, float y) {
  const VEX::XC_GUI_BUTTON5 *button = find_button(*this, 1);
  if (!button)
    return false;
  const VEX::XS_VECTOR2 own = widget_position(*button);
  const VEX::XS_VECTOR3 &rest = get_target().position;
  return centred_rect_holds(rest.x + own.x, rest.y + own.y, button->get_width(),
                            button->get_height(), x, y);
}

} // namespace game
