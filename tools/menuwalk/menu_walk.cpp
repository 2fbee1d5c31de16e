// Sections: the recording host and level; start; frames and input; waiting
// and records.
#include "menuwalk/menu_walk.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SERVICE/xc_game.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/settings_host.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace menuwalk {
namespace {

constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;
constexpr int32_t LEFT_BUTTON = 1;
constexpr int32_t SPLASH_FRAME_LIMIT = 60 * 60;

// Records the display modes instead of switching the test's window, and
// hands everything else to the engine's host.
class WALK_HOST : public game::SETTINGS_HOST {
public:
  explicit WALK_HOST(std::vector<DISPLAY_MODE> &modes) : modes(modes) {}
  // A 4:3 desktop keeps the layout at the walk window's 1024 width.
  VEX::XS_POINT desktop_size() override { return {WIDTH, HEIGHT}; }
  int32_t screen_width() override { return engine().screen_width(); }
  void set_letterbox(bool on) override { engine().set_letterbox(on); }
  void set_display_mode(int32_t width, int32_t height, bool full_screen,
                        bool) override {
    modes.push_back({width, height, full_screen});
  }
  void show_system_cursor(bool) override {}
  void set_volumes(float music, float sound) override {
    engine().set_volumes(music, sound);
  }
  void set_cursor_from_player(const VEX_GF::gPlayer *player) override {
    engine().set_cursor_from_player(player);
  }
  void set_gui_screen_size(int32_t width, int32_t height) override {
    engine().set_gui_screen_size(width, height);
  }
  void relayout_windows(int32_t previous) override {
    engine().relayout_windows(previous);
  }
  void refresh_windows() override { engine().refresh_windows(); }
  void level_width_changed(int32_t previous) override {
    engine().level_width_changed(previous);
  }

private:
  static game::ENGINE_SETTINGS_HOST &engine() {
    return game::engine_settings_host();
  }
  std::vector<DISPLAY_MODE> &modes;
};

// Stands in for the level until the level code installs its scene.
class RECORDED_LEVEL : public game::LEVEL_SCENE {
public:
  explicit RECORDED_LEVEL(std::vector<std::string> &calls) : calls(calls) {}
  void init() override { calls.push_back("init"); }
  void restart() override { calls.push_back("restart"); }
  void start() override { calls.push_back("start"); }
  void stop() override { calls.push_back("stop"); }
  void pause() override {
    LEVEL_SCENE::pause();
    calls.push_back("pause");
  }
  void resume() override {
    LEVEL_SCENE::resume();
    calls.push_back("resume");
  }
  void open_pause_window() override {
    calls.push_back("open_pause_window");
    game::fGetWindowManager().show("WINDOW_PAUSE");
    pause();
  }
  void refresh_hud_counters() override {}
  void close_hud_windows() override { calls.push_back("close_hud_windows"); }
  void on_screen_width_changed(int32_t) override {}

private:
  std::vector<std::string> &calls;
};

std::unique_ptr<WALK_HOST> walk_host;

std::string file_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

} // namespace

MENU_WALK::MENU_WALK(const std::string &data_root,
                     const std::string &user_folder)
    : data_root(data_root), user_folder(user_folder) {}

MENU_WALK::~MENU_WALK() {
  VEX_GF::set_window_sound_player(nullptr);
  game::set_level_scene_maker(nullptr);
  game::set_settings_host(nullptr);
  VEX::xcRESOURCE_MANAGER = nullptr;
  VEX::xcRENDERER = nullptr;
  VEX::xcINPUT = nullptr;
  VEX::xcGAME = nullptr;
  VEX::xcFILE_SYSTEM = nullptr;
}

// ---- start
// -------------------------------------------------------------------

