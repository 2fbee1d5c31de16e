// One frame of the largest fixture level (15 x 60 with decorations) with a
// full tape of twelve pieces, update and render on the recording device:
// as the scene alone draws it, with the HUD busy (the gauge fed, the water
// inscription in flight, the trophy pop-up open), and the field's own
// update and drawing alone. Needs the build's Resources (the benchmark
// build makes them). Counters: draw calls and quads of the last frame.
//
// Each run starts the level afresh and times a fixed number of frames, so
// every run measures the same stretch of play: the tape full, the gauge
// still filling, the water not yet started.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"
#include "level_harness.hpp"
#include "timed_frames.hpp"

namespace {

// About 16 s of level time: from a full tape (some 40 s in) the water timer
// stays far below the level's three-star time of 150 s.
constexpr int64_t FRAMES = 1024;
constexpr size_t TAPE_SIZE = 12;

std::unique_ptr<levelrun::LEVEL_HARNESS> full_tape_level() {
  levelrun::HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.levels = FLUMARA_LEVELS_FOLDER;
  // Only the counts: the quads' read-back is not the game's work.
  options.read_quads = false;
  options.record_files = false;
  auto harness = std::make_unique<levelrun::LEVEL_HARNESS>(options);
  if (!harness->start_level(5))
    return nullptr;
  for (int32_t i = 0; i < 64 * 120; ++i) {
    const game::CScene_Level *scene = harness->scene();
    if (!scene)
      return nullptr;
    if (scene->state() == game::LEVEL_STATE_PLAYING &&
        scene->tape()->pieces().size() == TAPE_SIZE)
      return harness;
    harness->frame();
  }
  return nullptr;
}

// Keeps the inscription flying and the trophy pop-up open; the scene
// itself feeds the gauge every frame of play.
void keep_hud_busy(game::CScene_Level &scene) {
  auto *inscription = game::hud_panel<game::WATER_INSCRIPTION_PANEL>(
      scene.hud(), "HUD_WATER_INSCRIPTION");
  if (inscription && inscription->flight_state() == 0)
    inscription->start_flight();
  if (!scene.hud().is_shown("HUD_TROPHY")) {
    if (auto *popup =
            game::hud_panel<game::HUD_PANEL_TROPHY>(scene.hud(), "HUD_TROPHY"))
      popup->show_trophy(8, 2);
    scene.hud().show("HUD_TROPHY");
  }
}

enum class FRAME { LEVEL, LEVEL_HUD_BUSY, FIELD_ALONE };

void run(benchmark::State &state, FRAME kind) {
  const std::unique_ptr<levelrun::LEVEL_HARNESS> harness = full_tape_level();
  if (!harness) {
    state.SkipWithError("the level did not reach a full tape");
    return;
  }
  game::CScene_Level &scene = *harness->scene();
  for (auto _ : state) {
    switch (kind) {
    case FRAME::LEVEL:
      harness->frame();
      break;
    case FRAME::LEVEL_HUD_BUSY:
      keep_hud_busy(scene);
      harness->frame();
      break;
    case FRAME::FIELD_ALONE:
      harness->redraw_with([&scene] {
        scene.field()->update(float(scene.level_time()));
        scene.field()->draw(float(scene.level_time()), -1.0f, -1.0f);
      });
      break;
    }
  }
  if (harness->scene() != &scene || scene.field()->is_water_started() ||
      scene.tape()->pieces().size() != TAPE_SIZE) {
    state.SkipWithError("the level left the measured stretch of play");
    return;
  }
  state.counters["draw_calls"] = harness->last_counts().flushes;
  state.counters["quads"] = harness->last_counts().vertices / 4;
}

void BM_LevelFrameFullTape(benchmark::State &state) {
  run(state, FRAME::LEVEL);
}
void BM_LevelFrameHudBusy(benchmark::State &state) {
  run(state, FRAME::LEVEL_HUD_BUSY);
}
void BM_FieldAlone(benchmark::State &state) {
  run(state, FRAME::FIELD_ALONE);
}

BENCHMARK(BM_LevelFrameFullTape)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameHudBusy)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldAlone)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
