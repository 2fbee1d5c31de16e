// Sections: state; start-up; the frame and input callbacks; the end;
// game_main. The pieces the callbacks use have files of their own: the
// per-user folder's lock (user_folder_lock), the missing-file teller, the
// exit hook's internet shortcut and the test hooks.
#include "game/shell/game_entry.hpp"

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/extra_repositories.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/game_test_hooks.hpp"
#include "game/shell/internet_shortcut.hpp"
#include "game/shell/menu_hooks.hpp"
#include "game/shell/missing_file_teller.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "game/shell/user_folder_lock.hpp"
#include "platform/free_heap.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "resources/archive_password.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/game_config.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

// ---- state -----------------------------------------------------------------

bool gGameRunning = false;
G_LOADER_SCREEN *gLoaderScreen = nullptr;

namespace {

// game.xml could not be read: the loop ends at its first pass and nothing
// is written.
bool start_failed = false;

} // namespace

// ---- start-up --------------------------------------------------------------

namespace {

int32_t on_loader_finished(intptr_t, intptr_t) {
  show_title();
  fGetWindowManager().update();
  return 1;
}

int32_t on_loader_render_windows(intptr_t, intptr_t) {
  fGetWindowManager().render();
  return 1;
}

void mount_repositories() {
  VEX::XC_RESOURCE_MANAGER &resources = *VEX::xcRESOURCE_MANAGER;
  resources.add_repository("");
  resources.add_repository("xml");
  resources.add_repository("xml/Levels", VEX::archive_password());
  resources.add_repository("xml/Config", VEX::archive_password());
}

} // namespace

int32_t game_on_init(intptr_t, intptr_t) {
  gCurrentLevel = 1;
  gCurrentWorld = 1;
  VEX::xcGAME->max_ups = 60;
  VEX::xcGAME->max_fps = 60;
  if (VEX::xcRENDERER)
    VEX::xcRENDERER->clear_color = VEX::XS_COLOR(255, 0, 0, 0);
  if (VEX::xcRESOURCE_MANAGER) {
    mount_repositories();
    VEX::xcRESOURCE_MANAGER->set_missing_file_teller(tell_missing_file);
  }
  if (!VEX::xcRESOURCE_MANAGER || !load_game_info("xml game.xml")) {
    start_failed = true;
    VEX::message_box("The game could not read its file \"xml/game.xml\" in "
                     "its data folder and cannot start.",
                     "Flumara");
    return XR_INIT_FAILED;
  }
  const std::string folder = get_settings_folder();
  if (!folder.empty() && !take_user_folder_lock(folder)) {
    // The second game stops before it reads or writes anything in the
    // folder: even a damaged Settings.xml stays as the first game left it.
    start_failed = true;
    return XR_INIT_FAILED;
  }
  if (!folder.empty()) {
    load_screen_settings(folder + "Settings.xml");
    // Saves of an instance killed mid-way leave their temporaries here.
    VEX::remove_stale_temporaries(folder);
    fGetPlayers().load(folder);
  }
  // The application first: it holds the custom cursor the player's settings
  // show or hide.
  fGetApplication().developer_mode = VEX::file_exists("../pipe.txt");
  apply_player_settings(fGetPlayers().current);

  static VEX::XS_CALLBACK finished(on_loader_finished, "", nullptr);
  static VEX::XS_CALLBACK render_windows(on_loader_render_windows, "", nullptr);
  gLoaderScreen = new G_LOADER_SCREEN(game_loader_task);
  gLoaderScreen->on_finished = &finished;
  gLoaderScreen->on_render_windows = &render_windows;
  game_loader_task(gLoaderScreen);
  gGameRunning = true;
  return 1;
}

int32_t game_loader_task(VEX::XC_LOADER *) {
  GAME_APPLICATION &application = fGetApplication();
  if (loaded_or_told(load_extra_repositories("xml resource_list.xml"),
                     "xml resource_list.xml") &&
      application.load_startup_files() && application.load_title_windows())
    fGetWindowManager().refresh_all();
  else
    // The player was told what is missing; a game without its start-up
    // files would only show a screen nobody can leave.
    start_failed = true;
  return XR_LOADER_TASK_ENDED;
}

namespace {

void settle_after_loading() {
  gLoaderScreen->release_pictures();
  // What only the load needed goes: the descriptions the windows and labels
  // were built from, and the heap the load left free.
  if (VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER)
    resources->collect_garbage();
  VEX::return_free_heap();
}

} // namespace

void show_title() {
  fGetApplication().back_to_title();
  VEX_GF::fGetSoundManager()->play("music_title", true, 0.0f, 0.0f);
}

// ---- frame and input -------------------------------------------------------

