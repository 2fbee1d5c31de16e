// The application's switch between the menus and a running level.
#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/menu_hooks.hpp"

namespace game {

// Answers the scene only when its kind is SCENE_LEVEL, which is what makes the static_cast below
// sound; with no scene or a menu scene it gives null, and pause, resume, restart and delete then
// do nothing.
LEVEL_SCENE *GAME_APPLICATION::get_level_scene() const {
  if (!scene || scene->get_kind() != SCENE_LEVEL)
    return nullptr;
  return static_cast<LEVEL_SCENE *>(scene.get());
}

void GAME_APPLICATION::pause_level() {
  if (LEVEL_SCENE *level = get_level_scene())
    level->pause();
}

void GAME_APPLICATION::resume_level() {
  if (LEVEL_SCENE *level = get_level_scene())
    level->resume();
}

// Without a scene, a level scene is made and initialised once, and the call answers false if none
// can be made; with a scene, the same one is stopped and restarted. Either way the windows close
// before start, and an unplayable level is left at once.
bool GAME_APPLICATION::start_level() {
  if (!scene) {
    std::unique_ptr<LEVEL_SCENE> level = make_level_scene();
    if (!level)
      return false;
    scene = std::move(level);
    scene->init();
  } else {
    windows->close_all();
    scene->stop();
    scene->restart();
  }
  windows->close_all();
  scene->start();
  if (!get_level_scene()->is_playable()) {
    leave_level();
    return false;
  }
  return true;
}

bool GAME_APPLICATION::next_level() {
  ++gCurrentLevel;
  return start_level();
}

void GAME_APPLICATION::restart_level() {
  if (get_level_scene())
    start_level();
}

// The HUD windows are closed while the level still exists, before reset destroys it.
void GAME_APPLICATION::delete_scene() {
  if (LEVEL_SCENE *level = get_level_scene())
    level->close_hud_windows();
  scene.reset();
}

void GAME_APPLICATION::forget_run() {
  delete_scene();
  letterbox_bars.clear();
  forget_sprite();
  developer_mode = false;
}

void GAME_APPLICATION::leave_level() {
  if (!scene)
    return;
  delete_scene();
  windows->show("Back");
  // The menus come back with the main panel on tab 2, the levels of the current world.
  if (VEX_GF::G_WINDOW *panel = windows->show("WINDOW_MAIN_PANEL"))
    menu_hooks().switch_main_panel_tab(*panel, 2);
}

void GAME_APPLICATION::end_game(bool show_final_comic) {
  if (!scene)
    return;
  delete_scene();
  windows->show("Back");
  if (show_final_comic) {
    windows->show("WINDOW_COMICS4");
  } else {
    windows->show("Title");
    windows->show("Logo");
  }
}

void GAME_APPLICATION::back_to_title() {
  windows->show("Back");
  windows->show("Title");
  windows->show("Logo");
  if (VEX_GF::G_WINDOW *title = windows->find("Title"))
    menu_hooks().ask_new_player_if_none(*title);
}

} // namespace game
