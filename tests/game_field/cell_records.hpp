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

inline bool identical_cells(const std::vector<FIELD_CELL> &a,
                            const std::vector<FIELD_CELL> &b) {
  const auto values = [](const FIELD_CELL &c) {
    return std::tie(c.contentType, c.pipeType, c.pipeAngle, c.pipePartNumber,
                    c.waterEntrySide, c.waterFill, c.obstacleType,
                    c.obstacleAngle, c.obstaclePartNumber, c.givesMoney,
                    c.isSpecial, c.isDestructible, c.isStarting, c.isFinal,
                    c.targetPipeType, c.targetPipeAngle, c.targetPipePartNumber,
                    c.equipmentJoinedOnce, c.activeFrame, c.equipmentActive,
                    c.beingDestroyed, c.fadeAlpha);
  };
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (values(a[i]) != values(b[i]))
      return false;
  return true;
}

} // namespace test
} // namespace game
