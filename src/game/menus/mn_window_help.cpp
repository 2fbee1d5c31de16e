/*
 * Closes the help window on button 1 with a click and the window sound, whatever stage its
 * animation is in.
 */
#include "game/menus/mn_window_help.hpp"

#include "game/menus/menu_widgets.hpp"

namespace game {

void MN_WINDOW_HELP::on_gui_event(int32_t widget_id) {
  if (widget_id != ID_CLOSE)
    return;
  play_click();
  play_window_opening();
  close();
}

} // namespace game
