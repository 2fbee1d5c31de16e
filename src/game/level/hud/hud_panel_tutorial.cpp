/*
 * A click on the skip button plays the click sound, has the host skip the tutorial, then closes
 * this window.
 */
#include "game/level/hud/hud_panel_tutorial.hpp"

#include "game/level/hud/level_hud_host.hpp"

namespace game {

void HUD_PANEL_TUTORIAL::on_gui_event(int32_t widget_id) {
  if (widget_id != 1)
    return;
  host.play_sound("sound_button_click", false, 0.0f, 0.0f);
  host.skip_tutorial();
  close();
}

} // namespace game