int32_t game_on_update(intptr_t, intptr_t) {
  if (start_failed) {
    VEX::xcGAME->running = false;
    return 1;
  }
  if (gLoaderActive) {
    if (gLoaderScreen) {
      gLoaderScreen->update();
      // Handed over: the loading screen is not drawn again.
      if (!gLoaderActive)
        settle_after_loading();
    }
  } else if (gGameRunning) {
    fGetApplication().update();
  }
  return 1;
}

int32_t game_on_render(intptr_t, intptr_t) {
  const bool game_phase = !gLoaderActive && gGameRunning;
  if (gLoaderActive) {
    if (gLoaderScreen)
      gLoaderScreen->render();
  } else if (game_phase) {
    fGetApplication().render();
  }
  frame_drawn(game_phase);
  return 1;
}

int32_t game_on_key_down(intptr_t, intptr_t key) {
  if (gLoaderActive && gLoaderScreen)
    gLoaderScreen->skip_splash();
  if (gGameRunning)
    fGetApplication().on_key_down(static_cast<int32_t>(key));
  return 1;
}

int32_t game_on_key_up(intptr_t, intptr_t key) {
  if (gGameRunning)
    fGetApplication().on_key_up(static_cast<int32_t>(key));
  return 1;
}

int32_t game_on_mouse_move(intptr_t, intptr_t) {
  if (gGameRunning)
    fGetApplication().on_pointer_move();
  return 1;
}

int32_t game_on_deactivate(intptr_t, intptr_t) {
  VEX_GF::fGetSoundManager()->set_mute(true);
  if (!gGameRunning)
    return 0;
  // The engine reports a loss twice (deactivation and focus); the second
  // finds the level paused.
  LEVEL_SCENE *level = fGetApplication().get_level_scene();
  if (level && !level->is_paused())
    level->open_pause_window();
  return 0;
}

int32_t game_on_activate(intptr_t, intptr_t) {
  VEX_GF::fGetSoundManager()->set_mute(false);
  return 0;
}

// ---- the end ---------------------------------------------------------------

int32_t game_on_exit(intptr_t, intptr_t) {
  // After a failed start there is nothing to save, and saving would write
  // an empty player list over the player's own.
  if (gGameRunning)
    fGetApplication().shutdown();
  unload_extra_repositories();
  if (VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER) {
    resources->remove_repository("xml");
    resources->remove_repository("");
    resources->collect_garbage();
  }
  release_user_folder_lock();
  VEX::xcGAME->running = false;
  return 1;
}

int32_t game_on_close(intptr_t, intptr_t) {
  VEX::xcGAME->running = false;
  return 1;
}

void end_shell_run() {
  fGetApplication().forget_run();
  fGetWindowManager().remove_all();
  fGetStringTable().clear();
  fGetPlayers().clear();
  VEX_GF::fGetFontManager()->clear();
  VEX_GF::fGetSoundManager()->clear();
  VEX::fGetConfig()->release();
  unload_extra_repositories();
  release_user_folder_lock();
  release_game_info();
  delete gLoaderScreen;
  gLoaderScreen = nullptr;
  gLoaderActive = true;
  gGameRunning = false;
  start_failed = false;
  gCurrentLevel = gCurrentWorld = 1;
  gClockMs = 0;
  gAllLevelsOpen = false;
}

// ---- game_main -------------------------------------------------------------

int32_t game_main(intptr_t, intptr_t) {
  VEX::xcGAME = VEX::XC_GAME::fGetGame();
  // The file system has made the data folder current: the splashes decode
  // while the engine opens its window and loads the start-up files.
  G_LOADER_SCREEN::prefetch_splashes();
  using SLOT = VEX::XS_CALLBACK *&;
  const std::pair<SLOT, VEX::XF_CALLBACK> slots[] = {
      {VEX::xcON_UPDATE, game_on_update},
      {VEX::xcON_RENDER, game_on_render},
      {VEX::xcON_INIT, game_on_init},
      {VEX::xcON_KEY_DOWN, game_on_key_down},
      {VEX::xcON_KEY_UP, game_on_key_up},
      {VEX::xcON_MOUSE_MOVE, game_on_mouse_move},
      {VEX::xcON_DEACTIVATE, game_on_deactivate},
      {VEX::xcON_ACTIVATE, game_on_activate},
      {VEX::xcON_EXIT, game_on_exit},
      {VEX::xcON_CLOSE, game_on_close},
  };
  // The close slot holds the engine's default close until now.
  for (const auto &slot : slots) {
    delete slot.first;
    slot.first = VEX::new_callback(slot.second, "", nullptr);
  }
  VEX::service_init(VEX::xcGAME, "Flumara");
  VEX::service_run(VEX::xcGAME);
  open_play_url();
  for (const auto &slot : slots) {
    delete slot.first;
    slot.first = nullptr;
  }
  return start_failed ? XR_START_FAILED : VEX::XR_GAME_MAIN_DONE;
}

} // namespace game
