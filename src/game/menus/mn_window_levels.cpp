/*
 * Fills and drives the levels tab for the current world. refresh runs at each opening and does two
 * things. It shows each pack's picture as reached or ahead. It shows each level button either with
 * its number and earned stars, or as a lock. A level click records the button, closes this window
 * and the main panel, and on_closed starts the level once the closing is over. A press of key 1 in
 * the comic band reopens the world's comic window.
 */
#include "game/menus/mn_window_levels.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/menus/level_list_rules.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_input.hpp"
#include "resources/text_helpers.hpp"

namespace game {

void MN_WINDOW_LEVELS::refresh() {
  // Reset here so a reopened window accepts a new choice; on_closed starts a level only when this
  // is nonzero.
  chosen_button = 0;
  const gPlayer_Pluvo *player = current_profile();
  if (!player)
    return;
  const int32_t world = gCurrentWorld;
  const int32_t last = player->last_open_level();
  const int32_t open = open_levels_in_world(world, last);
  for (int32_t pack = 1; pack <= PACK_COUNT; ++pack) {
    const PACK_PICTURE picture = pack_picture(world, pack, last);
    show_widget(reached_picture_id(pack), picture == PACK_PICTURE_REACHED);
    show_widget(ahead_picture_id(pack), picture == PACK_PICTURE_AHEAD);
  }
  for (int32_t button = 1; button <= LEVELS_PER_WORLD; ++button) {
    // Buttons are numbered within the world: button 3 is open when open is 3 or more, and its
    // label shows global_level(world, 3).
    if (button <= open) {
      const int32_t level = global_level(world, button);
      show_widget(lock_id(button), false);
      enable_button(button, true);
      show_widget(button, true);
      set_label_text(number_label_id(button), VEX::int_to_wstring(level));
      const int32_t stars = player->level_stars(level);
      // A star widget shows while the level's stars reach it: 2 stars show stars 1 and 2. For
      // button 4, star_id gives 412, 414 and 416.
      for (int32_t star = 1; star <= 3; ++star)
        show_widget(star_id(button, star), stars >= star);
    } else {
      enable_button(button, false);
      show_widget(button, false);
      show_widget(lock_id(button), true);
    }
  }
}

// True when the pointer's y is at most the lower edge of pack 1's reached picture in screen
// coordinates. A missing pointer, picture, mesh or transform gives false.
bool MN_WINDOW_LEVELS::pressed_in_comic_band() {
  auto *picture = widget<VEX::XC_GUI_IMAGE>(reached_picture_id(1));
  if (!VEX::xcMOUSE || !picture || !picture->get_mesh() ||
      !picture->get_mesh()->get_transform())
    return false;
  const VEX::XC_MESH &mesh = *picture->get_mesh();
  // The picture stands in the window, whose origin is the screen's middle.
  const float lower_edge = mesh.get_transform()->get_position().y +
                           mesh.height() / 2.0f + float(SCREEN_HEIGHT / 2);
  return static_cast<float>(VEX::xcMOUSE->y) <= lower_edge;
}

VEX::XS_GUI_EVENT *MN_WINDOW_LEVELS::on_key_down(int32_t key) {
  // Only worlds 1 to 3 have a comic window to show, and no comic opens while a story comic is
  // already open. The base key handling runs in every case.
  if (!story_comic_open() && key == 1 && pressed_in_comic_band() &&
      gCurrentWorld >= 1 && gCurrentWorld <= 3) {
    VEX_GF::play_window_sound("sound_button_click");
    fGetWindowManager().show("WINDOW_COMICS" + std::to_string(gCurrentWorld));
  }
  return G_WINDOW::on_key_down(key);
}

void MN_WINDOW_LEVELS::on_open_begin() {
  VEX_GF::play_window_sound("sound_gui_window");
  refresh();
}

void MN_WINDOW_LEVELS::on_opened() {
  // Only a comic requested beforehand plays: level 15 picks the second comic, level 30 the third,
  // and any other level none.
  if (!comic_pending)
    return;
  if (gCurrentLevel == 15)
    fGetWindowManager().show("WINDOW_COMICS2");
  else if (gCurrentLevel == 30)
    fGetWindowManager().show("WINDOW_COMICS3");
}

void MN_WINDOW_LEVELS::on_closed() {
  // The level starts only after the closing animation ends, and only if a button was chosen.
  if (chosen_button != 0)
    fGetApplication().start_level();
}

void MN_WINDOW_LEVELS::on_gui_event(int32_t widget_id) {
  // Clicks that are not on a level button, that come during a story comic, or that come after a
  // level was chosen are dropped, so the first choice stands.
  if (story_comic_open() || widget_id < 1 || widget_id > LEVELS_PER_WORLD ||
      chosen_button != 0)
    return;
  VEX_GF::play_window_sound("sound_button_click");
  // gCurrentLevel is set before the close so that start_level in on_closed finds it.
  gCurrentLevel = global_level(gCurrentWorld, widget_id);
  chosen_button = widget_id;
  close();
  if (auto *panel = menu_window<MN_MAIN_PANEL>(MN_MAIN_PANEL::NAME))
    panel->close_for_level();
  VEX_GF::play_window_sound("sound_gui_window");
}

} // namespace game
