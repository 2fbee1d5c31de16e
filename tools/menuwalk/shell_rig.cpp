// Sections: the settings host; start; levels; frames and input; records.
#include "menuwalk/shell_rig.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SERVICE/xc_game.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/window_sounds.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/scene_hud_host.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "game/shell/settings_host.hpp"
#include "menuwalk/rig_level_services.hpp"
#include "platform/xc_event_pump.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace menuwalk {

// ---- the settings host
// ------------------------------------------------------

// Records the display modes instead of switching the owner's window; the
// mode's size becomes the engine's logical screen, as a real switch makes
// it. Everything else goes to the engine's host.
class WALK_HOST : public game::SETTINGS_HOST {
public:
  // Holds a reference to the rig's display_modes, so that vector must outlive the host;
  // desktop_width seeds what desktop_size reports.
  WALK_HOST(std::vector<DISPLAY_MODE> &modes, int32_t desktop_width)
      : modes(modes), desktop_width(desktop_width) {}
  VEX::XS_POINT desktop_size() override {
    // Only the width varies; the height is always game::SCREEN_HEIGHT.
    return {desktop_width, game::SCREEN_HEIGHT};
  }
  // Changes only what desktop_size reports; SHELL_RIG::set_desktop_width reapplies the player's
  // settings itself.
  void set_desktop_width(int32_t width) { desktop_width = width; }
  int32_t screen_width() override { return engine().screen_width(); }
  void set_letterbox(bool on) override { engine().set_letterbox(on); }
  void set_display_mode(int32_t width, int32_t height, bool full_screen,
                        bool) override {
    // The fourth argument is ignored; every call is appended in order, so switching twice to the
    // same mode records it twice.
    modes.push_back({width, height, full_screen});
    VEX::set_logical_screen_size(width, height);
  }
  // Cursor visibility is not acted on.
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
  // Each forwarded call goes to the host game::engine_settings_host() returns.
  static game::ENGINE_SETTINGS_HOST &engine() {
    return game::engine_settings_host();
  }
  std::vector<DISPLAY_MODE> &modes;
  int32_t desktop_width;
};

namespace {

// 60 * 60 = 3600 frames, one minute at the default 1/60 second frame, before start() stops waiting
// for the loading screen.
constexpr int32_t SPLASH_FRAME_LIMIT = 60 * 60;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, which
// note_files treats as nothing to record.
std::string file_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

} // namespace

// ---- start
// -------------------------------------------------------------------

SHELL_RIG::SHELL_RIG(const RIG_OPTIONS &options,
                     std::unique_ptr<VEX::XC_RENDERER> renderer)
    : options_(options), user_folder_(options.user_folder),
      renderer_(std::move(renderer)) {
  // With no user folder given, mkdtemp replaces the XXXXXX in place and creates the folder; if it
  // fails, user_folder_ stays empty and start() reports it.
  if (user_folder_.empty()) {
    char name[] = "/tmp/flumara-user-XXXXXX";
    if (mkdtemp(name)) {
      user_folder_ = name;
      own_user_folder_ = true;
    }
  }
  // Made in the constructor so use_real_level can reach it, and the raw pointer the level scene
  // maker captures stays valid until the rig goes.
  level_services = std::make_unique<RIG_LEVEL_SERVICES>(sounds, level_windows);
}

SHELL_RIG::~SHELL_RIG() {
  // The scene holds the rig's level services: it goes with the run.
  game::end_shell_run();
  // Every engine global the rig set is cleared after the run ends, before the members they point
  // into are destroyed.
  VEX_GF::set_window_sound_player(nullptr);
  game::set_level_scene_maker(nullptr);
  game::set_settings_host(nullptr);
  VEX::xcRESOURCE_MANAGER = nullptr;
  VEX::xcRENDERER = nullptr;
  VEX::xcINPUT = nullptr;
  VEX::xcGAME = nullptr;
  VEX::xcFILE_SYSTEM = nullptr;
  // Only a folder this rig created is removed; errors go into an ignored error_code so the
  // destructor does not throw.
  if (own_user_folder_) {
    std::error_code ignored;
    std::filesystem::remove_all(user_folder_, ignored);
  }
}

bool SHELL_RIG::start() {
  if (user_folder_.empty()) {
    error_text = "no temporary per-user folder";
    return false;
  }
  ::setenv("XDG_DATA_HOME", user_folder_.c_str(), 1);
  files = std::make_unique<VEX::XC_FILE_SYSTEM>(options_.data);
  // Made first: it clears the engine's service pointers.
  game = std::make_unique<VEX::XC_GAME>(files.get());
  VEX::xcGAME = game.get();
  VEX::xcFILE_SYSTEM = files.get();
  VEX::xcRENDERER = renderer_.get();
  input = std::make_unique<VEX::XC_INPUT>();
  VEX::xcINPUT = input.get();
  textures = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer_);
  resources = std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, textures.get(),
                                                         nullptr);
  VEX::xcRESOURCE_MANAGER = resources.get();
  // Set again by every update(), so each frame runs with this fixed length.
  VEX::xcFRAME_DELTA = options_.frame_seconds;
  game->running = true;

  // The host, the window sound hook, the level scene maker and the menus are all installed before
  // game_on_init, so start-up already runs on them.
  host = std::make_unique<WALK_HOST>(display_modes, options_.desktop_width);
  game::set_settings_host(host.get());
  VEX_GF::set_window_sound_player(
      [this](const std::string &name) { sounds.push_back(name); });
  use_real_level();
  game::install_game_menus();

  // Only a return of 1 counts as a start; anything else fails with the engine's last error text.
  if (game::game_on_init() != 1) {
    error_text = "the game did not start: " + VEX::xcLAST_ERROR;
    return false;
  }
  // Each pass may first skip the current splash, then runs a whole frame; it stops when
  // gLoaderActive drops or after SPLASH_FRAME_LIMIT frames.
  for (int32_t i = 0; i < SPLASH_FRAME_LIMIT && game::gLoaderActive; ++i) {
    if (options_.skip_splashes && game::gLoaderScreen)
      game::gLoaderScreen->skip_splash();
    frame();
  }
  if (game::gLoaderActive) {
    error_text = "the loading screen did not hand over";
    return false;
  }
  return true;
}

