// The order in which a solution's placements join the network that grows
// from the starting pipe, the order the level check lays them in a second
// time.
#include <gtest/gtest.h>

#include <vector>

#include "levelcheck/water_order.hpp"

namespace {

void join(levelcheck::CELL_JOINS &joins, VEX::XS_POINT a, VEX::XS_POINT b) {
  joins[{a.x, a.y}].push_back(b);
  joins[{b.x, b.y}].push_back(a);
}

// A row of cells joined left to right from the start at (0, 0), with one
// cell below the start joined to it; the level's own pipe at (2, 0) joins
// once water reaches it.
levelcheck::CELL_JOINS row_joins() {
  levelcheck::CELL_JOINS joins;
  for (int32_t x = 0; x < 4; ++x)
    join(joins, VEX::XS_POINT(x, 0), VEX::XS_POINT(x + 1, 0));
  join(joins, VEX::XS_POINT(0, 0), VEX::XS_POINT(0, 1));
  return joins;
}

TEST(water_order, lays_each_placement_once_the_start_network_reaches_it) {
  // Written far end first; (9, 9) never joins and keeps its place after.
  const std::vector<std::vector<VEX::XS_POINT>> placements = {
      {{4, 0}}, {{3, 0}}, {{9, 9}}, {{1, 0}}, {{0, 1}}};
  EXPECT_EQ(
      levelcheck::water_order(placements, VEX::XS_POINT(0, 0), row_joins()),
      (std::vector<size_t>{3, 1, 0, 4, 2}));
}

// Laid where no network reaches, a piece joins the start's network at once:
// the piece joined to it comes next, before one listed earlier that nothing
// joins.
TEST(water_order, a_piece_laid_where_no_network_reaches_joins_the_starts) {
  const std::vector<std::vector<VEX::XS_POINT>> placements = {
      {{9, 9}}, {{7, 7}}, {{9, 8}}};
  levelcheck::CELL_JOINS joins = row_joins();
  join(joins, VEX::XS_POINT(9, 9), VEX::XS_POINT(9, 8));
  EXPECT_EQ(levelcheck::water_order(placements, VEX::XS_POINT(0, 0), joins),
            (std::vector<size_t>{0, 2, 1}));
}

TEST(water_order, a_two_cell_piece_joins_by_either_cell) {
  // Its part 0 lies away from the start, its part 1 beside it.
  const std::vector<std::vector<VEX::XS_POINT>> placements = {{{3, 0}},
                                                              {{2, 0}, {1, 0}}};
  EXPECT_EQ(
      levelcheck::water_order(placements, VEX::XS_POINT(0, 0), row_joins()),
      (std::vector<size_t>{1, 0}));
}

// Grown from both ends of the row, the start at (0, 0) and the final pipe
// at (4, 0): a placement laid from the final's side waits for the start's
// network, which goes on through it once it arrives.
TEST(water_order, grows_from_both_ends_and_meets) {
  const std::vector<std::vector<VEX::XS_POINT>> placements = {
      {{1, 0}}, {{2, 0}}, {{3, 0}}};
  const levelcheck::CELL_JOINS joins = row_joins();
  levelcheck::WATER_FRONT front(
      placements, {VEX::XS_POINT(0, 0), VEX::XS_POINT(4, 0)}, joins);
  EXPECT_EQ(front.joining(0), (std::vector<size_t>{0}));
  EXPECT_EQ(front.joining(1), (std::vector<size_t>{2}));
  front.lay(2);
  EXPECT_EQ(front.joining(1), (std::vector<size_t>{1}));
  EXPECT_EQ(front.joining(0), (std::vector<size_t>{0}));
  front.lay(0);
  EXPECT_EQ(front.joining(0), (std::vector<size_t>{1}));
  front.lay(1);
  EXPECT_TRUE(front.next().empty());
}

// The same row with a cell hanging below (1, 0) and one below (3, 0): once
// the middle piece joins the two networks, each goes on through the pieces
// the other laid, so both reach both branches and grow as one.
TEST(water_order, networks_that_meet_go_on_through_each_others_pieces) {
  const std::vector<std::vector<VEX::XS_POINT>> placements = {
      {{1, 0}}, {{2, 0}}, {{3, 0}}, {{1, 1}}, {{3, 1}}};
  levelcheck::CELL_JOINS joins = row_joins();
  join(joins, VEX::XS_POINT(1, 0), VEX::XS_POINT(1, 1));
  join(joins, VEX::XS_POINT(3, 0), VEX::XS_POINT(3, 1));
  levelcheck::WATER_FRONT front(
      placements, {VEX::XS_POINT(0, 0), VEX::XS_POINT(4, 0)}, joins);
  front.lay(0);
  front.lay(2);
  EXPECT_EQ(front.joining(0), (std::vector<size_t>{1, 3}));
  EXPECT_EQ(front.joining(1), (std::vector<size_t>{1, 4}));
  front.lay(1);
  EXPECT_EQ(front.joining(0), (std::vector<size_t>{3, 4}));
  EXPECT_EQ(front.joining(1), (std::vector<size_t>{3, 4}));
}

} // namespace
