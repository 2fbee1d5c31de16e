// Rebuilding the pipe network on full grids, from the game's longest level
// (15 x 300) and a 200 x 200 grid to the largest grid a level may describe.
// The time per rebuild must grow linearly with the number of pipes: the
// complexity fit of each benchmark should read O(N) with N the pipe count.
//
// Two layouts: one path through every cell (the deepest fill) and a grid of
// crosses (every cell joined on four sides).
#include <benchmark/benchmark.h>

#include "game/field/level_field.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

enum LAYOUT { SERPENTINE, CROSSES };

LEVEL_DATA make_full_level(int32_t width, int32_t height, LAYOUT layout) {
  LEVEL_DATA data = test::make_level(width, height);
  if (layout == SERPENTINE) {
    test::put_serpentine(data);
    return data;
  }
  for (int32_t x = 0; x < width; ++x)
    for (int32_t y = 0; y < height; ++y)
      test::put_pipe(data, x, y, 3);
  data.cell(0, 0).isStarting = true;
  data.cell(width - 1, height - 1).isFinal = true;
  return data;
}

void apply_sizes(benchmark::internal::Benchmark *benchmark) {
  benchmark->Args({15, 300})
      ->Args({200, 200})
      ->Args({512, 512})
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}

template <typename REBUILD>
void run(benchmark::State &state, LAYOUT layout, REBUILD rebuild) {
  const int32_t width = int32_t(state.range(0));
  const int32_t height = int32_t(state.range(1));
  LEVEL_DATA data = make_full_level(width, height, layout);
  LEVEL_FIELD field;
  field.setup(data);
  PIPE_NETWORK &network = *field.network();
  rebuild(network); // warm the node pools
  for (auto _ : state) {
    rebuild(network);
    benchmark::ClobberMemory();
  }
  const int64_t pipes = int64_t(width) * height;
  state.SetComplexityN(pipes);
  state.SetItemsProcessed(state.iterations() * pipes);
}

void build_all(PIPE_NETWORK &network) {
  network.build_all_networks();
}
void build_start(PIPE_NETWORK &network) {
  network.build_start_network();
}
void closed_test(PIPE_NETWORK &network) {
  benchmark::DoNotOptimize(network.is_closed(0, 0));
}

void BM_BuildAllNetworks_Serpentine(benchmark::State &state) {
  run(state, SERPENTINE, build_all);
}
void BM_BuildAllNetworks_Crosses(benchmark::State &state) {
  run(state, CROSSES, build_all);
}
void BM_BuildStartNetwork_Serpentine(benchmark::State &state) {
  run(state, SERPENTINE, build_start);
}
void BM_IsClosed_Crosses(benchmark::State &state) {
  run(state, CROSSES, closed_test);
}

BENCHMARK(BM_BuildAllNetworks_Serpentine)->Apply(apply_sizes);
BENCHMARK(BM_BuildAllNetworks_Crosses)->Apply(apply_sizes);
BENCHMARK(BM_BuildStartNetwork_Serpentine)->Apply(apply_sizes);
BENCHMARK(BM_IsClosed_Crosses)->Apply(apply_sizes);

} // namespace
} // namespace game
