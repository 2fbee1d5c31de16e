// One frame of the menus (the application's update and render) on the
// recording device over the build's Resources: the title, each tab of the
// main panel (worlds, levels, trophies, and the shop on the wide
// screen) and a story comic with every picture shown. Each screen is
// reached as a player reaches it: the title's play button, the worlds'
// first world, the panel's shop and trophies buttons, the first comic by
// the play button of a player whose story has not begun; then the windows
// settle before the timing. Counters: draw calls and quads of the last frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bots/screen_size.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/menus/comics_window.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/menus/mn_window_worlds.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "level_harness.hpp"
#include "timed_frames.hpp"

namespace {

constexpr int64_t FRAMES = 512;
// Time for any window's opening effect (1/64 s frames).
constexpr int32_t SETTLE_FRAMES = 128;

// Made by main: the data mounted on the recording device, the game's menus
// loaded as at start-up, one player with some levels won.
std::unique_ptr<levelrun::LEVEL_HARNESS> gHarness;

bool load_menus() {
  levelrun::HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  // Only the counts: the quads' read-back is not the game's work.
  options.read_quads = false;
  options.record_files = false;
  gHarness = std::make_unique<levelrun::LEVEL_HARNESS>(options);
  if (!gHarness->error().empty())
    return false;
  // The harness has started the game's shell: the menus are loaded as at
  // start-up; the benchmark's own player replaces the harness's.
  game::fGetPlayers().clear();
  game::gPlayer_Pluvo *player = game::create_player(L"Bench");
  if (!player)
    return false;
  game::fGetPlayers().current = player;
  // World 1 is half won: the level list shows locks and stars.
  player->money = 1500;
  for (int32_t level = 1; level <= game::gPlayer_Pluvo::LEVEL_COUNT; ++level) {
    auto &record = player->levels[level];
    if (!record)
      record = std::make_unique<game::PLAYER_LEVEL_RECORD>();
    record->id = level;
    record->lock = level > 9;
    record->stars = level <= 8 ? 1 + level % 3 : 0;
  }
  return true;
}

void settle(int32_t frames = SETTLE_FRAMES) {
  gHarness->frames(frames);
}

template <typename WINDOW> WINDOW *shown(const std::string &name) {
  return dynamic_cast<WINDOW *>(game::fGetWindowManager().find_shown(name));
}

void set_screen_width(int32_t width) {
  const int32_t previous = game::gScreenSettings.width;
  game::gScreenSettings.width = width;
  VEX::set_logical_screen_size(width, game::SCREEN_HEIGHT);
  VEX::set_gui_screen_size(width, game::SCREEN_HEIGHT);
  game::fGetWindowManager().relayout_for_width(previous);
  game::fGetWindowManager().refresh_all();
}

enum class SCREEN { TITLE, WORLDS, LEVELS, SHOP_1366, TROPHIES, COMIC };

// From every window closed to the screen, with the windows settled; false
// when a window on the way is missing.
bool reach(SCREEN screen) {
  // A closing window may open its follow-up (a comic the main panel): until
  // none is left.
  for (int32_t i = 0;
       i < 4 && !game::fGetWindowManager().shown_windows().empty(); ++i) {
    game::fGetWindowManager().close_all();
    settle();
  }
  set_screen_width(screen == SCREEN::SHOP_1366 ? game::WIDE_SCREEN_WIDTH
                                               : game::NARROW_SCREEN_WIDTH);
  game::fGetApplication().back_to_title();
  settle();
  auto *title = shown<game::MN_WINDOW_TITLE>("Title");
  if (!title || screen == SCREEN::TITLE)
    return title != nullptr;
  // Before the story has begun, play opens the first comic.
  game::current_profile()->lastComicsShowed = screen == SCREEN::COMIC ? 0 : 1;
  title->on_gui_event(game::MN_WINDOW_TITLE::ID_PLAY);
  settle();
  if (screen == SCREEN::COMIC) {
    auto *comic = shown<game::COMICS_WINDOW>("WINDOW_COMICS1");
    for (int32_t i = 0; comic && !comic->is_all_shown() && i < 64 * 60; ++i)
      gHarness->frame();
    settle();
    return comic && comic->is_all_shown();
  }
  auto *panel = shown<game::MN_MAIN_PANEL>(game::MN_MAIN_PANEL::NAME);
  if (!panel)
    return false;
  switch (screen) {
  case SCREEN::LEVELS:
    if (auto *worlds =
            shown<game::MN_WINDOW_WORLDS>(game::MN_WINDOW_WORLDS::NAME))
      worlds->on_gui_event(1);
    break;
  case SCREEN::SHOP_1366:
    panel->on_gui_event(game::MN_MAIN_PANEL::ID_SHOP);
    break;
  case SCREEN::TROPHIES:
    panel->on_gui_event(game::MN_MAIN_PANEL::ID_TROPHIES);
    break;
  default:
    break;
  }
  settle();
  const int32_t tab = screen == SCREEN::WORLDS      ? panel->TAB_WORLDS
                      : screen == SCREEN::LEVELS    ? panel->TAB_LEVELS
                      : screen == SCREEN::SHOP_1366 ? panel->TAB_SHOP
                                                    : panel->TAB_TROPHIES;
  return panel->get_tab() == tab &&
         shown<VEX_GF::G_WINDOW>(game::MN_MAIN_PANEL::tab_window(tab)) &&
         !panel->is_tab_busy();
}

void BM_MenuFrame(benchmark::State &state, SCREEN screen) {
  if (!reach(screen)) {
    state.SkipWithError("the screen was not reached");
    return;
  }
  for (auto _ : state)
    gHarness->frame();
  state.counters["draw_calls"] = gHarness->last_counts().flushes;
  state.counters["quads"] = gHarness->last_counts().vertices / 4;
}

const std::pair<const char *, SCREEN> SCREENS[] = {
    {"title", SCREEN::TITLE},       {"worlds", SCREEN::WORLDS},
    {"levels", SCREEN::LEVELS},     {"shop_1366", SCREEN::SHOP_1366},
    {"trophies", SCREEN::TROPHIES}, {"comic", SCREEN::COMIC}};

} // namespace

int main(int argc, char **argv) {
  for (const auto &[name, screen] : SCREENS)
    benchmark::RegisterBenchmark((std::string("BM_MenuFrame/") + name).c_str(),
                                 BM_MenuFrame, screen)
        ->Iterations(flumara_bench::timed_frames(FRAMES))
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  // Nothing the menus save may reach the real per-user folder.
  char user[] = "/tmp/flumara-menu-bench-XXXXXX";
  if (!mkdtemp(user))
    return 1;
  setenv("XDG_DATA_HOME", user, 1);
  int status = 0;
  if (load_menus()) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    std::fprintf(stderr, "menu_frame_benchmark: the menus do not load\n");
    status = 1;
  }
  game::fGetWindowManager().close_all();
  gHarness.reset();
  benchmark::Shutdown();
  std::filesystem::remove_all(user);
  return status;
}
