// One frame of a running level (the application's update and render of
// the level scene on the recording device) on the largest fixture level:
// as the scene alone draws it, and with the HUD busy - the gauge fed every
// frame, the water inscription in flight and the trophy pop-up open. Reports
// the draw calls (renderer flushes) of the last frame as a counter.
#include <benchmark/benchmark.h>

#include "framework/g_window_manager.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"
#include "level_harness.hpp"

namespace {

levelrun::HARNESS_OPTIONS options() {
  levelrun::HARNESS_OPTIONS given;
  given.data = FLUMARA_BUILD_FOLDER;
  given.levels = FLUMARA_TEST_DATA_DIR "/levels";
  return given;
}

// Level 5 (15 x 60, decorated), past its intro.
bool start(levelrun::LEVEL_HARNESS &harness) {
  if (!harness.error().empty() || !harness.start_level(5))
    return false;
  for (int32_t i = 0; i < 64 * 30; ++i) {
    if (harness.scene()->state() == game::LEVEL_STATE_PLAYING)
      return true;
    harness.frame();
  }
  return false;
}

void keep_hud_busy(game::CScene_Level &scene) {
  auto *inscription = game::hud_panel<game::WATER_INSCRIPTION_PANEL>(
      scene.hud(), "HUD_WATER_INSCRIPTION");
  if (inscription && inscription->flight_state() == 0)
    inscription->start_flight();
  if (!scene.hud().is_shown("HUD_TROPHY")) {
    if (auto *popup = game::hud_panel<game::HUD_PANEL_TROPHY>(scene.hud(),
                                                              "HUD_TROPHY"))
      popup->show_trophy(8, 2);
    scene.hud().show("HUD_TROPHY");
  }
}

void run(benchmark::State &state, bool busy) {
  levelrun::LEVEL_HARNESS harness(options());
  if (!start(harness)) {
    state.SkipWithError("the fixture level does not start");
    return;
  }
  game::CScene_Level &scene = *harness.scene();
  for (auto _ : state) {
    if (busy)
      keep_hud_busy(scene);
    harness.frame();
  }
  state.counters["draw_calls"] = harness.last_counts().flushes;
  state.counters["quads"] = harness.last_counts().vertices / 4;
}

void BM_LevelFrame(benchmark::State &state) { run(state, false); }
void BM_LevelFrameHudBusy(benchmark::State &state) { run(state, true); }

BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameHudBusy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
