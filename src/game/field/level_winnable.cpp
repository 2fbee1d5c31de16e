#include "game/field/level_winnable.hpp"

#include "game/field/level_data.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace {

// A pipe the level shows from the start: a coin cell's is hidden.
bool is_shown_pipe(const FIELD_CELL &cell) {
  return cell.contentType == CELL_PIPE && !cell.isSpecial;
}

// The water enters a two-cell starting pipe beside either part.
bool has_water_source(const LEVEL_DATA &data, const VEX::XS_POINT &start) {
  if (water_source_side(data, start.x, start.y) != -1)
    return true;
  const FIELD_CELL &cell = data.cell(start.x, start.y);
  VEX::XS_POINT other;
  return data.content_cell_count(start.x, start.y) == 2 &&
         data.content_part_cell(start.x, start.y, 1 - cell.pipePartNumber,
                                other) &&
         water_source_side(data, other.x, other.y) != -1;
}

bool tape_brings_a_pipe(const LEVEL_DATA &data) {
  for (const auto &[type, on] : data.availablePipes)
    if (on && type >= 1 && type <= 12)
      return true;
  return false;
}

LEVEL_PLAY_FAULT fault(const char *rule, const char *what) {
  return LEVEL_PLAY_FAULT{rule, what};
}

} // namespace

LEVEL_PLAY_FAULT level_play_fault(const LEVEL_DATA &data) {
  // The water starts at the last starting pipe in the network's scan order.
  VEX::XS_POINT start(-1, -1);
  bool final = false;
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      const FIELD_CELL &cell = data.cell(x, y);
      if (!is_shown_pipe(cell))
        continue;
      if (cell.isStarting)
        start = VEX::XS_POINT(x, y);
      final = final || cell.isFinal;
    }
  if (start.x < 0)
    return fault("start", "no starting pipe");
  if (!has_water_source(data, start))
    return fault("start", "no water source beside the starting pipe");
  if (!final)
    return fault("final", "no final pipe");
  if (!tape_brings_a_pipe(data))
    return fault("pipes", "no pipe kind is available on the tape");
  return LEVEL_PLAY_FAULT{};
}

int32_t water_source_side(const LEVEL_DATA &data, int32_t x, int32_t y) {
  int32_t found = -1;
  for (int32_t side = 0; side < 4; ++side) {
    const VEX::XS_POINT other = neighbour_cell(x, y, side);
    const FIELD_CELL *cell = data.cell_at(other.x, other.y);
    if (cell && cell->contentType == CELL_PIPE &&
        is_special_pipe(cell->pipeType))
      found = side;
  }
  return found;
}

} // namespace game
