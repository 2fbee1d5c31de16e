/*
 * Drives one level on a shell started once per process and kept in gShell. Each harness's
 * constructor calls shared_shell, which starts the rig on the first call and on later calls checks
 * the data, clears the rig's records and switches the width. The harness then keeps plain pointers
 * to the shared rig and recording device. frame runs the rig's update, a redraw and the end of
 * frame; redraw reads the renderer's counts and, when asked, decodes the device's quads. Level
 * state is looked up afresh through scene(), and the game's seed source reads gSeed from a
 * successful construction until the harness is destroyed.
 */
#include "level_harness.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/data_folder.hpp"
#include "game/field/game_random.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui_dump/layout_fit.hpp"
#include "menuwalk/shell_rig.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_recording_device.hpp"

namespace levelrun {

namespace {

// Read through fixed_seed, which the constructor installs as the generator's seed source after
// setting this value from the options.
uint32_t gSeed = 1;
uint32_t fixed_seed() {
  return gSeed;
}

// The process's one started shell.
struct SHARED_SHELL {
  // Owned here: released from its unique_ptr only once the rig has started, and deleted in
  // end_shell.
  menuwalk::SHELL_RIG *rig = nullptr;
  // Not owned: the device lives inside the renderer chain the rig holds; null when the game draws
  // into a window.
  VEX::XC_RECORDING_DEVICE *device = nullptr;
  // Owned here; null without a window.
  VEX::XC_MAIN_WINDOW *window = nullptr;
};
// Empty until a start succeeds; a non-null rig is what marks the shell as running.
SHARED_SHELL gShell;

// At exit: registered once the shell has started, so it runs before the
// shell's own objects (made during the start) end.
void end_shell() {
  // The rig, which holds the renderer set up on the window, goes before the window.
  delete gShell.rig;
  delete gShell.window;
  // With rig null again, a harness destroyed after this point skips leave_level.
  gShell = SHARED_SHELL();
}

// The renderer on an OpenGL window of the screen's size; null when there is
// no display.
std::unique_ptr<VEX::XC_RENDERER>
window_renderer(int32_t width, VEX::XC_MAIN_WINDOW *&window) {
  auto made = std::make_unique<VEX::XC_MAIN_WINDOW>();
  made->client_width = width;
  made->client_height = game::SCREEN_HEIGHT;
  auto renderer = std::make_unique<VEX::XC_RENDERER>();
  // create and init both report success as 1; on either failure the unique_ptrs free what was made
  // and the out parameter is left untouched.
  if (made->create("Flumara levelrun") != 1 ||
      renderer->init(made.get(), 0.1f, 0.0f) != 1)
    return nullptr;
  renderer->set_mode(width, game::SCREEN_HEIGHT, false, false);
  // The window passes to the caller only on success, through the reference parameter.
  window = made.release();
  return renderer;
}

// The shell over that data at that width, started on the first call; an
// error text when it cannot start or another one runs.
std::string shared_shell(const HARNESS_OPTIONS &options) {
  const tool_common::DATA_FOLDER data =
      tool_common::find_data_folder(options.data);
  // An empty start means no data folder was found; its error text is passed on unchanged.
  if (data.start.empty())
    return data.error;
  const std::string &start = data.start;
  if (!game::is_screen_width(options.width))
    return "the width is " + VEX::screen_widths_text();
  // A running shell is reused only over the same data: its records are cleared and the width is
  // switched only when it differs, e.g. a 1366 harness after a 1024 one.
  if (gShell.rig) {
    if (gShell.rig->options().data != start)
      return "the game's shell already runs over other data";
    gShell.rig->forget_records();
    if (gShell.rig->options().desktop_width != options.width)
      gShell.rig->set_desktop_width(options.width);
    return std::string();
  }
  // Exactly one of these ends up set: recording without a window, window with one.
  VEX::XC_RECORDING_DEVICE *recording = nullptr;
  VEX::XC_MAIN_WINDOW *window = nullptr;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  if (options.window) {
    renderer = window_renderer(options.width, window);
    if (!renderer)
      return "no window (is there a display?)";
  } else {
    auto device = std::make_unique<VEX::XC_RECORDING_DEVICE>();
    recording = device.get();
    // The renderer draws on the outermost device; recording keeps a raw pointer to the innermost
    // one, which lives on inside the chain the renderer owns.
    std::unique_ptr<VEX::XC_RENDER_DEVICE> drawn_on = std::move(device);
    if (options.frame_filter)
      drawn_on =
          std::make_unique<VEX::XC_FRAME_FILTER_DEVICE>(std::move(drawn_on));
    renderer = std::make_unique<VEX::XC_RENDERER>(std::move(drawn_on));
    // No window is passed, so init has only the device chain to draw on.
    if (renderer->init(nullptr, 0.1f, 0.0f) != 1)
      return "the recording renderer does not start";
  }
  menuwalk::RIG_OPTIONS rig_options;
  rig_options.data = start;
  rig_options.frame_seconds = LEVEL_HARNESS::FRAME_SECONDS;
  rig_options.desktop_width = options.width;
  rig_options.skip_splashes = true;
  auto rig =
      std::make_unique<menuwalk::SHELL_RIG>(rig_options, std::move(renderer));
  // A full-screen player: the game runs at the desktop's width.
  if (game::gPlayer_Pluvo *player = game::create_player(options.player)) {
    player->full_screen = true;
    // The current player changes only when create_player gives one.
    game::fGetPlayers().current = player;
  }
  // On failure gShell stays empty, so the next harness tries a fresh start.
  if (!rig->start())
    return rig->error();
  gShell.rig = rig.release();
  gShell.device = recording;
  gShell.window = window;
  // Reached once per process, since later calls return at the running-shell check, so end_shell is
  // registered once.
  std::atexit(end_shell);
  return std::string();
}

} // namespace

LEVEL_HARNESS::LEVEL_HARNESS(const HARNESS_OPTIONS &options)
    : read_quads_(options.read_quads) {
  // The shell makes the data folder current: the path is fixed first.
  const std::string levels =
      options.levels.empty()
          ? std::string()
          : std::filesystem::absolute(options.levels).string();
  // On an error rig_ and device_ stay null.
  error_ = shared_shell(options);
  if (!error_.empty())
    return;
  rig_ = gShell.rig;
  device_ = gShell.device;
  rig_->set_record_files(options.record_files);
  // An empty path keeps the data's level archive.
  rig_->use_real_level(levels);
  // gSeed is set before fixed_seed is installed, and the current generator is reseeded at once as
  // well.
  gSeed = options.seed;
  game::GAME_RANDOM::set_seed_source(fixed_seed);
  game::game_random().seed(options.seed);
  // Drops what the device recorded before this harness, such as an earlier harness's frames.
  if (device_)
    device_->forget();
}

LEVEL_HARNESS::~LEVEL_HARNESS() {
  // A harness outliving the process's end finds the shell gone.
  if (error_.empty() && gShell.rig)
    game::fGetApplication().leave_level();
  // Cleared even when construction failed, since the game's generator must not keep reading this
  // harness's seed.
  game::GAME_RANDOM::set_seed_source(nullptr);
}

bool LEVEL_HARNESS::start_level(int32_t level) {
  if (!error_.empty())
    return false;
  // Set first because the application's start_level starts the level named here.
  game::gCurrentLevel = level;
  return game::fGetApplication().start_level() && scene() != nullptr;
}

bool LEVEL_HARNESS::was_shown(const std::string &name) const {
  if (!rig_)
    return false;
  for (const std::string &shown : rig_->level_windows)
    if (shown == name)
      return true;
  return false;
}

// Looked up on each call, so it turns null once the application leaves the level; the dynamic_cast
// also gives null for a scene of another type.
game::CScene_Level *LEVEL_HARNESS::scene() const {
  if (!error_.empty())
    return nullptr;
  return dynamic_cast<game::CScene_Level *>(
      game::fGetApplication().get_level_scene());
}

// Order matters: update advances the game one 1/64 s step, redraw records that state, end_frame
// closes the frame, and only then does the watch read the frame's records.
void LEVEL_HARNESS::frame() {
  rig_->update();
  redraw();
  rig_->end_frame();
  if (frame_watch_)
    frame_watch_();
}

void LEVEL_HARNESS::redraw() {
  redraw_with({});
}

void LEVEL_HARNESS::redraw_with(const std::function<void()> &drawing) {
  // Cleared first so the counts and quads describe this draw alone; with read_quads off or no
  // device, quads_ keeps whatever it held.
  if (device_)
    device_->forget();
  rig_->draw(drawing);
  counts_ = rig_->renderer().counts;
  if (read_quads_ && device_)
    quads_ = decoder_.decode(*device_);
}

bool LEVEL_HARNESS::write_png(const std::string &path) {
  // False without a window before the rig is asked.
  return error_.empty() && gShell.window && rig_->write_png(path);
}

std::vector<gui_dump::SHOWN_WINDOW> LEVEL_HARNESS::shown_hud() const {
  game::CScene_Level *level = scene();
  if (!level)
    return {};
  std::vector<gui_dump::SHOWN_WINDOW> windows;
  // A manager draws its shown list from the back.
  for (VEX_GF::G_WINDOW_MANAGER *hud : {&level->hud_bottom(), &level->hud()})
    for (auto w = hud->shown_windows().rbegin();
         w != hud->shown_windows().rend(); ++w)
      windows.push_back({(*w)->get_name(), &(*w)->get_gui().get_root()});
  return windows;
}

std::vector<std::string> LEVEL_HARNESS::window_faults() const {
  // In window mode nothing was recorded to judge, so there are no faults.
  if (!device_)
    return {};
  return gui_dump::covering_faults(shown_hud(), rig_->renderer(), *device_);
}

std::vector<gui_dump::DRAWN_WIDGET> LEVEL_HARNESS::hud_widgets() const {
  if (!device_)
    return {};
  return gui_dump::drawn_widgets(shown_hud(), rig_->renderer(), *device_);
}

bool LEVEL_HARNESS::update_through_intro() {
  auto in_intro = [this] {
    return scene() && scene()->state() == game::LEVEL_STATE_INTRO;
  };
  // Updates alone, with no draw and no frame watch; stops when the state leaves the intro or after
  // INTRO_LIMIT, 1920 frames or 30 s.
  for (int32_t i = 0; i < INTRO_LIMIT && in_intro(); ++i) {
    rig_->update();
    rig_->end_frame();
  }
  // False when the intro ran out the limit, the scene is gone, or the state moved on to anything
  // but playing.
  return scene() && scene()->state() == game::LEVEL_STATE_PLAYING;
}

void LEVEL_HARNESS::frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    frame();
}

