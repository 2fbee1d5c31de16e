// Every value of every cell of a grid, coins and flags included: what a
// field that is to change nothing is held to.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/field/level_data.hpp"

namespace game {
namespace test {

inline std::vector<FIELD_CELL> cell_records(const LEVEL_DATA &data) {
  std::vector<FIELD_CELL> all;
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y)
      all.push_back(data.cell(x, y));
  return all;
}

// Every value of the cell, named once and bound by its place in FIELD_CELL.
// A structured binding must name every member, so a value added to the
// cell and not to this list stops the build ("only 22 names provided for
// structured binding") and no check of the records can pass over it; the
// comparison takes the same list. The names only say which value is which.
#define FLUMARA_CELL_VALUES                                                    \
  contentType, pipeType, pipeAngle, pipePartNumber, waterEntrySide, waterFill, \
      obstacleType, obstacleAngle, obstaclePartNumber, givesMoney, isSpecial,  \
      isDestructible, isStarting, isFinal, targetPipeType, targetPipeAngle,    \
      targetPipePartNumber, equipmentJoinedOnce, activeFrame, equipmentActive, \
      beingDestroyed, fadeAlpha
inline auto values_of(const FIELD_CELL &cell) {
  const auto &[FLUMARA_CELL_VALUES] = cell;
  return std::tie(FLUMARA_CELL_VALUES);
}
#undef FLUMARA_CELL_VALUES

inline bool identical_cells(const std::vector<FIELD_CELL> &a,
                            const std::vector<FIELD_CELL> &b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (values_of(a[i]) != values_of(b[i]))
      return false;
  return true;
}

} // namespace test
} // namespace game
