// The taking-back rule on small fields, and the completion preview that
// follows it: a cell the grey piece is shown on is one its placement keeps.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

// The start's network runs from (0, 1) to the right along row 1 and waits
// at (2, 1); a pump sits at (3..4, 1..2). The final pipe at (7, 0) opens
// into (6, 0), the gap that stays open elsewhere. Three rows put the pump's
// lower side on the grid's edge.
LEVEL_DATA start_row(int32_t rows, bool pump = true) {
  LEVEL_DATA data = test::make_level(8, rows);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true; // opens right
  test::put_pipe(data, 1, 1, 5, 0);
  if (pump)
    test::put_block(data, 3, 2, CELL_PIPE, 15);    // part 0 at its lower left
  test::put_pipe(data, 7, 0, 1, 0).isFinal = true; // opens left
  return data;
}

// Walls on every side of the pump that is not the grid's edge, except the
// cells listed as open.
void wall_in_pump(LEVEL_DATA &data, std::initializer_list<VEX::XS_POINT> open) {
  const VEX::XS_POINT around[] = {{3, 0}, {4, 0}, {5, 1}, {5, 2},
                                  {3, 3}, {4, 3}, {2, 2}};
  for (const VEX::XS_POINT &at : around) {
    bool left = !data.is_inside(at.x, at.y);
    for (const VEX::XS_POINT &free : open)
      left = left || (free.x == at.x && free.y == at.y);
    if (!left)
      test::put_obstacle(data, at.x, at.y);
  }
}

// Three bends of a ring around (1..2, 1..2) that waits for its fourth at
// (2, 2); an end piece at (4, 4) opens into (3, 4), unless the ring's is
// the last gap.
LEVEL_DATA ring(bool otherGap) {
  LEVEL_DATA data = test::make_level(6, 6);
  test::put_pipe(data, 1, 1, 4, 180);
  test::put_pipe(data, 2, 1, 4, 270);
  test::put_pipe(data, 1, 2, 4, 90);
  if (otherGap)
    test::put_pipe(data, 4, 4, 1, 0);
  return data;
}

struct CASE {
  const char *name;
  std::function<LEVEL_DATA()> build;
  VEX::XS_POINT cell;
  int32_t type, angle; // the piece laid, the one the completion fits there
  bool stays;
};

std::ostream &operator<<(std::ostream &out, const CASE &c) {
  return out << c.name;
}

const CASE CASES[] = {
    {"PipeIntoAPumpWithFreeSidesStays",
     [] { return start_row(4); },
     {2, 1},
     5,
     0,
     true},
    {"PipeIntoAPumpWithOneFreeSideStays",
     [] {
       LEVEL_DATA data = start_row(3);
       wall_in_pump(data, {{5, 2}});
       return data;
     },
     {2, 1},
     5,
     0,
     true},
    {"PipeIntoAPumpBlockedOnEverySideIsTakenBack",
     [] {
       LEVEL_DATA data = start_row(3);
       wall_in_pump(data, {});
       return data;
     },
     {2, 1},
     5,
     0,
     false},
    {"PipeIntoABlockedPumpClosingTheLastGapStays",
     [] {
       LEVEL_DATA data = start_row(3);
       wall_in_pump(data, {});
       data.cell(7, 0) = FIELD_CELL();
       return data;
     },
     {2, 1},
     5,
     0,
     true},
    {"EndPieceSealingTheStartsOnlyOpenEndIsTakenBack",
     [] { return start_row(4, false); },
     {2, 1},
     1,
     0,
     false},
    {"RingAwayFromEquipmentIsTakenBackWhileAGapRemains",
     [] { return ring(true); },
     {2, 2},
     4,
     0,
     false},
    {"RingClosingTheLastGapStays",
     [] { return ring(false); },
     {2, 2},
     4,
     0,
     true},
};

class TakeBack : public testing::TestWithParam<CASE> {
protected:
  void SetUp() override {
    data = GetParam().build();
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
    host.point_at(GetParam().cell.x, GetParam().cell.y);
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
};

TEST_P(TakeBack, PlacementStaysOrIsTakenBack) {
  const CASE &c = GetParam();
  const auto piece = test::make_piece(c.type, float(c.angle));
  ASSERT_TRUE(field.can_place(piece.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(field.place_piece(piece.get(), host.pointer.x, host.pointer.y),
            c.stays);
  EXPECT_EQ(data.cell(c.cell.x, c.cell.y).contentType,
            c.stays ? CELL_PIPE : CELL_EMPTY);
}

// The preview answers without laying anything: the cell stays empty and
// the frontier as it was.
TEST_P(TakeBack, CompletionPieceShownOnlyWhereItsPlacementStays) {
  const CASE &c = GetParam();
  const int32_t gaps = field.open_connection_count();
  const auto piece = test::make_piece(7, 90.0f);
  field.auto_fit_piece(c.cell.x, c.cell.y, piece.get());
  EXPECT_EQ(piece->is_visible(), c.stays);
  if (c.stays) {
    EXPECT_EQ(piece->type(), c.type);
    EXPECT_EQ(piece->angle(), c.angle);
  }
  EXPECT_EQ(data.cell(c.cell.x, c.cell.y).contentType, CELL_EMPTY);
  EXPECT_EQ(field.open_connection_count(), gaps);
  EXPECT_NE(field.open_connection_at(c.cell.x, c.cell.y), 0);
}

// A pipe laid into a pump before its far side leaves the start's network
// no open connection; the view follows the pump's free side, not the final
// pipe's mouth across the field.
TEST(TakeBackView, APumpsFreeSideStaysInSightWhenItIsTheWayOn) {
  LEVEL_DATA data = test::make_level(40, 4);
  data.scrollingType = 1; // from the left
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
  test::put_pipe(data, 1, 1, 5, 0);
  test::put_block(data, 3, 2, CELL_PIPE, 15);
  test::put_pipe(data, 39, 0, 1, 0).isFinal = true;
  test::TEST_FIELD_HOST host;
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.compute_origins();
  field.set_origin(0.0f, 0.0f); // the start's edge at the screen's
  host.point_at(2, 1);
  const auto piece = test::make_piece(5, 0.0f);
  ASSERT_TRUE(field.place_piece(piece.get(), host.pointer.x, host.pointer.y));
  ASSERT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET);
  // The pump's free sides lie in columns 2 to 5.
  const float left = field.scroll_target().x + 2 * 50.0f;
  const float right = field.scroll_target().x + 6 * 50.0f;
  EXPECT_GE(left, 0.0f);
  EXPECT_LE(right, float(host.screen_width()));
}

INSTANTIATE_TEST_SUITE_P(Fields, TakeBack, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<CASE> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace game
