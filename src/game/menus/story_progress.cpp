/*
 * Applies story_rules' decisions to global state: the current profile's lastComicsShowed,
 * gCurrentWorld, the application's level flow and the menu windows reached through the window
 * manager. Without a profile the rules see stage 0, and nothing is written back.
 */
#include "game/menus/story_progress.hpp"

#include "framework/g_window_manager.hpp"
#include "game/menus/menu_links.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/story_rules.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"

namespace game {

void show_main_panel(int32_t tab) {
  // The tab is switched only when the shown window is a MAIN_PANEL_TABS; otherwise the window is
  // shown as it is.
  if (auto *panel = dynamic_cast<MAIN_PANEL_TABS *>(
          fGetWindowManager().show(MN_MAIN_PANEL::NAME)))
    panel->switch_tab(tab);
}

void follow_finish_panel(int32_t button) {
  gPlayer_Pluvo *player = current_profile();
  const int32_t stage = player ? player->lastComicsShowed : 0;
  const STORY_STEP step = finish_follow_up(gCurrentLevel, button, stage);
  if (player)
    player->lastComicsShowed = step.stage;
  GAME_APPLICATION &application = fGetApplication();
  switch (step.action) {
  case STORY_LEAVE_LEVEL:
    application.leave_level();
    break;
  case STORY_NEXT_LEVEL:
    application.next_level();
    break;
  case STORY_COMIC_THEN_LEVELS:
    // The comic flag and gCurrentWorld are set before leave_level runs; a missing levels window
    // only loses the flag.
    if (auto *levels = menu_window<MN_WINDOW_LEVELS>(MN_WINDOW_LEVELS::NAME))
      levels->set_comic_pending(true);
    gCurrentWorld = step.world;
    application.leave_level();
    break;
  case STORY_END_GAME:
    application.end_game(step.final_comic);
    break;
  case STORY_NOTHING:
    break;
  }
}

void story_play() {
  const gPlayer_Pluvo *player = current_profile();
  // No profile falls through to the worlds tab, as does any stage above 0.
  if (player && player->lastComicsShowed == 0)
    start_intro_comic();
  else
    show_main_panel(MN_MAIN_PANEL::TAB_WORLDS);
}

void start_intro_comic() {
  // The title's tests stand in for the comic with a plain window.
  if (auto *comic = dynamic_cast<COMIC_FOLLOW_UP *>(
          fGetWindowManager().show("WINDOW_COMICS1")))
    comic->set_main_panel_after(true);
  if (gPlayer_Pluvo *player = current_profile())
    player->lastComicsShowed = 1;
}

} // namespace game
