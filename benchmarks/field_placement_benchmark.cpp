// One placement as the level scene makes it, on the largest grid a level may
// describe (512 x 512 cells, every cell a pipe of one long path): the fit
// test, laying the piece (open connections rebuilt, the take-back check
// filling the network) and the solved test (every network rebuilt).
//
// ClosesTheLastGap lays the one missing piece of the full path, so nothing
// is taken back and the solved test walks all 262,144 pipes. ExtendsTheFrontier
// lays the next piece of a path that fills half the grid, so the take-back
// check fills that half twice and the solved test stops at once. The piece
// is taken out again between iterations, outside the timing.
#include <benchmark/benchmark.h>

#include "game/field/level_field.hpp"
#include "game_field/field_builder.hpp"
#include "game_field/piece_fixture.hpp"
#include "game_field/test_field_host.hpp"

namespace game {
namespace {

constexpr int32_t SIDE = 512;
constexpr int32_t GAP = SIDE / 2; // the piece goes to (GAP, GAP)

void run(benchmark::State &state, bool halfPath) {
  LEVEL_DATA data = test::make_level(SIDE, SIDE);
  test::put_serpentine(data);
  data.cell(GAP, GAP) = FIELD_CELL();
  if (halfPath) {
    for (int32_t x = 0; x < SIDE; ++x)
      for (int32_t y = GAP; y < SIDE; ++y)
        if (y > GAP || x > GAP)
          data.cell(x, y) = FIELD_CELL();
  }
  test::TEST_FIELD_HOST host;
  LEVEL_FIELD field(&host);
  field.setup(data);
  // The field shows the level's end after its set-up: the pointer aims at
  // the gap where the field has put it on screen.
  const VEX::XS_VECTOR2 origin = field.origin();
  host.point_at(GAP, GAP, int32_t(origin.x) + 25, int32_t(origin.y) + 25);
  const auto piece = test::make_piece(5); // the row runs rightwards
  bool solved = false;
  for (auto _ : state) {
    const bool fits =
        field.can_place(piece.get(), host.pointer.x, host.pointer.y);
    const bool laid =
        fits && field.place_piece(piece.get(), host.pointer.x, host.pointer.y);
    solved = field.is_solved();
    benchmark::DoNotOptimize(solved);
    if (!laid) {
      state.SkipWithError("the piece was not laid");
      break;
    }
    state.PauseTiming();
    field.remove_content(GAP, GAP, false);
    state.ResumeTiming();
  }
  state.counters["solved"] = solved ? 1 : 0;
}

void BM_Placement_ClosesTheLastGap(benchmark::State &state) {
  run(state, false);
}
void BM_Placement_ExtendsTheFrontier(benchmark::State &state) {
  run(state, true);
}

BENCHMARK(BM_Placement_ClosesTheLastGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Placement_ExtendsTheFrontier)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
