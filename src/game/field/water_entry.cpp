/*
 * Finds where water enters the starting pipe by checking each of its cell's four neighbours for a
 * shown special pipe. Only when none is found and the pipe covers two cells is the same check made
 * around its other part.
 */
#include "game/field/water_entry.hpp"

#include "game/field/level_data.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace {

int32_t source_side(const LEVEL_DATA &data, const VEX::XS_POINT &at) {
  int32_t found = -1;
  // There is no early exit, so a later side overwrites an earlier match and the last matching side
  // wins.
  for (int32_t side = 0; side < 4; ++side) {
    const VEX::XS_POINT other = neighbour_cell(at.x, at.y, side);
    const FIELD_CELL *cell = data.cell_at(other.x, other.y);
    if (cell && cell->shows_pipe() && is_special_pipe(cell->pipeType))
      found = side;
  }
  return found;
}

} // namespace

VEX::XS_POINT WATER_ENTRY::source() const {
  return neighbour_cell(cell.x, cell.y, side);
}

WATER_ENTRY find_water_entry(const LEVEL_DATA &data,
                             const VEX::XS_POINT &start) {
  WATER_ENTRY entry;
  // A start off the field gives the empty entry: cell (-1, -1), side -1.
  if (!data.cell_at(start.x, start.y))
    return entry;
  entry.cell = start;
  entry.side = source_side(data, start);
  VEX::XS_POINT other;
  if (!entry && data.content_cell_count(start.x, start.y) == 2 &&
      data.content_part_cell(start.x, start.y,
                             1 - data.cell(start.x, start.y).pipePartNumber,
                             other)) {
    const int32_t side = source_side(data, other);
    if (side != -1)
      entry = WATER_ENTRY{other, side};
  }
  return entry;
}

} // namespace game
