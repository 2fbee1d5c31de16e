/*
 * Shows the world picker: each world button is enabled when the player has opened that world and
 * shows up to three medals. Picking a world records it in gCurrentWorld, closes the window and
 * switches the music, and on closing the main panel moves to the levels tab only if a world was
 * picked.
 */
#include "game/menus/mn_window_worlds.hpp"

#include "framework/window_sounds.hpp"
#include "game/menus/menu_music.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_button5.hpp"

namespace game {

void MN_WINDOW_WORLDS::refresh() {
  const gPlayer_Pluvo *player = current_profile();
  for (int32_t world = 1; world <= MAX_WORLD_BUTTONS; ++world) {
    if (!widget<VEX::XC_GUI_OBJECT>(world))
      continue;
    const bool open = player && player->is_world_open(world);
    // With no player or a closed world, no medals show.
    const int32_t medals = open ? player->world_medals(world) : 0;
    enable_button(world, open);
    for (int32_t medal = 1; medal <= 3; ++medal)
      show_widget(medal_id(world, medal), medals >= medal);
  }
}

int32_t MN_WINDOW_WORLDS::count_world_buttons() {
  int32_t count = 0;
  // Counts only the buttons numbered consecutively from 1; the first missing id stops the count.
  while (count < MAX_WORLD_BUTTONS && widget<VEX::XC_GUI_OBJECT>(count + 1))
    ++count;
  return count;
}

void MN_WINDOW_WORLDS::on_open_begin() {
  // Stops the track of the world left behind before gCurrentWorld is reset to 0.
  menu_music().stop(world_track(gCurrentWorld));
  VEX_GF::play_window_sound("sound_gui_window");
  gCurrentWorld = 0;
  refresh();
}

void MN_WINDOW_WORLDS::on_closed() {
  if (gCurrentWorld == 0)
    return;
  if (auto *panel = menu_window<MN_MAIN_PANEL>(MN_MAIN_PANEL::NAME))
    panel->switch_tab(MN_MAIN_PANEL::TAB_LEVELS);
}

void MN_WINDOW_WORLDS::on_gui_event(int32_t widget_id) {
  if (widget_id < 1 || widget_id > MAX_WORLD_BUTTONS)
    return;
  auto *button = widget<VEX::XC_GUI_BUTTON5>(widget_id);
  // A non-zero gCurrentWorld means a world was already picked, so a second click before closing is
  // ignored.
  if (!button || button->get_state() == VEX::BS_DISABLED || gCurrentWorld != 0)
    return;
  VEX_GF::play_window_sound("sound_button_click");
  gCurrentWorld = widget_id;
  close();
  VEX_GF::play_window_sound("sound_gui_window");
  menu_music().play_looped(world_track(widget_id));
  menu_music().stop("music_title");
}

} // namespace game
