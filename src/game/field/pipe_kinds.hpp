// The fixed rules of the pipe puzzle: the kinds of pipe and obstacle, how many
// cells each covers and where its parts lie, which sides a pipe opens at each
// angle, how much water a pipe cell holds and how many hits an obstacle takes.
//
// Everything here is a pure function of small integers. Unknown types, parts,
// sides and angles never index anything: they open nothing and their part
// cells come back as NaN, which is_cell tells apart.
#pragma once

#include <cmath>
#include <cstdint>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

namespace game {

// Sides of a cell; the neighbour on SIDE_UP is (x, y - 1), row 0 at the top.
constexpr int32_t SIDE_UP = 0;
constexpr int32_t SIDE_RIGHT = 1;
constexpr int32_t SIDE_DOWN = 2;
constexpr int32_t SIDE_LEFT = 3;

// Contents of a cell (FIELD_CELL::contentType).
constexpr int32_t CELL_EMPTY = 0;
constexpr int32_t CELL_OBSTACLE = 1;
constexpr int32_t CELL_PIPE = 2;

// Every cell is this many pixels wide and high.
constexpr int32_t CELL_SIZE = 50;

// Pipe types 1 to 5 cover one cell, 6 to 12 two, 13 to 17 a 2x2 block.
constexpr int32_t LAST_PIPE_TYPE = 17;

// Open sides of the pipe types 1 to 12 at angle 0, by [type - 1][part][side].
// Two-cell pipes lay part 0 left of part 1 at angle 0.
extern const bool PIPE_OPEN_SIDES[12][2][4];

// False for the NaN pair that stands for a part that does not exist.
inline bool is_cell(const VEX::XS_VECTOR2 &cell) {
  return !std::isnan(cell.x) && !std::isnan(cell.y);
}

inline int32_t opposite_side(int32_t side) {
  return (side + 2) % 4;
}
inline bool is_side(int32_t side) {
  return side >= 0 && side <= 3;
}

// The neighbour of (x, y) on a side; (x, y) itself for a value that is no side.
VEX::XS_POINT neighbour_cell(int32_t x, int32_t y, int32_t side);

// True for 0, 90, 180 and 270: the only angles a piece can lie at.
bool is_right_angle(int32_t angle);

// Reduces a whole multiple of 90 degrees (360, -90, 450...) to 0..270 and
// answers true; leaves out unchanged and answers false for any other value.
bool normalise_right_angle(int32_t angle, int32_t &out);

int32_t pipe_cell_count(int32_t type);
int32_t two_cell_pipe_parts(int32_t type);
int32_t obstacle_cell_count(int32_t type);
bool is_special_pipe(int32_t type);
bool is_equipment_pipe(int32_t type);
int32_t active_frame_count(int32_t type);
int32_t obstacle_strength(int32_t type);
int32_t pipe_water_capacity(int32_t type);
// Offered for the level editor; the game does not ask it.
bool is_type_7_or_8(int32_t type);

// Type 3 opens on every side at any angle; types 1, 2, 4 and 5 follow the
// table at 0, 90, 180 and 270 only; every other type opens nothing.
bool one_cell_pipe_opens(int32_t type, int32_t angle, int32_t side);
// Types 6 to 12, parts 0 and 1, at 0, 90, 180 and 270 only.
bool two_cell_pipe_opens(int32_t type, int32_t part, int32_t angle,
                         int32_t side);

// One cell of a pipe of the type looks the same at both turns: it opens to
// the same sides and, for a two-cell pipe, has the pipe's other part on the
// same side (one-cell pipes have no parts to compare). A straight at 90
// looks as it does at 270; part 1 of a two-cell pipe that looks the same
// turned half round looks as its part 0 unturned.
bool pipe_cell_looks_same(int32_t type, int32_t part, int32_t angle,
                          int32_t otherPart, int32_t otherAngle);

// The cell of part toPart of a two-cell pipe whose part fromPart lies at
// (x, y): part 1 lies on side (angle / 90 + 1) mod 4 of part 0. fromPart equal
// to toPart answers (x, y); anything else unknown answers NaN.
VEX::XS_VECTOR2 two_cell_pipe_part_cell(int32_t type, int32_t angle,
                                        int32_t fromPart, int32_t x, int32_t y,
                                        int32_t toPart);

// The 2x2 layout shared by obstacles and special pipes: at angle 0 part 0 is
// the bottom-left cell, part 1 above it, part 2 to the upper right, part 3 to
// its right; other angles turn the block clockwise about part 0. The type is
// not looked at.
VEX::XS_VECTOR2 obstacle_part_cell(int32_t type, int32_t angle,
                                   int32_t fromPart, int32_t x, int32_t y,
                                   int32_t toPart);
VEX::XS_VECTOR2 special_pipe_part_cell(int32_t type, int32_t angle,
                                       int32_t fromPart, int32_t x, int32_t y,
                                       int32_t toPart);

// The one-cell pipe that opens exactly on the flagged sides (flags by side).
// False, outputs untouched, when no side is flagged. The angle is in degrees.
bool pipe_for_open_sides(const bool flags[4], int32_t &type, float &angle);

} // namespace game
