// Where the start's network goes on only through a pump it waits in, the
// view follows that pump's free sides as it follows open connections, the
// one nearest the level's start side, and the field marks them for the
// drawing; a pump the route has gone through no longer counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

bool has_cell(const std::vector<VEX::XS_POINT> &cells, VEX::XS_POINT at) {
  return std::find(cells.begin(), cells.end(), at) != cells.end();
}

// A field 40 columns long, scrolled from the left: the start's network runs
// from (0, 1) along row 1 and waits at (2, 1) before a pump at (3..4,
// 1..2); the final pipe at (39, 0) opens into (38, 0), across the field.
class SidewaysPump : public testing::Test {
protected:
  SidewaysPump() : data(test::make_level(40, 4)) {
    data.scrollingType = 1;
    test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
    test::put_pipe(data, 1, 1, 5, 0);
    test::put_block(data, 3, 2, CELL_PIPE, 15);
    test::put_pipe(data, 39, 0, 1, 0).isFinal = true;
    field.setup(data);
    field.compute_origins();
    field.set_origin(0.0f, 0.0f); // the start's edge at the screen's
  }

  bool lay_into_pump() {
    host.point_at(2, 1);
    const auto piece = test::make_piece(5, 0.0f);
    return field.place_piece(piece.get(), host.pointer.x, host.pointer.y);
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
};

TEST_F(SidewaysPump, TheViewFollowsThePumpsFreeSideNotTheFinalPipe) {
  ASSERT_TRUE(lay_into_pump());
  ASSERT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET);
  // The free side nearest the level's start side: left of the pump.
  EXPECT_EQ(field.followed_cell().x, 2);
  EXPECT_EQ(field.followed_cell().y, 2);
  // The pump's free sides lie in columns 2 to 5.
  EXPECT_GE(field.scroll_target().x + 2 * 50.0f, 0.0f);
  EXPECT_LE(field.scroll_target().x + 6 * 50.0f, float(host.screen_width()));
}

// The drawing gets the pump's free sides as marks of their own, each on its
// sides towards the pump, beside the field's own open connections, which
// stay as they were: only the final pipe's mouth.
TEST_F(SidewaysPump, ThePumpsFreeSidesAreMarkedWhereTheStartGoesOnOnlyThere) {
  EXPECT_TRUE(field.way_on_through_pumps().empty());
  ASSERT_TRUE(lay_into_pump());
  const std::vector<VEX::XS_POINT> expected = {{3, 0}, {4, 0}, {5, 1}, {5, 2},
                                               {3, 3}, {4, 3}, {2, 2}};
  EXPECT_EQ(field.way_on_through_pumps().size(), expected.size());
  for (const VEX::XS_POINT &at : expected)
    EXPECT_TRUE(has_cell(field.way_on_through_pumps(), at))
        << at.x << ", " << at.y;
  ASSERT_EQ(field.open_connection_count(), 1);
  EXPECT_EQ(field.open_connection_cell(1), VEX::XS_POINT(38, 0));

  ASSERT_EQ(host.lastView->open_connections().size(), 1u);
  const OPEN_CONNECTION_MAP &marks = host.lastView->pump_marks();
  ASSERT_EQ(marks.size(), expected.size());
  for (const OPEN_CONNECTION &mark : marks) {
    // Marked towards the pump only: (2, 2) on its right, (3, 0) below.
    const bool towardsPump[4] = {mark.y == 3, mark.x == 2, mark.y == 0,
                                 mark.x == 5};
    for (int32_t side = 0; side < 4; ++side)
      EXPECT_EQ(mark.sides[side], towardsPump[side])
          << mark.x << ", " << mark.y << " side " << side;
  }
}

// A start network with an open end of its own shows that end only, however
// many pumps it has entered.
TEST(PumpWayOn, ABranchIntoAPumpBesideAnOpenEndMarksNothing) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(8, 6);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
  test::put_pipe(data, 1, 1, 2, 90);          // right, down, left
  test::put_pipe(data, 1, 2, 5, 90);          // down into the pump
  test::put_block(data, 1, 4, CELL_PIPE, 15); // (1..2, 3..4)
  LEVEL_FIELD field(&host);
  field.setup(data);
  EXPECT_TRUE(field.way_on_through_pumps().empty());
  EXPECT_EQ(host.lastView->open_connections().size(), 1u); // (2, 1)
}

// A tall field climbed from the bottom: the start's route comes up column 3
// into a first pump at (3..4, 31..32), leaves it up column 4 and, with the
// straight laid at (4, 7), enters a second pump at (3..4, 5..6). The final
// pipe at (3, 0) opens down into (3, 1).
LEVEL_DATA two_pumps_up_the_field() {
  LEVEL_DATA data = test::make_level(10, 40);
  data.scrollingType = 0;
  test::put_pipe(data, 3, 39, 1, 90).isStarting = true; // opens up
  for (int32_t y = 33; y <= 38; ++y)
    test::put_pipe(data, 3, y, 5, 90);
  test::put_block(data, 3, 32, CELL_PIPE, 15);
  for (int32_t y = 8; y <= 30; ++y)
    test::put_pipe(data, 4, y, 5, 90);
  test::put_block(data, 3, 6, CELL_PIPE, 16);
  test::put_pipe(data, 3, 0, 1, 270).isFinal = true; // opens down
  return data;
}

