// One frame of a behaviour container holding 10,000 bots of ten kinds
// (moves, loops, turns, scales, colour fades, blinkers, swings, follows,
// joints, value changes), ticked at 60 frames per second. Every bot runs for
// longer than the benchmark, so each iteration is one whole walk with no
// deletions; a second benchmark refills a container whose bots all finish
// on their first tick, the cost of deleting as many bots in one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_bot_blink_analog.hpp"
#include "bots/xc_bot_change_float.hpp"
#include "bots/xc_bot_color.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xc_bot_follow.hpp"
#include "bots/xc_bot_move.hpp"
#include "bots/xc_bot_move_loop.hpp"
#include "bots/xc_bot_move_on.hpp"
#include "bots/xc_bot_rigid_joint.hpp"
#include "bots/xc_bot_rotate_on.hpp"
#include "bots/xc_bot_scale.hpp"
#include "bots/xc_bot_sleep.hpp"
#include "bots/xc_bot_swing.hpp"

namespace VEX {
namespace {

constexpr int BOT_COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float LONG = 1.0e6f; // seconds: no bot ends during a run

// The things the bots act on; they must outlive the container's bots.
struct SCENE {
  explicit SCENE(int n) : transforms(n), values(n), meshes(n) {
    for (int i = 0; i < n; ++i)
      transforms[i].set_position(float(i % NARROW_SCREEN_WIDTH),
                                 float(i % SCREEN_HEIGHT), 0.0f);
  }
  std::vector<XS_TRANSFORM3> transforms;
  std::vector<float> values;
  std::vector<XC_MESH> meshes;
};

XC_BASE *make_bot(SCENE &s, int i) {
  XS_TRANSFORM3 *t = &s.transforms[i];
  switch (i % 10) {
  case 0:
    return create_bot_move(t, LONG, 0.0f, 500.0f, 400.0f, 0.0f, 0.0f);
  case 1:
    return create_bot_move_loop(t, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -5.0f,
                                0.0f, 0.0f);
  case 2:
    return create_bot_move_on(t, LONG, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f);
  case 3:
    return create_bot_rotate_on(t, LONG, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  case 4:
    return create_bot_scale(t, LONG, 0.0f, 2.0f, 2.0f, 1.0f, 0.0f);
  case 5:
    return create_bot_color(&s.meshes[i], LONG, 0x00FFFFFFu, 0.0f);
  case 6:
    return create_bot_blink_analog(&s.meshes[i], 0, 255, 0.1f, 0.5f, 0, 0.0f, 1,
                                   0.0f, 0.0f);
  case 7:
    return create_bot_swing(&s.values[i], 10.0f, 0.0f, 1.0f, 0.0f);
  case 8:
    return create_bot_follow(t, &s.transforms[i - 1], 0.5f, 0.0f, 0, 0.0f);
  default:
    return i % 20 < 10
               ? static_cast<XC_BASE *>(create_bot_rigid_joint(
                     t, &s.transforms[i - 2], 0.0f, 0.0f))
               : create_bot_change_float(&s.values[i], 1.0f, LONG, 0.0f, 0.0f);
  }
}

void BM_TickMixedBots(benchmark::State &state) {
  XS_RANDOM random(0);
  SCENE scene(BOT_COUNT);
  XC_BOT_CONTAINER box;
  for (int i = 0; i < BOT_COUNT; ++i)
    box.add(make_bot(scene, i));
  xcFRAME_DELTA = FRAME;
  box.update(); // the first walk sorts the unnamed bots behind the others
  for (auto _ : state) {
    box.update();
    benchmark::ClobberMemory();
  }
  state.counters["bots"] = double(box.size());
  state.SetItemsProcessed(state.iterations() * int64_t(box.size()));
  box.delete_all();
}
BENCHMARK(BM_TickMixedBots)->Unit(benchmark::kMicrosecond);

void BM_TickAllFinishing(benchmark::State &state) {
  XC_BOT_CONTAINER box;
  xcFRAME_DELTA = FRAME;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < BOT_COUNT; ++i)
      box.add(create_bot_sleep(nullptr, nullptr, 0.0f, 0));
    state.ResumeTiming();
    box.update();
  }
  state.SetItemsProcessed(state.iterations() * BOT_COUNT);
}
BENCHMARK(BM_TickAllFinishing)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEX
