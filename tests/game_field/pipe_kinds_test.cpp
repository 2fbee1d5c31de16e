/*
 * Checks the pipe-kind helpers against expectations written out independently: which sides each
 * pipe type, part and angle opens, where the parts of two-cell pipes and 2x2 blocks lie, the
 * per-type counts, strengths, capacities and frame counts, the choice of a one-cell pipe for a set
 * of open sides, and the normalising of angles. Every test loops over a table of cases and tags
 * each failure with the inputs that produced it. The last test covers how FIELD_CELL resets and
 * how its animation frame wraps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/field/field_cell.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace {

// Open sides at angle 0 written as letters, independent of the library's own
// table: U up, R right, D down, L left.
struct PIPE_SHAPE {
  // Type number as the library numbers it; types up to 5 take one cell and use only part0.
  int32_t type;
  // Open sides of part 0 at angle 0, as letters from "URDL".
  const char *part0;
  // Open sides of part 1, empty for one-cell types.
  const char *part1;
};

// Types 1 to 5 are one-cell pipes and 6 to 12 are two-cell pipes, matching the split that opens()
// makes at type 5.
const PIPE_SHAPE SHAPES[] = {
    {1, "L", ""},      {2, "URD", ""},    {3, "URDL", ""},   {4, "UL", ""},
    {5, "RL", ""},     {6, "RD", "UL"},   {7, "URD", "UDL"}, {8, "RD", "DL"},
    {9, "URL", "RDL"}, {10, "UR", "UDL"}, {11, "RDL", "RL"}, {12, "URD", "RL"},
};

// The side index picks a letter of "URDL", so side 0 is up, 1 right, 2 down and 3 left. An empty
// string opens nothing.
bool letters_open(const char *letters, int32_t side) {
  return std::string(letters).find("URDL"[side]) != std::string::npos;
}

// Sends types up to 5 to the one-cell rule and every other type to the two-cell rule, which also
// needs the part.
bool opens(int32_t type, int32_t part, int32_t angle, int32_t side) {
  return type <= 5 ? one_cell_pipe_opens(type, angle, side)
                   : two_cell_pipe_opens(type, part, angle, side);
}

// A turn by 90 degrees moves every open side one step clockwise.
TEST(PipeKinds, OpenSidesFollowTheTurningRuleAtEveryAngle) {
  for (const PIPE_SHAPE &shape : SHAPES) {
    const int32_t parts = shape.type <= 5 ? 1 : 2;
    for (int32_t part = 0; part < parts; ++part) {
      const char *letters = part == 0 ? shape.part0 : shape.part1;
      for (int32_t angle = 0; angle < 360; angle += 90) {
        for (int32_t side = 0; side < 4; ++side) {
          // Turns the asked side back by angle/90 steps to find the side it came from at angle 0.
          // Example: angle 90 and side 2 (down) give (2 - 1 + 4) % 4 = 1, so a pipe that opens
          // right at 0 opens down at 90. Adding 4 keeps the modulo from going negative.
          const int32_t unturned = (side - angle / 90 + 4) % 4;
          EXPECT_EQ(opens(shape.type, part, angle, side),
                    letters_open(letters, unturned))
              << "type " << shape.type << " part " << part << " angle " << angle
              << " side " << side;
        }
      }
    }
  }
}

// Whichever neighbour of part 0 holds part 1, part 0 must open towards it and part 1 must open
// back along the opposite side, at every angle.
TEST(PipeKinds, TwoCellPartsOpenTowardsEachOtherAtEveryAngle) {
  for (int32_t type = 6; type <= 12; ++type) {
    for (int32_t angle = 0; angle < 360; angle += 90) {
      const VEX::XS_VECTOR2 part1 =
          two_cell_pipe_part_cell(type, angle, 0, 4, 4, 1);
      for (int32_t side = 0; side < 4; ++side) {
        const VEX::XS_POINT next = neighbour_cell(4, 4, side);
        // The part cell comes back as a float vector, so the integer neighbour is converted before
        // it is compared.
        if (float(next.x) == part1.x && float(next.y) == part1.y) {
          EXPECT_TRUE(two_cell_pipe_opens(type, 0, angle, side));
          EXPECT_TRUE(two_cell_pipe_opens(type, 1, angle, opposite_side(side)));
        }
      }
    }
  }
}

// Cases outside the tables. Type 3, the cross, opens on all four sides at any angle, even 45 or
// -7. Other types open nothing at 45 or 360, since 360 is not taken as 0 here. One-cell types
// outside 1 to 5, two-cell types outside 6 to 12, parts other than 0 and 1, and sides outside 0 to
// 3 all open nothing.
TEST(PipeKinds, UnknownAnglesTypesPartsAndSidesOpenNothing) {
  for (int32_t side = 0; side < 4; ++side) {
    EXPECT_TRUE(one_cell_pipe_opens(3, 45, side)); // a cross is a cross
    EXPECT_TRUE(one_cell_pipe_opens(3, -7, side));
    EXPECT_FALSE(one_cell_pipe_opens(2, 45, side));
    EXPECT_FALSE(one_cell_pipe_opens(5, 360, side));
    EXPECT_FALSE(one_cell_pipe_opens(0, 0, side));
    EXPECT_FALSE(one_cell_pipe_opens(7, 0, side));
    EXPECT_FALSE(two_cell_pipe_opens(7, 2, 0, side));
    EXPECT_FALSE(two_cell_pipe_opens(7, -1, 0, side));
    EXPECT_FALSE(two_cell_pipe_opens(13, 0, 0, side));
    EXPECT_FALSE(two_cell_pipe_opens(5, 0, 0, side));
    EXPECT_FALSE(two_cell_pipe_opens(9, 0, 100, side));
  }
  EXPECT_FALSE(one_cell_pipe_opens(3, 0, 4));
  EXPECT_FALSE(one_cell_pipe_opens(3, 0, -1));
  EXPECT_FALSE(two_cell_pipe_opens(7, 0, 0, 4));
}

// from and to are part numbers; want is the cell of part `to` when part `from` sits at (x, y).
TEST(PipeKinds, TwoCellPartCells) {
  struct CASE {
    int32_t type, angle, from, x, y, to;
    float wantX, wantY;
  };
  // For type 7, part 1 lies at offset (1, 0) from part 0 at angle 0, and that offset turns
  // clockwise with y growing downwards: (0, 1) at 90, (-1, 0) at 180 and (0, -1) at 270. Asking
  // for the part that the search starts from returns the starting cell, even for the one-cell type
  // 3.
  const CASE cases[] = {
      {7, 0, 0, 4, 4, 1, 5, 4},   {7, 90, 0, 4, 4, 1, 4, 5},
      {7, 180, 0, 4, 4, 1, 3, 4}, {7, 270, 0, 4, 4, 1, 4, 3},
      {7, 270, 1, 4, 4, 0, 4, 5}, {12, 0, 1, 4, 4, 0, 3, 4},
      {6, 90, 1, 4, 4, 0, 4, 3},  {3, 0, 1, 4, 4, 1, 4, 4},
  };
  for (const CASE &c : cases) {
    const VEX::XS_VECTOR2 at =
        two_cell_pipe_part_cell(c.type, c.angle, c.from, c.x, c.y, c.to);
    EXPECT_EQ(at.x, c.wantX) << c.type << " at " << c.angle;
    EXPECT_EQ(at.y, c.wantY) << c.type << " at " << c.angle;
  }
  // A one-cell type, part 2 and an angle of 45 all yield no cell.
  EXPECT_FALSE(is_cell(two_cell_pipe_part_cell(5, 0, 0, 4, 4, 1)));
  EXPECT_FALSE(is_cell(two_cell_pipe_part_cell(7, 0, 0, 4, 4, 2)));
  EXPECT_FALSE(is_cell(two_cell_pipe_part_cell(7, 45, 0, 4, 4, 1)));
}

// Offsets of parts 1 to 3 from part 0 at each angle, as the block turns
// clockwise about part 0.
const int32_t BLOCK[4][4][2] = {
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}},  // 0
    {{0, 0}, {1, 0}, {1, 1}, {0, 1}},    // 90
    {{0, 0}, {0, 1}, {-1, 1}, {-1, 0}},  // 180
    {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}} // 270
};

// The expected cell goes back from the given part to part 0 and then out to the target part: cell
// - BLOCK[from] + BLOCK[to]. Obstacle blocks and special pipes must agree on every angle and every
// pair of parts.
TEST(PipeKinds, TwoByTwoPartCellsGoThroughPartZero) {
  for (int32_t turn = 0; turn < 4; ++turn) {
    for (int32_t from = 0; from < 4; ++from) {
      for (int32_t to = 0; to < 4; ++to) {
        const int32_t *f = BLOCK[turn][from];
        const int32_t *t = BLOCK[turn][to];
        const VEX::XS_VECTOR2 obstacle =
            obstacle_part_cell(4, turn * 90, from, 10, 10, to);
        const VEX::XS_VECTOR2 special =
            special_pipe_part_cell(16, turn * 90, from, 10, 10, to);
        EXPECT_EQ(obstacle.x, float(10 - f[0] + t[0]));
        EXPECT_EQ(obstacle.y, float(10 - f[1] + t[1]));
        EXPECT_EQ(special.x, obstacle.x);
        EXPECT_EQ(special.y, obstacle.y);
      }
    }
  }
  // Angle 180, from part 0 at (4, 4) to part 2: BLOCK[2][2] is (-1, 1), which gives (3, 5).
  const VEX::XS_VECTOR2 example = obstacle_part_cell(8, 180, 0, 4, 4, 2);
  EXPECT_EQ(example.x, 3.0f);
  EXPECT_EQ(example.y, 5.0f);
  // Angle 0, from part 2 at (4, 4) to part 3: 4 - 1 + 1 = 4 and 4 + 1 + 0 = 5, so the path passes
  // through part 0 at (3, 5).
  const VEX::XS_VECTOR2 via_zero = obstacle_part_cell(8, 0, 2, 4, 4, 3);
  EXPECT_EQ(via_zero.x, 4.0f);
  EXPECT_EQ(via_zero.y, 5.0f);

  // An odd angle gives no cell between different parts, yet part 2 to itself is still a cell.
  // Parts outside 0 to 3 give none.
  EXPECT_FALSE(is_cell(obstacle_part_cell(4, 45, 0, 4, 4, 1)));
  EXPECT_TRUE(is_cell(obstacle_part_cell(4, 45, 2, 4, 4, 2)));
  EXPECT_FALSE(is_cell(obstacle_part_cell(4, 0, 0, 4, 4, 4)));
  EXPECT_FALSE(is_cell(obstacle_part_cell(4, 0, -1, 4, 4, 0)));
}

// One row per type, with every property checked against the same row. Types 13 to 18 count as
// special pipes, and only 15 to 17 also count as equipment.
TEST(PipeKinds, CountsStrengthsCapacitiesAndFrames) {
  struct CASE {
    int32_t type, cells, twoCellParts, obstacleCells, strength, capacity,
        frames;
    bool special, equipment;
  };
  const CASE cases[] = {
      {0, 1, 0, 1, 1, 0, 0, false, false},
      {1, 1, 0, 1, 3, 52, 0, false, false},
      {2, 1, 0, 1, 2, 100, 0, false, false},
      {3, 1, 0, 1, 1, 100, 0, false, false},
      {4, 1, 0, 4, 3, 100, 0, false, false},
      {5, 1, 0, 4, 1, 100, 0, false, false},
      {6, 2, 2, 4, 1, 100, 0, false, false},
      {7, 2, 2, 1, 1, 100, 0, false, false},
      {8, 2, 2, 4, 1, 100, 0, false, false},
      {9, 2, 2, 9, 1, 100, 0, false, false},
      {12, 2, 2, 12, 1, 100, 0, false, false},
      {13, 4, 0, 13, 1, 13, 0, true, false},
      {14, 4, 0, 14, 1, 14, 2, true, false},
      {15, 4, 0, 15, 1, 15, 2, true, true},
      {16, 4, 0, 16, 1, 16, 3, true, true},
      {17, 4, 0, 17, 1, 17, 4, true, true},
      {18, 4, 0, 18, 1, 18, 0, true, false},
  };
  for (const CASE &c : cases) {
    EXPECT_EQ(pipe_cell_count(c.type), c.cells) << c.type;
    EXPECT_EQ(two_cell_pipe_parts(c.type), c.twoCellParts) << c.type;
    EXPECT_EQ(obstacle_cell_count(c.type), c.obstacleCells) << c.type;
    EXPECT_EQ(obstacle_strength(c.type), c.strength) << c.type;
    EXPECT_EQ(pipe_water_capacity(c.type), c.capacity) << c.type;
    EXPECT_EQ(active_frame_count(c.type), c.frames) << c.type;
    EXPECT_EQ(is_special_pipe(c.type), c.special) << c.type;
    EXPECT_EQ(is_equipment_pipe(c.type), c.equipment) << c.type;
  }
  // Only types 7 and 8 qualify; type 6, its two-cell neighbour, does not.
  EXPECT_TRUE(is_type_7_or_8(7));
  EXPECT_TRUE(is_type_7_or_8(8));
  EXPECT_FALSE(is_type_7_or_8(6));
}

// Bit 0 of the mask is up, bit 1 right, bit 2 down and bit 3 left, following the side order. All
// 15 non-empty combinations must map to a one-cell type and a whole-number angle that open exactly
// those sides.
TEST(PipeKinds, PipeForOpenSidesOpensExactlyTheFlaggedSides) {
  for (int32_t mask = 1; mask < 16; ++mask) {
    const bool flags[4] = {bool(mask & 1), bool(mask & 2), bool(mask & 4),
                           bool(mask & 8)};
    int32_t type = 0;
    float angle = -1.0f;
    ASSERT_TRUE(pipe_for_open_sides(flags, type, angle)) << mask;
    EXPECT_EQ(angle, std::floor(angle));
    for (int32_t side = 0; side < 4; ++side)
      EXPECT_EQ(one_cell_pipe_opens(type, int32_t(angle), side), flags[side])
          << "mask " << mask << " side " << side;
  }
  // Up and down together are met by the straight, type 5, turned to 90.
  const bool upDown[4] = {true, false, true, false};
  int32_t type = 0;
  float angle = 0.0f;
  ASSERT_TRUE(pipe_for_open_sides(upDown, type, angle));
  EXPECT_EQ(type, 5);
  EXPECT_EQ(angle, 90.0f);

  // With no side flagged the call fails and leaves both outputs as they were.
  const bool none[4] = {false, false, false, false};
  type = 77;
  angle = 7.0f;
  EXPECT_FALSE(pipe_for_open_sides(none, type, angle));
  EXPECT_EQ(type, 77);
  EXPECT_EQ(angle, 7.0f);
}

// Multiples of 90 are reduced into 0 to 270, with negative ones wrapping forward: -90 gives 270.
// Any other angle fails and leaves out untouched at -1.
TEST(PipeKinds, AnglesNormaliseOnlyFromMultiplesOfNinety) {
  const struct {
    int32_t in;
    bool ok;
    int32_t out;
  } cases[] = {{0, true, 0},    {90, true, 90},   {360, true, 0},
               {450, true, 90}, {-90, true, 270}, {-720, true, 0},
               {45, false, -1}, {-1, false, -1},  {91, false, -1}};
  for (const auto &c : cases) {
    int32_t out = -1;
    EXPECT_EQ(normalise_right_angle(c.in, out), c.ok) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

// A new cell starts with no water entry side, a fill of -1 and isDestructible set.
TEST(FieldCell, ClearKeepsTheAnimationAndFramesWrapByType) {
  FIELD_CELL cell;
  EXPECT_EQ(cell.waterEntrySide, -1);
  EXPECT_EQ(cell.waterFill, -1.0f);
  EXPECT_TRUE(cell.isDestructible);

  cell.contentType = CELL_PIPE;
  cell.pipeType = 16;
  cell.isDestructible = false;
  cell.next_active_frame();
  cell.next_active_frame();
  // Two steps from frame 0 reach frame 2.
  EXPECT_EQ(cell.active_frame(), 2);
  cell.next_active_frame();
  // The third step wraps, because type 16 has three frames.
  EXPECT_EQ(cell.active_frame(), 0); // three frames for type 16

  cell.next_active_frame();
  cell.fadeAlpha = 255.0f;
  cell.clear();
  EXPECT_EQ(cell.contentType, CELL_EMPTY);
  EXPECT_EQ(cell.pipeType, 0);
  EXPECT_TRUE(cell.isDestructible);
  // The fourth step set frame 1, and clear() keeps it even though it resets the content, the type
  // and the destructible flag.
  EXPECT_EQ(cell.active_frame(), 1);
  EXPECT_EQ(cell.fadeAlpha, 255.0f);

  // After clear() the type is 0, which has no frames, so ten steps take frame 1 to 11 without
  // wrapping.
  for (int32_t i = 0; i < 10; ++i)
    cell.next_active_frame(); // no frames: the index just grows
  EXPECT_EQ(cell.active_frame(), 11);
}

} // namespace
} // namespace game