TEST(PumpWayOn, TheViewKeepsThePumpJustEnteredNotTheOneGoneThrough) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = two_pumps_up_the_field();
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.compute_origins();
  field.set_origin(0.0f, 0.0f); // the field's top at the screen's
  host.point_at(4, 7);
  const auto piece = test::make_piece(5, 90.0f);
  ASSERT_TRUE(field.place_piece(piece.get(), host.pointer.x, host.pointer.y));
  // The free side nearest the start side, the bottom, of the second pump:
  // beside the straight just laid.
  EXPECT_EQ(field.followed_cell().x, 3);
  EXPECT_EQ(field.followed_cell().y, 7);
  EXPECT_FALSE(has_cell(field.way_on_through_pumps(), VEX::XS_POINT(4, 33)));
  // Every free side of the second pump stands on the screen above the
  // belt once the view has arrived.
  for (const VEX::XS_POINT &at : field.way_on_through_pumps()) {
    const float top = field.scroll_target().y + float(at.y * CELL_SIZE);
    EXPECT_GE(top, 0.0f) << at.x << ", " << at.y;
    EXPECT_LE(top + float(CELL_SIZE), float(FIELD_BOTTOM))
        << at.x << ", " << at.y;
  }
}

// Through a first pump to the final pipe while a gap remains at (2, 3),
// where an end piece split off from everything opens: the ends joined have
// nowhere left to go, so no pump is marked and the view turns to the gap
// left.
TEST(PumpWayOn, EndsJoinedWithAGapLeftTheViewFollowsTheGap) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(8, 6);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
  test::put_pipe(data, 1, 1, 5, 0);
  test::put_pipe(data, 2, 1, 5, 0);
  test::put_block(data, 3, 2, CELL_PIPE, 15);      // (3..4, 1..2)
  test::put_pipe(data, 6, 1, 1, 0).isFinal = true; // opens into (5, 1)
  test::put_pipe(data, 2, 4, 1, 90);               // opens up
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f);
  ASSERT_FALSE(field.way_on_through_pumps().empty());
  host.point_at(5, 1);
  const auto straight = test::make_piece(5, 0.0f);
  ASSERT_TRUE(
      field.place_piece(straight.get(), host.pointer.x, host.pointer.y));
  EXPECT_TRUE(field.way_on_through_pumps().empty());
  EXPECT_TRUE(host.lastView->pump_marks().empty());
  EXPECT_EQ(field.followed_cell(), VEX::XS_POINT(2, 3));
}

// The final pipe's route comes down column 1 through a first pump at (1..2,
// 2..3) into a second at (1..2, 5..6), where it waits; the start's network
// opens far off at (6, 9). The first pump has been passed through towards
// the final pipe: only the second one's free sides are marked.
TEST(PumpWayOn, APumpTheFinalsRouteHasPassedThroughIsNotMarked) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(8, 10);
  test::put_pipe(data, 1, 0, 1, 270).isFinal = true; // opens down
  test::put_pipe(data, 1, 1, 5, 90);
  test::put_block(data, 1, 3, CELL_PIPE, 15); // (1..2, 2..3)
  test::put_pipe(data, 1, 4, 5, 90);
  test::put_block(data, 1, 6, CELL_PIPE, 16);         // (1..2, 5..6)
  test::put_pipe(data, 7, 9, 1, 0).isStarting = true; // opens left
  LEVEL_FIELD field(&host);
  field.setup(data);
  const OPEN_CONNECTION_MAP &marks = host.lastView->pump_marks();
  const auto marked = [&](int32_t x, int32_t y) {
    return std::any_of(marks.begin(), marks.end(), [&](const auto &mark) {
      return mark.x == x && mark.y == y;
    });
  };
  for (const VEX::XS_POINT &second :
       {VEX::XS_POINT{0, 5}, {3, 5}, {0, 6}, {3, 6}, {1, 7}, {2, 7}, {2, 4}})
    EXPECT_TRUE(marked(second.x, second.y)) << second.x << ", " << second.y;
  for (const VEX::XS_POINT &first :
       {VEX::XS_POINT{0, 2}, {3, 2}, {0, 3}, {3, 3}, {2, 1}})
    EXPECT_FALSE(marked(first.x, first.y)) << first.x << ", " << first.y;
  EXPECT_TRUE(field.way_on_through_pumps().empty()); // the start's open end
}

} // namespace
} // namespace game
