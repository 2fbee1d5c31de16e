// One frame (update and render on the recording device) of level 45, the
// campaign's largest, with the first half of its solution laid, as the
// scene draws it: plain, and with the completion bonus armed, when the grey
// piece is fitted and drawn on every open connection each frame. Both rows
// run in one process over the build's Resources, so their CPU time a frame
// compares: the field's network answers the bonus's questions once, not
// every frame, and the armed row should cost no more than the plain one
// beyond drawing the grey pieces. Counters: open connections and the
// network's fills over the timed frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/solution_file.hpp"
#include "common/solution_laying.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "level_harness.hpp"
#include "timed_frames.hpp"

namespace {

constexpr int32_t LEVEL = 45;
constexpr int64_t FRAMES = 512;

// Level 45 in play with the first half of its solution laid by clicks on
// the field, where the view has followed each piece.
std::unique_ptr<levelrun::LEVEL_HARNESS> half_laid_level(std::string &error) {
  levelrun::HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.read_quads = false;
  options.record_files = false;
  auto harness = std::make_unique<levelrun::LEVEL_HARNESS>(options);
  if (!harness->error().empty() || !harness->start_level(LEVEL)) {
    error = "level 45 did not start " + harness->error();
    return nullptr;
  }
  for (int32_t i = 0; i < 64 * 60 && harness->scene() &&
                      harness->scene()->state() != game::LEVEL_STATE_PLAYING;
       ++i)
    harness->frame();
  game::CScene_Level *scene = harness->scene();
  if (!scene || scene->state() != game::LEVEL_STATE_PLAYING) {
    error = "level 45 did not reach its play";
    return nullptr;
  }
  std::vector<tool_common::PLACEMENT> solution;
  error = tool_common::load_solution(std::string(FLUMARA_SOURCE_DIR) +
                                         "/data/levels/level_45.solution",
                                     solution);
  if (!error.empty())
    return nullptr;
  solution.resize(solution.size() / 2);
  tool_common::SOLUTION_CLICKS clicks;
  clicks.screenWidth = options.width;
  clicks.pointAt = [&harness](const VEX::XS_POINT &at) {
    harness->move(at.x, at.y);
  };
  error = tool_common::lay_solution(*scene->field(), solution, clicks);
  return error.empty() ? std::move(harness) : nullptr;
}

void run(benchmark::State &state, bool armed) {
  std::string error;
  const std::unique_ptr<levelrun::LEVEL_HARNESS> harness =
      half_laid_level(error);
  if (!harness) {
    state.SkipWithError(error.c_str());
    return;
  }
  game::CScene_Level &scene = *harness->scene();
  if (armed) {
    game::current_profile()->completion_bonuses = 5;
    scene.set_hand_mode(1);
    if (scene.hand_mode() != 1) {
      state.SkipWithError("the completion bonus could not be armed");
      return;
    }
  }
  const game::PIPE_NETWORK &network = *scene.field()->network();
  harness->frame(); // the first frame asks what the previews show
  const int64_t fills = network.fill_count();
  for (auto _ : state)
    harness->frame();
  if (harness->scene() != &scene || scene.hand_mode() != (armed ? 1 : 0)) {
    state.SkipWithError("the level left the measured stretch of play");
    return;
  }
  state.counters["open_connections"] =
      double(scene.field()->open_connection_count());
  state.counters["network_fills"] = double(network.fill_count() - fills);
}

void BM_Level45Frame(benchmark::State &state) {
  run(state, false);
}
void BM_Level45FrameCompletionArmed(benchmark::State &state) {
  run(state, true);
}

BENCHMARK(BM_Level45Frame)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_Level45FrameCompletionArmed)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
