// Builds small level grids for the field tests.
#pragma once

#include <cstdint>

#include "game/field/level_data.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace test {

inline LEVEL_DATA make_level(int32_t width, int32_t height) {
  LEVEL_DATA data;
  data.fieldWidth = width;
  data.fieldHeight = height;
  data.allocate_grid();
  return data;
}

inline FIELD_CELL &put_pipe(LEVEL_DATA &data, int32_t x, int32_t y,
                            int32_t type, int32_t angle = 0, int32_t part = 0) {
  FIELD_CELL &cell = data.cell(x, y);
  cell.contentType = CELL_PIPE;
  cell.pipeType = type;
  cell.pipeAngle = angle;
  cell.pipePartNumber = part;
  return cell;
}

inline void put_obstacle(LEVEL_DATA &data, int32_t x, int32_t y,
                         int32_t type = 1, int32_t angle = 0,
                         int32_t part = 0) {
  FIELD_CELL &cell = data.cell(x, y);
  cell.contentType = CELL_OBSTACLE;
  cell.obstacleType = type;
  cell.obstacleAngle = angle;
  cell.obstaclePartNumber = part;
}

// A two-cell pipe with part 0 at (x, y).
inline void put_two_cell_pipe(LEVEL_DATA &data, int32_t x, int32_t y,
                              int32_t type, int32_t angle = 0) {
  put_pipe(data, x, y, type, angle, 0);
  const VEX::XS_VECTOR2 other =
      two_cell_pipe_part_cell(type, angle, 0, x, y, 1);
  put_pipe(data, int32_t(other.x), int32_t(other.y), type, angle, 1);
}

// A 2x2 pipe (types 13 to 17) or obstacle with part 0 at (x, y).
inline void put_block(LEVEL_DATA &data, int32_t x, int32_t y,
                      int32_t contentType, int32_t type, int32_t angle = 0) {
  for (int32_t part = 0; part < 4; ++part) {
    const VEX::XS_VECTOR2 at = obstacle_part_cell(type, angle, 0, x, y, part);
    if (contentType == CELL_PIPE)
      put_pipe(data, int32_t(at.x), int32_t(at.y), type, angle, part);
    else
      put_obstacle(data, int32_t(at.x), int32_t(at.y), type, angle, part);
  }
}

} // namespace test
} // namespace game

namespace game {
namespace test {

// One path through every cell, row after row, turning at the ends: the
// deepest graph a grid can hold. Starts at (0, 0), ends on the last row.
inline void put_serpentine(LEVEL_DATA &data) {
  const int32_t width = data.grid_width();
  const int32_t height = data.grid_height();
  for (int32_t y = 0; y < height; ++y) {
    const bool last = y == height - 1;
    const bool rightward = y % 2 == 0;
    for (int32_t x = 1; x < width - 1; ++x)
      put_pipe(data, x, y, 5);
    const int32_t in = rightward ? 0 : width - 1; // where the row begins
    const int32_t out = rightward ? width - 1 : 0;
    if (y == 0)
      put_pipe(data, in, y, 1, 180).isStarting = true; // opens right
    else
      put_pipe(data, in, y, 4, rightward ? 90 : 0); // up and on
    if (last)
      put_pipe(data, out, y, 1, rightward ? 0 : 180).isFinal = true;
    else
      put_pipe(data, out, y, 4, rightward ? 270 : 180); // on and down
  }
}

} // namespace test
} // namespace game
