// What every pump of a level gives back in all, for the tests that weigh
// the pumps' seconds against a shipped level.
#pragma once

#include <cstdint>
#include <string>

#include "game/field/level_data.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace test {

// The seconds of every pump (equipment pipe, counted by its part 0) of the
// level, each by its configuration key "equipment_type<N>" (N: pipe type -
// 12) as `seconds_of` reads it.
template <typename SECONDS_OF>
int32_t pumps_seconds(const LEVEL_DATA &data, const SECONDS_OF &seconds_of) {
  int32_t total = 0;
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      const FIELD_CELL &cell = data.cell(x, y);
      if (cell.contentType == CELL_PIPE && is_equipment_pipe(cell.pipeType) &&
          cell.pipePartNumber == 0)
        total +=
            seconds_of("equipment_type" + std::to_string(cell.pipeType - 12));
    }
  return total;
}

} // namespace test
} // namespace game
