// Sections: state; start-up; the frame and input callbacks; the end; the
// exit hook; game_main.
#include "game/shell/game_entry.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/extra_repositories.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/menu_hooks.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "platform/folder_lock.hpp"
#include "platform/free_heap.hpp"
#include "platform/system_info.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "resources/archive_password.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

// ---- state -----------------------------------------------------------------

bool gGameRunning = false;
G_LOADER_SCREEN *gLoaderScreen = nullptr;

namespace {

// game.xml could not be read: the loop ends at its first pass and nothing
// is written.
bool start_failed = false;
int32_t frame_limit = 0;
int32_t frames_drawn = 0;

// A function's static, so that observers added by static initializers find
// it made.
std::vector<XF_FRAME_OBSERVER> &frame_observers() {
  static std::vector<XF_FRAME_OBSERVER> observers;
  return observers;
}

// Held from the start until the end: one game at a time on a per-user
// folder.
VEX::FOLDER_LOCK &user_folder_lock() {
  static VEX::FOLDER_LOCK lock;
  return lock;
}

XF_URL_OPENER &installed_opener() {
  static XF_URL_OPENER opener;
  return opener;
}

} // namespace

void set_frame_limit(int32_t frames) {
  frame_limit = frames;
  frames_drawn = 0;
}

void add_frame_observer(XF_FRAME_OBSERVER observer) {
  if (observer)
    frame_observers().push_back(std::move(observer));
}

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

// A deleted picture or font would otherwise only show as a blank; each is
// told once.
void tell_missing_file(const std::string &name) {
  VEX::message_box("The game could not load its file \"" + name +
                       "\" and goes on without it.",
                   "Flumara");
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
  gSavedCurrentPlayer = 1;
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
  if (!folder.empty() && !user_folder_lock().take(folder)) {
    // Merging two games' players on each save cannot tell money spent in
    // one from money never earned in the other; the second game stops
    // before it reads anything and saves nothing.
    start_failed = true;
    VEX::message_box("Flumara is already running for this user (its saves "
                     "are in " +
                         folder +
                         "). Close the other game first: two games at once "
                         "would undo each other's progress.",
                     "Flumara is already running");
    return XR_INIT_FAILED;
  }
  if (!folder.empty()) {
    // Saves of an instance killed mid-way leave their temporaries here.
    VEX::remove_stale_temporaries(folder);
    fGetPlayers().load(folder);
  }
  // The application first: it holds the custom cursor the player's settings
  // show or hide.
  fGetApplication();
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
  return XR_INIT_FAILED;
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
  for (const XF_FRAME_OBSERVER &observer : frame_observers())
    observer(game_phase);
  if (frame_limit > 0 && ++frames_drawn == frame_limit)
    VEX::invoke_callback(VEX::xcON_CLOSE, 0);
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
  user_folder_lock().release();
  VEX::xcGAME->running = false;
  return 1;
}

int32_t game_on_close(intptr_t, intptr_t) {
  VEX::xcGAME->running = false;
  return 1;
}

// ---- exit hook -------------------------------------------------------------

XF_URL_OPENER set_url_opener(XF_URL_OPENER opener) {
  XF_URL_OPENER previous = std::move(installed_opener());
  installed_opener() = std::move(opener);
  return previous;
}

std::string shortcut_url(const std::string &text) {
  std::istringstream lines(text);
  std::string line;
  bool in_section = false;
  while (std::getline(lines, line)) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    if (!line.empty() && line.front() == '[') {
      in_section = line == "[InternetShortcut]";
      continue;
    }
    if (in_section && line.compare(0, 4, "URL=") == 0)
      return line.substr(4);
  }
  return std::string();
}

bool is_web_url(const std::string &url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return url.find(':') != std::string::npos &&
         url.compare(scheme.size(), 3, "://") == 0 &&
         (scheme == "http" || scheme == "https");
}

bool open_play_url(const std::string &path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return false;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string url = shortcut_url(text.str());
  if (!is_web_url(url))
    return false;
  if (installed_opener())
    installed_opener()(url);
  else
    VEX::shell_open(url);
  return true;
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