bool MENU_WALK::start() {
  ::setenv("XDG_DATA_HOME", user_folder.c_str(), 1);
  window = std::make_unique<VEX::XC_MAIN_WINDOW>();
  window->client_width = WIDTH;
  window->client_height = HEIGHT;
  if (window->create("Flumara menuwalk") != 1) {
    error_text = "no window (is there a display?)";
    return false;
  }
  renderer = std::make_unique<VEX::XC_RENDERER>();
  if (renderer->init(window.get(), 0.1f, 0.0f) != 1) {
    error_text = "no renderer";
    return false;
  }
  renderer->set_mode(WIDTH, HEIGHT, false, false);

  files = std::make_unique<VEX::XC_FILE_SYSTEM>(data_root);
  // Made first: it clears the engine's service pointers.
  game = std::make_unique<VEX::XC_GAME>(files.get());
  VEX::xcGAME = game.get();
  VEX::xcFILE_SYSTEM = files.get();
  VEX::xcRENDERER = renderer.get();
  input = std::make_unique<VEX::XC_INPUT>();
  VEX::xcINPUT = input.get();
  textures = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
  resources = std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, textures.get(),
                                                         nullptr);
  VEX::xcRESOURCE_MANAGER = resources.get();
  VEX::xcFRAME_DELTA = FRAME_SECONDS;
  game->running = true;

  walk_host = std::make_unique<WALK_HOST>(display_modes);
  game::set_settings_host(walk_host.get());
  VEX_GF::set_window_sound_player(
      [this](const std::string &name) { sounds.push_back(name); });
  game::set_level_scene_maker([this] {
    return std::unique_ptr<game::LEVEL_SCENE>(new RECORDED_LEVEL(level_calls));
  });
  game::install_game_menus();

  if (game::game_on_init() != 1) {
    error_text = "the game did not start: " + VEX::xcLAST_ERROR;
    return false;
  }
  for (int32_t i = 0; i < SPLASH_FRAME_LIMIT && game::gLoaderActive; ++i)
    frame();
  if (game::gLoaderActive) {
    error_text = "the loading screen did not hand over";
    return false;
  }
  return true;
}

// ---- frames and input
// ---------------------------------------------------------

void MENU_WALK::frame() {
  VEX::xcFRAME_DELTA = FRAME_SECONDS;
  game::game_on_update();
  if (renderer->begin_frame() == 1) {
    game::game_on_render();
    renderer->end_frame();
  }
  input->end_frame();
  ++frame_count;
  note_save();
}

void MENU_WALK::frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    frame();
}

bool MENU_WALK::click(const std::string &window_name, int32_t widget) {
  VEX_GF::G_WINDOW *target = shown(window_name);
  VEX::XC_GUI_OBJECT *object =
      target ? target->get_gui().find(widget) : nullptr;
  if (!object)
    return false;
  const VEX::XS_TRANSFORM3 where = object->transform.world();
  input->on_mouse_move(static_cast<int32_t>(where.position.x),
                       static_cast<int32_t>(where.position.y));
  game::game_on_mouse_move();
  frame();
  input->on_key_down(LEFT_BUTTON);
  game::game_on_key_down(0, LEFT_BUTTON);
  frame();
  input->on_key_up(LEFT_BUTTON);
  game::game_on_key_up(0, LEFT_BUTTON);
  frame();
  return true;
}

void MENU_WALK::type(const std::wstring &text) {
  for (wchar_t character : text) {
    input->on_text_without_key(character);
    game::game_on_key_down(0, 0);
    game::game_on_key_up(0, 0);
    frame();
  }
}

void MENU_WALK::key(int32_t code) {
  input->on_key_down(code);
  game::game_on_key_down(0, code);
  frame();
  input->on_key_up(code);
  game::game_on_key_up(0, code);
  frame();
}

// ---- waiting and records
// --------------------------------------------------------

VEX_GF::G_WINDOW *MENU_WALK::shown(const std::string &window_name) const {
  return game::fGetWindowManager().find_shown(window_name);
}

bool MENU_WALK::wait_for(const std::string &window_name, int32_t animation,
                         int32_t limit) {
  for (int32_t i = 0; i <= limit; ++i) {
    const VEX_GF::G_WINDOW *target = shown(window_name);
    if (animation < 0 ? target == nullptr
                      : target && target->get_animation() == animation)
      return true;
    if (i < limit)
      frame();
  }
  return false;
}

std::vector<std::string> MENU_WALK::shown_windows() const {
  static const char *const STATES[] = {"idle", "opened", "opening", "closing",
                                       "sliding"};
  std::vector<std::string> names;
  for (const VEX_GF::G_WINDOW *shown_window :
       game::fGetWindowManager().shown_windows()) {
    const int32_t state = shown_window->get_animation();
    names.push_back(shown_window->get_name() + " (" +
                    (state >= 0 && state <= 4 ? STATES[state] : "?") + ")");
  }
  return names;
}

bool MENU_WALK::ended() const {
  return game && !game->running;
}

bool MENU_WALK::write_png(const std::string &path) {
  if (renderer->begin_frame() != 1)
    return false;
  game::game_on_render();
  renderer->flush();
  VEX::XS_IMAGE shot;
  const bool read = renderer->read_target(shot);
  renderer->end_frame();
  return read && VEX::write_png(path, shot);
}

void MENU_WALK::note_save() {
  const std::string folder = game::get_settings_folder();
  if (folder.empty())
    return;
  const std::string bytes = file_text(folder + "players.xml");
  if (!bytes.empty() && bytes != last_players_file) {
    saves.push_back(bytes);
    last_players_file = bytes;
  }
}

} // namespace menuwalk
