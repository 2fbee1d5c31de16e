/*
 * Drives the main panel's four tabs, each shown as its own window named by tab_window. A click
 * closes the current tab's window, then switch_tab records the new tab, marks its button, shows
 * its window and refreshes the stars. Money and stars come from the current profile, and the stars
 * bar is cropped and resized to the earned fraction. Clicks are dropped while a story comic is
 * open or the tab's window is animating. Leave is recorded in last_event and carried out by
 * on_closed, which returns to the title.
 */
#include "game/menus/mn_main_panel.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/menus/level_list_rules.hpp"
#include "game/menus/menu_music.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

std::string MN_MAIN_PANEL::tab_window(int32_t tab) {
  switch (tab) {
  case TAB_WORLDS:
    return "WINDOW_WORLDS";
  case TAB_LEVELS:
    return "WINDOW_LEVELS";
  case TAB_SHOP:
    return "WINDOW_SHOP";
  case TAB_TROPHIES:
    return "WINDOW_TROPHIES";
  default:
    // An unknown tab yields an empty name, and every caller skips the window manager on an empty
    // name.
    return {};
  }
}

void MN_MAIN_PANEL::switch_tab(int32_t new_tab) {
  VEX_GF::play_window_sound("sound_gui_window");
  tab = new_tab;
  for (const int32_t id : {ID_WORLDS, ID_TROPHIES, ID_SHOP})
    enable_button(id, true);
  const int32_t selected = tab == TAB_WORLDS     ? ID_WORLDS
                           : tab == TAB_SHOP     ? ID_SHOP
                           : tab == TAB_TROPHIES ? ID_TROPHIES
                                                 : 0;
  if (auto *button = widget<VEX::XC_GUI_BUTTON5>(selected))
    button->select();
  const std::string name = tab_window(tab);
  if (!name.empty())
    fGetWindowManager().show(name);
  if (tab == TAB_WORLDS || tab == TAB_LEVELS)
    refresh_stars();
}

void MN_MAIN_PANEL::refresh_money() {
  if (const gPlayer_Pluvo *player = current_profile())
    fill_label(ID_MONEY, {player->money});
}

void MN_MAIN_PANEL::refresh_stars() {
  const gPlayer_Pluvo *player = current_profile();
  // Without a profile, or on another tab, the stars label and bar keep what they showed before.
  if (!player || (tab != TAB_WORLDS && tab != TAB_LEVELS))
    return;
  const STARS_VIEW view =
      stars_view(tab, player->total_stars(), player->world_stars(gCurrentWorld),
                 player->world_count(), bar_width);
  fill_label(ID_STARS, {view.earned, view.maximum});
  if (auto *bar = widget<VEX::XC_GUI_IMAGE>(ID_STARS_BAR))
    fill_stars_bar(*bar, view);
}

void MN_MAIN_PANEL::fill_stars_bar(VEX::XC_GUI_IMAGE &bar,
                                   const STARS_VIEW &view) {
  // A zero maximum leaves the bar as it was.
  if (view.maximum == 0)
    return;
  if (VEX::XC_MESH *mesh = bar.get_mesh()) {
    // The texture is cropped to the fraction and the mesh set to the matching width, so it is not
    // stretched: 45 of 90 stars over 300 px shows the left half across 150 px.
    mesh->set_uv_rect(0.0f, 0.0f, view.fraction, 1.0f);
    mesh->set_size(view.bar_width, static_cast<int32_t>(bar.get_height()));
    mesh->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
  }
}

void MN_MAIN_PANEL::show_new_trophy_mark() {
  new_trophy_mark = true;
  show_widget(ID_NEW_TROPHY, true);
}

void MN_MAIN_PANEL::hide_new_trophy_mark() {
  new_trophy_mark = false;
  show_widget(ID_NEW_TROPHY, false);
}

bool MN_MAIN_PANEL::is_tab_busy() {
  const std::string name = tab_window(tab);
  if (name.empty())
    return false;
  const VEX_GF::G_WINDOW *window = fGetWindowManager().find(name);
  // A tab window that is still opening or closing counts as busy; a missing window does not.
  return window && window->get_animation() != VEX_GF::ANIM_OPENED;
}

void MN_MAIN_PANEL::close_for_level() {
  last_event = 0;
  close();
  VEX_GF::play_window_sound("sound_gui_window");
}

void MN_MAIN_PANEL::on_open_begin() {
  // bar_width is measured only while it is zero, so the first open's width stands for every later
  // open.
  if (bar_width == 0)
    if (auto *bar = widget<VEX::XC_GUI_IMAGE>(ID_STARS_BAR))
      bar_width = static_cast<int32_t>(bar->get_width());
  refresh_money();
  refresh_stars();
  const gPlayer_Pluvo *player = current_profile();
  if (player && player->has_new_trophies())
    show_new_trophy_mark();
  else
    hide_new_trophy_mark();
}

void MN_MAIN_PANEL::on_closed() {
  // Leave takes effect only after the close animation ends; any other last event is simply
  // cleared.
  if (last_event == ID_LEAVE)
    fGetApplication().back_to_title();
  last_event = 0;
}

void MN_MAIN_PANEL::close_tab_window() {
  const std::string name = tab_window(tab);
  if (!name.empty())
    fGetWindowManager().close(name);
}

void MN_MAIN_PANEL::on_gui_event(int32_t widget_id) {
  // While busy the click is dropped entirely, last_event included.
  if (story_comic_open() || is_tab_busy())
    return;
  // Every id is recorded, including ones the switch below ignores.
  last_event = widget_id;
  switch (widget_id) {
  case ID_WORLDS:
    VEX_GF::play_window_sound("sound_button_click");
    // Clicking worlds while already on worlds does not show it again, but the title music still
    // comes back.
    if (tab != TAB_WORLDS) {
      close_tab_window();
      switch_tab(TAB_WORLDS);
    }
    bring_back_title_music(gCurrentWorld);
    break;
  case ID_TROPHIES:
    VEX_GF::play_window_sound("sound_button_click");
    if (tab != TAB_TROPHIES)
      close_tab_window();
    hide_new_trophy_mark();
    // Trophies and shop call switch_tab even on their own tab, which plays the sound and shows the
    // window again.
    switch_tab(TAB_TROPHIES);
    break;
  case ID_SHOP:
    VEX_GF::play_window_sound("sound_button_click");
    if (tab != TAB_SHOP)
      close_tab_window();
    switch_tab(TAB_SHOP);
    break;
  case ID_LEAVE:
    // Leave is ignored unless the panel is fully open, so it cannot fire during the panel's own
    // animation.
    if (get_animation() != VEX_GF::ANIM_OPENED)
      break;
    VEX_GF::play_window_sound("sound_button_click");
    close_tab_window();
    close();
    bring_back_title_music(gCurrentWorld);
    break;
  default:
    break;
  }
}

} // namespace game
