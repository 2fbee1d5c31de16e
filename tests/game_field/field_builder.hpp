// Builds small level grids for the field tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

namespace game {
namespace test {

// The end piece's angle for the side it opens on (it opens left at 0).
inline int32_t end_piece_angle(int32_t side) {
  return (side - SIDE_LEFT + 4) % 4 * 90;
}

// A field drawn as rows: '.' empty, '#' a rock, 'P' a pump cell (a 2x2
// block, each new block the next equipment type), '>' '<' 'v' '^' the
// starting pipe, an end piece opening that way, and 'r' 'l' 'd' 'u' the
// final pipe alike.
inline LEVEL_DATA drawn_level(const std::vector<std::string> &rows) {
  const int32_t height = int32_t(rows.size());
  const int32_t width = int32_t(rows.front().size());
  LEVEL_DATA data = make_level(width, height);
  const std::string starts = "^>v<", finals = "urdl";
  int32_t pumpType = 15;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const char mark = rows[size_t(y)][size_t(x)];
      if (mark == '#')
        put_obstacle(data, x, y);
      else if (starts.find(mark) != std::string::npos)
        put_pipe(data, x, y, 1, end_piece_angle(int32_t(starts.find(mark))))
            .isStarting = true;
      else if (finals.find(mark) != std::string::npos)
        put_pipe(data, x, y, 1, end_piece_angle(int32_t(finals.find(mark))))
            .isFinal = true;
      else if (mark == 'P' && data.cell(x, y).contentType == CELL_EMPTY)
        put_block(data, x, y + 1, CELL_PIPE, pumpType++);
    }
  return data;
}

} // namespace test
} // namespace game
