/*
 * Closes the credits window with a click and the window sound, but only for button 1 while the
 * window is fully open.
 */
#include "game/menus/mn_window_credits.hpp"

#include "game/menus/menu_widgets.hpp"

namespace game {

void MN_WINDOW_CREDITS::on_gui_event(int32_t widget_id) {
  if (widget_id != ID_CLOSE || !window_in_state("Credits", VEX_GF::ANIM_OPENED))
    return;
  play_click();
  play_window_opening();
  close();
}

} // namespace game
