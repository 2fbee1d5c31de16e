/*
 * Runs the pause menu. on_gui_event records the clicked widget in action. It then either opens
 * options or help, or starts the closing for restart, leave and resume. Once the slide-out is
 * over, on_closed carries out the recorded choice through the application.
 */
#include "game/menus/mn_window_pause.hpp"

#include "game/menus/menu_widgets.hpp"
#include "game/shell/game_application.hpp"

namespace game {

bool MN_WINDOW_PAUSE::closes_window(int32_t id) {
  return id == ID_RESTART || id == ID_LEAVE || id == ID_RESUME;
}

void MN_WINDOW_PAUSE::on_open_begin() {
  // Reset at each opening so that a choice from the last pause neither blocks clicks nor runs
  // again.
  action = 0;
  play_window_opening();
}

void MN_WINDOW_PAUSE::on_gui_event(int32_t widget_id) {
  // A second click while sliding out would replace the way out that the
  // closing will take.
  if (closes_window(action) && !is_open())
    return;
  action = widget_id;
  switch (widget_id) {
  case ID_RESTART:
  case ID_LEAVE:
  case ID_RESUME:
    play_click();
    close();
    play_window_opening();
    break;
  case ID_OPTIONS:
    play_click();
    show_menu_window("Options");
    break;
  case ID_HELP:
    play_click();
    show_menu_window("Help");
    play_window_opening();
    break;
  default:
    break;
  }
}

void MN_WINDOW_PAUSE::on_closed() {
  GAME_APPLICATION &application = fGetApplication();
  switch (action) {
  case ID_RESTART:
    application.resume_level();
    application.restart_level();
    break;
  case ID_LEAVE:
    application.leave_level();
    break;
  case ID_RESUME:
    application.resume_level();
    break;
  default:
    break;
  }
}

} // namespace game
