// One frame of the largest fixture level (15 x 60 with decorations) with a
// full tape of twelve pieces, update and render on the recording device,
// next to the field's own drawing alone. Needs the build's Resources (the
// benchmark build makes them). Counters: draw calls of the frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace {

// Made on first use and ended by main before the game's own singletons go.
std::unique_ptr<levelrun::LEVEL_HARNESS> gHarness;

levelrun::LEVEL_HARNESS &full_tape_level() {
  if (!gHarness) {
    levelrun::HARNESS_OPTIONS options;
    options.data = FLUMARA_BUILD_FOLDER;
    options.levels = FLUMARA_LEVELS_FOLDER;
    gHarness = std::make_unique<levelrun::LEVEL_HARNESS>(options);
    gHarness->start_level(5);
    for (int32_t i = 0; i < 64 * 120 && gHarness->scene() &&
                        gHarness->scene()->tape()->pieces().size() < 12;
         ++i)
      gHarness->frame();
  }
  return *gHarness;
}

void BM_LevelFrameFullTape(benchmark::State &state) {
  levelrun::LEVEL_HARNESS &harness = full_tape_level();
  if (!harness.scene() || harness.scene()->tape()->pieces().size() != 12) {
    state.SkipWithError("the level did not reach a full tape");
    return;
  }
  for (auto _ : state)
    harness.frame();
  state.counters["draw_calls"] = harness.last_counts().flushes;
  state.counters["quads"] = double(harness.last_quads().size());
}
BENCHMARK(BM_LevelFrameFullTape)->Unit(benchmark::kMicrosecond);

void BM_FieldAlone(benchmark::State &state) {
  levelrun::LEVEL_HARNESS &harness = full_tape_level();
  game::CScene_Level *scene = harness.scene();
  if (!scene) {
    state.SkipWithError("no level");
    return;
  }
  for (auto _ : state)
    harness.redraw_with([scene] {
      scene->field()->update(float(scene->level_time()));
      scene->field()->draw(float(scene->level_time()), -1.0f, -1.0f);
    });
  state.counters["draw_calls"] = harness.last_counts().flushes;
  state.counters["quads"] = double(harness.last_quads().size());
}
BENCHMARK(BM_FieldAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  gHarness.reset();
  benchmark::Shutdown();
  return 0;
}
