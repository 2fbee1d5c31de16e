/*
 * Implements the piece rules as pure functions of small integers. Which sides a turned pipe opens
 * is answered by turning the asked side back to angle 0 and reading the open-sides table. Where a
 * piece's other parts lie comes from turning fixed offsets clockwise. pipe_for_open_sides goes the
 * other way, from a set of open sides to a one-cell type and angle. The table is indexed only
 * after its callers have checked the type and part and table_opens has checked the angle and side.
 */
#include "game/field/pipe_kinds.hpp"

#include <limits>

namespace game {

const bool PIPE_OPEN_SIDES[12][2][4] = {
#include "game/field/pipe_open_sides.inc"
};

namespace {

// Indexed by the SIDE_ constants; up is dy -1 because row 0 is at the top.
constexpr int32_t SIDE_DX[4] = {0, 1, 0, -1};
constexpr int32_t SIDE_DY[4] = {-1, 0, 1, 0};

// Offsets of the 2x2 parts from part 0 at angle 0.
constexpr int32_t BLOCK_DX[4] = {0, 0, 1, 1};
constexpr int32_t BLOCK_DY[4] = {0, -1, -1, 0};

// Both coordinates are NaN, so no real grid cell can ever compare equal to this value.
const VEX::XS_VECTOR2 NO_CELL(std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::quiet_NaN());

// The type and part are not checked here: one_cell_pipe_opens and two_cell_pipe_opens check their
// ranges before calling.
bool table_opens(int32_t type, int32_t part, int32_t angle, int32_t side) {
  if (!is_right_angle(angle) || !is_side(side))
    return false;
  // Turns the asked side back to angle 0. For angle 90 and side right (1), the unturned side is (1
  // - 1 + 4) % 4 = 0, up: a pipe turned a quarter clockwise opens right where it opened up before.
  const int32_t unturned = (side - angle / 90 + 4) % 4;
  return PIPE_OPEN_SIDES[type - 1][part][unturned];
}

// Offset of a 2x2 part from part 0, turned clockwise by the angle: a quarter
// turn maps (dx, dy) to (-dy, dx) with y pointing down.
void block_offset(int32_t angle, int32_t part, int32_t &dx, int32_t &dy) {
  dx = BLOCK_DX[part];
  dy = BLOCK_DY[part];
  // The offset is turned once per quarter. Part 1, at (0, -1) above part 0, becomes (1, 0) at
  // angle 90, to the right of part 0.
  for (int32_t turn = 0; turn < angle / 90; ++turn) {
    const int32_t previous = dx;
    dx = -dy;
    dy = previous;
  }
}

// A cell of the pipe opens on the side at the angle; one-cell pipes have
// no parts to tell apart.
bool pipe_cell_opens(int32_t type, int32_t part, int32_t angle, int32_t side) {
  // Called only from pipe_cell_looks_same after it has checked the type, part and angles.
  return pipe_cell_count(type) == 1
             ? one_cell_pipe_opens(type, angle, side)
             : two_cell_pipe_opens(type, part, angle, side);
}

// The side of a two-cell pipe's part on which its other part lies.
int32_t other_part_side(int32_t part, int32_t angle) {
  // At angle 0 this gives side 1, right, matching part 0 lying left of part 1. Each quarter turn
  // moves it one side on.
  const int32_t towardsPart1 = (angle / 90 + 1) % 4;
  return part == 0 ? towardsPart1 : opposite_side(towardsPart1);
}

} // namespace

VEX::XS_POINT neighbour_cell(int32_t x, int32_t y, int32_t side) {
  if (!is_side(side))
    return VEX::XS_POINT(x, y);
  return VEX::XS_POINT(x + SIDE_DX[side], y + SIDE_DY[side]);
}

bool is_right_angle(int32_t angle) {
  return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

// C++ % keeps the sign of the dividend, so -90 gives -90 % 360 = -90, then -90 + 360 = 270, and
// 270 % 360 = 270.
bool normalise_right_angle(int32_t angle, int32_t &out) {
  if (angle % 90 != 0)
    return false;
  out = ((angle % 360) + 360) % 360;
  return true;
}

int32_t pipe_cell_count(int32_t type) {
  // Zero and negative types also count as one cell here.
  if (type < 6)
    return 1;
  return type <= 12 ? 2 : 4;
}

int32_t two_cell_pipe_parts(int32_t type) {
  return type >= 6 && type <= 12 ? 2 : 0;
}

int32_t obstacle_cell_count(int32_t type) {
  if (type <= 3 || type == 7)
    return 1;
  if (type == 4 || type == 5 || type == 6 || type == 8)
    return 4;
  return type;
}

bool is_special_pipe(int32_t type) {
  return type > 12;
}

bool is_equipment_pipe(int32_t type) {
  return type >= 15 && type <= 17;
}

int32_t active_frame_count(int32_t type) {
  switch (type) {
  case 14:
  case 15:
    return 2;
  case 16:
    return 3;
  case 17:
    return 4;
  default:
    return 0;
  }
}

int32_t obstacle_strength(int32_t type) {
  if (type == 1 || type == 4)
    return 3;
  return type == 2 ? 2 : 1;
}

int32_t pipe_water_capacity(int32_t type) {
  if (type == 1)
    return 52;
  if (type >= 2 && type <= 12)
    return 100;
  return type;
}

bool is_type_7_or_8(int32_t type) {
  return type == 7 || type == 8;
}

bool one_cell_pipe_opens(int32_t type, int32_t angle, int32_t side) {
  // Type 3 is answered before the range check and the table, so it opens on all four sides at any
  // angle, not only at right angles.
  if (type == 3)
    return is_side(side);
  if (type < 1 || type > 5)
    return false;
  return table_opens(type, 0, angle, side);
}

bool two_cell_pipe_opens(int32_t type, int32_t part, int32_t angle,
                         int32_t side) {
  if (type < 6 || type > 12 || part < 0 || part > 1)
    return false;
  return table_opens(type, part, angle, side);
}

bool pipe_cell_looks_same(int32_t type, int32_t part, int32_t angle,
                          int32_t otherPart, int32_t otherAngle) {
  if (type < 1 || type > 12 || !is_right_angle(angle) ||
      !is_right_angle(otherAngle))
    return false;
  // For two-cell pipes the cells must also face the other part on the same side. For one-cell
  // pipes the parts are not looked at, because pipe_cell_opens ignores them.
  if (pipe_cell_count(type) == 2 &&
      ((part != 0 && part != 1) || (otherPart != 0 && otherPart != 1) ||
       other_part_side(part, angle) != other_part_side(otherPart, otherAngle)))
    return false;
  for (int32_t side = 0; side < 4; ++side)
    if (pipe_cell_opens(type, part, angle, side) !=
        pipe_cell_opens(type, otherPart, otherAngle, side))
      return false;
  return true;
}

VEX::XS_VECTOR2 two_cell_pipe_part_cell(int32_t type, int32_t angle,
                                        int32_t fromPart, int32_t x, int32_t y,
                                        int32_t toPart) {
  // Answered before any check, so even an unknown type or angle gives (x, y) back when the two
  // parts are the same.
  if (fromPart == toPart)
    return VEX::XS_VECTOR2(float(x), float(y));
  if (type < 6 || type > 12 || !is_right_angle(angle))
    return NO_CELL;
  // Part 1 lies on this side of part 0. At angle 90 the side is 2, down, so part 1 of a pipe whose
  // part 0 is at (x, y) lies at (x, y + 1).
  const int32_t side = (angle / 90 + 1) % 4;
  if (fromPart == 0 && toPart == 1)
    return VEX::XS_VECTOR2(float(x + SIDE_DX[side]), float(y + SIDE_DY[side]));
  if (fromPart == 1 && toPart == 0)
    return VEX::XS_VECTOR2(float(x - SIDE_DX[side]), float(y - SIDE_DY[side]));
  return NO_CELL;
}

VEX::XS_VECTOR2 obstacle_part_cell(int32_t type, int32_t angle,
                                   int32_t fromPart, int32_t x, int32_t y,
                                   int32_t toPart) {
  if (fromPart == toPart)
    return VEX::XS_VECTOR2(float(x), float(y));
  if (!is_right_angle(angle) || fromPart < 0 || fromPart > 3 || toPart < 0 ||
      toPart > 3)
    return NO_CELL;
  int32_t fromDx, fromDy, toDx, toDy;
  block_offset(angle, fromPart, fromDx, fromDy);
  block_offset(angle, toPart, toDx, toDy);
  // Steps back from the known part to part 0, then out to the wanted part. At angle 0, from part 3
  // at (5, 5) to part 1: part 0 is at (4, 5), so part 1 is at (4, 4).
  return VEX::XS_VECTOR2(float(x - fromDx + toDx), float(y - fromDy + toDy));
}

VEX::XS_VECTOR2 special_pipe_part_cell(int32_t type, int32_t angle,
                                       int32_t fromPart, int32_t x, int32_t y,
                                       int32_t toPart) {
  return obstacle_part_cell(type, angle, fromPart, x, y, toPart);
}

bool pipe_for_open_sides(const bool flags[4], int32_t &type, float &angle) {
  // The bool flags add up as 0 or 1, giving the number of open sides. A count of 0 falls to the
  // default case.
  const int32_t count = flags[0] + flags[1] + flags[2] + flags[3];
  switch (count) {
  case 1: {
    // End piece: opens left at 0, so side s needs (s + 1) mod 4 quarters.
    int32_t side = 0;
    // Ends, because count 1 guarantees exactly one flag is set.
    while (!flags[side])
      ++side;
    type = 1;
    // For side up (0): (0 + 1) % 4 * 90 = 90. Left turned a quarter clockwise is up.
    angle = float((side + 1) % 4 * 90);
    return true;
  }
  case 2:
    // Up and down are both open or both closed only for a straight piece. If both are closed, left
    // and right are open and the angle is 0; if both are open, the angle is 90.
    if (flags[SIDE_UP] == flags[SIDE_DOWN]) {
      type = 5;
      angle = flags[SIDE_LEFT] ? 0.0f : 90.0f;
      return true;
    }
    // Bend: up and left at 0; each quarter turn moves both sides one on.
    type = 4;
    if (flags[SIDE_UP])
      angle = flags[SIDE_LEFT] ? 0.0f : 90.0f;
    else
      angle = flags[SIDE_RIGHT] ? 180.0f : 270.0f;
    return true;
  case 3: {
    // T piece: closed on the left at 0.
    int32_t closed = 0;
    // Exactly one side is closed when the count is 3, so this scan stops within the array.
    while (flags[closed])
      ++closed;
    type = 2;
    // The closed side turns the same way as the end piece's open side. A piece closed at the top
    // (0) lies at 90.
    angle = float((closed + 1) % 4 * 90);
    return true;
  }
  case 4:
    type = 3;
    angle = 0.0f;
    return true;
  default:
    return false;
  }
}

} // namespace game