void LEVEL_HARNESS::move(int32_t x, int32_t y) {
  rig_->move(x, y);
}

void LEVEL_HARNESS::click(int32_t x, int32_t y, int32_t button) {
  // The move comes first so the press lands at the point; press and release come in the same
  // instant, no update between them.
  rig_->move(x, y);
  rig_->press(button);
  rig_->release(button);
}

std::string describe_second(const game::CScene_Level &scene, int32_t second) {
  // Indexed by the state's value, so state 1 prints INTRO; any value outside 0 to 3 prints "?".
  static const char *const STATES[] = {"PLAYING", "INTRO", "WON", "CLOSE_UP"};
  const int32_t state = scene.state();
  // A longer line is cut short by snprintf at 160 bytes.
  char line[160];
  std::snprintf(line, sizeof line, "second %d state %s level %d water %d",
                second, state >= 0 && state < 4 ? STATES[state] : "?",
                scene.level_time(), scene.water_timer());
  std::string out = line;
  out += " tape";
  for (const auto &entry : scene.tape()->pieces()) {
    std::snprintf(line, sizeof line, " %d:%d@%.1f%s", entry.first,
                  entry.second->type(), entry.second->position().x,
                  entry.second->is_bonus() ? "+" : "");
    out += line;
  }
  return out;
}

std::string describe_tutorial_step(const game::CScene_Level &scene) {
  std::string line = "tutorial step " +
                     std::to_string(scene.tutorial()->current_step()) +
                     ": scene locks ";
  // One fixed place a lock, "-" when clear, so destruction and press set read "D-P-".
  line += scene.destruction_lock() ? 'D' : '-';
  line += scene.completion_lock() ? 'C' : '-';
  line += scene.press_lock() ? 'P' : '-';
  line += scene.tape_lock() ? 'T' : '-';
  line += ", tape locks ";
  const game::TAPE &tape = *scene.tape();
  const std::pair<bool, char> tapeLocks[] = {{tape.lock_a(), 'a'},
                                             {tape.lock_b(), 'b'},
                                             {tape.lock_c(), 'c'},
                                             {tape.lock_d(), 'd'},
                                             {tape.feed_stopped(), 'f'}};
  // Only the set tape locks appear, e.g. "af" for lock a and the feed stop.
  for (const auto &[set, letter] : tapeLocks)
    if (set)
      line += letter;
  return line;
}

} // namespace levelrun