void SHELL_RIG::set_desktop_width(int32_t width) {
  options_.desktop_width = width;
  host->set_desktop_width(width);
  // gWideDesktop is recomputed from the new size before the current player's settings apply again,
  // so the reapplied settings see the new width.
  game::gWideDesktop = game::is_wide_desktop(host->desktop_size());
  game::apply_player_settings(game::fGetPlayers().current);
}

// frame_count and the last texts of the two files are kept, so a file unchanged since before this
// call is not recorded again.
void SHELL_RIG::forget_records() {
  sounds.clear();
  display_modes.clear();
  saves.clear();
  statistics.clear();
  level_windows.clear();
}

// ---- levels
// -------------------------------------------------------------------

void SHELL_RIG::use_real_level(const std::string &levels_folder) {
  level_services->read_levels_from(levels_folder);
  RIG_LEVEL_SERVICES *services = level_services.get();
  // Every level scene the game makes from here on gets these same services.
  game::set_level_scene_maker(
      [services] { return std::make_unique<game::CScene_Level>(services); });
  game::install_level_hud_windows();
}

// ---- frames and input
// ---------------------------------------------------------

void SHELL_RIG::update() {
  VEX::xcFRAME_DELTA = options_.frame_seconds;
  game::game_on_update();
}

void SHELL_RIG::draw(const std::function<void()> &drawing) {
  // A frame the renderer refuses to begin is skipped: nothing is drawn and end_frame is not
  // called.
  if (renderer_->begin_frame() != 1)
    return;
  if (drawing)
    drawing();
  else
    game::game_on_render();
  renderer_->end_frame();
}

bool SHELL_RIG::write_png(const std::string &path) {
  if (renderer_->begin_frame() != 1)
    return false;
  game::game_on_render();
  // Drawing is flushed before the target is read back; end_frame runs whatever the read's result.
  renderer_->flush();
  VEX::XS_IMAGE shot;
  const bool read = renderer_->read_target(shot);
  renderer_->end_frame();
  return read && VEX::write_png(path, shot);
}

void SHELL_RIG::end_frame() {
  // Input is aged after drawing, then the frame is counted, then the per-user files are looked at
  // when recording is on.
  input->end_frame();
  ++frame_count;
  if (record_files_)
    note_files();
}

void SHELL_RIG::frame() {
  update();
  draw();
  end_frame();
}

void SHELL_RIG::pump(VEX::XS_PUMP_EVENT::XE_KIND kind, int32_t key, int32_t x,
                     int32_t y, wchar_t character) {
  VEX::XS_PUMP_EVENT event;
  event.kind = kind;
  event.key = key;
  event.x = x;
  event.y = y;
  event.character = character;
  bool closed = false;
  // The closed flag the dispatch sets is not read.
  VEX::dispatch_event(event, input.get(), closed);
}

void SHELL_RIG::move(int32_t x, int32_t y) {
  // The event first updates XC_INPUT's state through the dispatch, then the game's callback runs,
  // so the callback sees the new state.
  pump(VEX::XS_PUMP_EVENT::MOUSE_MOVE, 0, x, y, 0);
  game::game_on_mouse_move();
}

void SHELL_RIG::press(int32_t key) {
  pump(VEX::XS_PUMP_EVENT::KEY_DOWN, key, 0, 0, 0);
  game::game_on_key_down(0, key);
}

void SHELL_RIG::release(int32_t key) {
  pump(VEX::XS_PUMP_EVENT::KEY_UP, key, 0, 0, 0);
  game::game_on_key_up(0, key);
}

void SHELL_RIG::type(wchar_t character) {
  pump(VEX::XS_PUMP_EVENT::TYPED, 0, 0, 0, character);
  // After the character, a key down and key up with code 0 run so the game's key callbacks see the
  // typing.
  game::game_on_key_down(0, 0);
  game::game_on_key_up(0, 0);
}

// ---- records
// -------------------------------------------------------------------

std::string SHELL_RIG::settings_folder() const {
  return game::get_settings_folder();
}

bool SHELL_RIG::ended() const {
  // False before start() makes the game; true only once the game has cleared running.
  return game && !game->running;
}

void SHELL_RIG::note_files() {
  const std::string folder = game::get_settings_folder();
  if (folder.empty())
    return;
  const std::string players = file_text(folder + "players.xml");
  // Each file is recorded only when non-empty and different from its last recorded text: texts A,
  // A, B over three frames record A and B.
  if (!players.empty() && players != last_players_file) {
    saves.push_back(players);
    last_players_file = players;
  }
  const std::string statistics_text = file_text(folder + "stat.txt");
  if (!statistics_text.empty() && statistics_text != last_statistics_file) {
    statistics.push_back(statistics_text);
    last_statistics_file = statistics_text;
  }
}

} // namespace menuwalk
