#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

using test::put_block;
using test::put_pipe;

// Frames of 1/64 second: 7.8125 units of water each in view, so a
// straight pipe (100 units) fills in 13 frames, an end piece (52) in 7 and
// an equipment cell (16) in 3.
class WaterTest : public testing::Test {
protected:
  WaterTest() : field(&host) {
    host.config["flowingWaterOneCycleTime"] = 2.5f;
    host.config["flowingWaterPauseTime"] = 0.5f;
  }

  // A chain on a 4 x 8 level that starts at the bottom: the special pipe
  // at the bottom left feeds the starting straight at (2, 7), then a bend
  // at (3, 7), a straight at (3, 6) and the final end piece at (3, 5).
  void build_chain(bool source = true, bool final = true) {
    data = test::make_level(4, 8);
    if (source)
      put_block(data, 0, 7, CELL_PIPE, 13);
    put_pipe(data, 2, 7, 5, 0).isStarting = true;
    put_pipe(data, 3, 7, 4, 0);
    put_pipe(data, 3, 6, 5, 90);
    if (final)
      put_pipe(data, 3, 5, 1, 270).isFinal = true;
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  }

  // Runs frames until the frame limit, noting the frame in which each cell
  // of the start network became full.
  void run(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      ++frame;
      field.flow_water();
      for (int32_t n = 1; n <= field.network()->start_network_size(); ++n) {
        const PIPE_NODE *node = field.network()->discovered_node(n);
        const FIELD_CELL &cell = data.cell(node->x, node->y);
        const std::pair<int32_t, int32_t> at(node->x, node->y);
        if (cell.waterFill == float(pipe_water_capacity(cell.pipeType)) &&
            !fullAt.count(at))
          fullAt[at] = frame;
      }
    }
  }
  int32_t full_at(int32_t x, int32_t y) const {
    const auto found = fullAt.find({x, y});
    return found == fullAt.end() ? -1 : found->second;
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field;
  int32_t frame = 0;
  std::map<std::pair<int32_t, int32_t>, int32_t> fullAt;
};

TEST_F(WaterTest, FillsCellByCellAndEndsTheWonLevelOnce) {
  build_chain();
  host.won = true;
  field.flow_water(); // not started: nothing to fill, nothing ends
  EXPECT_EQ(host.finished, 0);
  field.start_water();
  EXPECT_TRUE(field.is_water_started());
  EXPECT_TRUE(host.lastView->is_water_visible());
  EXPECT_EQ(data.cell(2, 7).waterEntrySide, SIDE_LEFT);
  EXPECT_EQ(data.cell(2, 7).waterFill, -1.0f);
  ASSERT_EQ(host.sounds.size(), 1u);
  EXPECT_EQ(host.sounds[0], "play sound_water_flow looped 2.500000 0.500000");

  run(100);
  // A full cell hands on in the frame it fills, and the cell after it in
  // discovery order starts filling in that same frame.
  EXPECT_EQ(full_at(2, 7), 13);
  EXPECT_EQ(full_at(3, 7), 25);
  EXPECT_EQ(full_at(3, 6), 37);
  EXPECT_EQ(full_at(3, 5), 43);
  EXPECT_EQ(data.cell(3, 7).waterEntrySide, SIDE_LEFT);
  EXPECT_EQ(data.cell(3, 6).waterEntrySide, SIDE_DOWN);
  EXPECT_TRUE(field.is_water_finished());
  EXPECT_EQ(host.finished, 1);
  EXPECT_EQ(host.sounds.back(), "stop sound_water_flow");
  EXPECT_EQ(host.sounds.size(), 2u);
}

TEST_F(WaterTest, EquipmentCellsFillInAFewFrames) {
  data = test::make_level(6, 3);
  put_block(data, 0, 1, CELL_PIPE, 13);
  put_pipe(data, 2, 1, 5, 0).isStarting = true;
  put_block(data, 3, 1, CELL_PIPE, 16); // (3..4, 0..1)
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.start_water();
  run(40);
  EXPECT_EQ(full_at(2, 1), 13);
  EXPECT_EQ(full_at(3, 1), 15);
  EXPECT_EQ(full_at(3, 0), 17);
  EXPECT_EQ(full_at(4, 1), 17);
  EXPECT_EQ(full_at(4, 0), 19);
  EXPECT_EQ(data.cell(4, 0).waterFill, 16.0f);
  EXPECT_EQ(host.finished, 0); // full, but the level is not won
}

TEST_F(WaterTest, BranchesFillSideBySide) {
  data = test::make_level(5, 5);
  put_block(data, 0, 3, CELL_PIPE, 14);         // (0..1, 2..3)
  put_pipe(data, 2, 2, 2, 0).isStarting = true; // up, right, down
  put_pipe(data, 2, 1, 5, 90);
  put_pipe(data, 2, 3, 5, 90);
  put_pipe(data, 3, 2, 1, 0);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.start_water();
  run(60);
  EXPECT_EQ(full_at(2, 1), 25);
  EXPECT_EQ(full_at(2, 3), 25);
  EXPECT_EQ(full_at(3, 2), 19);
}

TEST_F(WaterTest, RunsThroughCellsBeyondTheScrollFrontWithinAFrame) {
  // Kind 0 seen at its top: the screen shows rows 0 to 15, and rows below
  // 16 lie beyond the front.
  data = test::make_level(4, 40);
  put_block(data, 0, 39, CELL_PIPE, 13);
  put_pipe(data, 2, 39, 1, 90).isStarting = true; // opens up
  for (int32_t y = 1; y < 39; ++y)
    put_pipe(data, 2, y, 5, 90);
  put_pipe(data, 2, 0, 1, 270).isFinal = true;
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.start_water();
  EXPECT_EQ(field.scroll_front_cell(), VEX::XS_POINT(-1, 16));
  run(1);
  for (int32_t y = 17; y < 40; ++y)
    EXPECT_EQ(full_at(2, y), 1) << y;
  EXPECT_FLOAT_EQ(data.cell(2, 16).waterFill, 7.8125f);
  run(30);
  EXPECT_EQ(full_at(2, 16), 13);
  EXPECT_EQ(full_at(2, 15), 25);
}

TEST_F(WaterTest, ScrollFrontByKind) {
  const struct {
    int32_t kind;
    VEX::XS_POINT front;
  } cases[] = {
      {0, {-1, 20}}, {1, {3, 11}}, {2, {-1, 3}}, {3, {25, 11}}, {7, {-1, -1}}};
  for (const auto &c : cases) {
    data = test::make_level(30, 30);
    data.scrollingType = c.kind;
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
    field.set_origin(-200.0f, -200.0f);
    EXPECT_EQ(field.scroll_front_cell(), c.front) << c.kind;
  }
}

TEST_F(WaterTest, AnOpenEndDoesNotStopTheRest) {
  build_chain(true, false); // the straight at (3, 6) opens into (3, 5)
  field.start_water();
  run(60);
  EXPECT_EQ(full_at(3, 6), 37);
  EXPECT_EQ(host.finished, 0); // full, not won yet: stays full
  host.won = true;
  run(1);
  EXPECT_EQ(host.finished, 1);
  run(5);
  EXPECT_EQ(host.finished, 1);
}

TEST_F(WaterTest, PackLevelsScrollToTheirCloseUpInstead) {
  const struct {
    int32_t level;
    float target;
  } cases[] = {
      {10, 80.0f + 768.0f}, {15, -40.0f + 768.0f}, {30, -20.0f + 768.0f}};
  for (const auto &c : cases) {
    host.level = c.level;
    host.won = true;
    host.finished = 0;
    build_chain();
    field.start_water();
    run(50);
    EXPECT_EQ(host.finished, 0) << c.level;
    EXPECT_TRUE(field.is_water_finished());
    EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET);
    EXPECT_EQ(field.scroll_target().y, field.end_origin().y + c.target)
        << c.level;
  }
  host.level = 9;
  build_chain();
  field.start_water();
  run(50);
  EXPECT_EQ(host.finished, 1);
}

TEST_F(WaterTest, StopsAtAGapAndFlowsOnWhenItIsMended) {
  build_chain();
  field.start_water();
  run(15); // the start is full, the bend is filling
  EXPECT_EQ(field.remove_content(3, 7, true), CELL_PIPE);
  run(100);
  EXPECT_EQ(data.cell(3, 6).waterFill, -1.0f);
  EXPECT_EQ(data.cell(3, 5).waterFill, -1.0f);
  EXPECT_EQ(data.cell(3, 7).waterFill, -1.0f);

  // A bend laid back into the gap takes the water on.
  host.point_at(3, 7);
  const auto bend = test::make_piece(4, 0.0f);
  ASSERT_TRUE(field.place_piece(bend.get(), host.pointer.x, host.pointer.y));
  fullAt.clear();
  run(60);
  EXPECT_EQ(full_at(3, 7), 116 + 12);
  EXPECT_GT(full_at(3, 5), full_at(3, 6));
}

TEST_F(WaterTest, AStartWithoutASourceStillFillsAndEnds) {
  build_chain(false);
  host.won = true;
  field.start_water();
  EXPECT_EQ(data.cell(2, 7).waterEntrySide, SIDE_LEFT); // behind its join
  run(60);
  EXPECT_EQ(full_at(3, 5), 43);
  EXPECT_EQ(host.finished, 1);
}

TEST_F(WaterTest, ATwoCellStartTakesItsWaterAtTheOtherPart) {
  data = test::make_level(5, 4);
  put_block(data, 2, 1, CELL_PIPE, 13); // above part 1 only
  test::put_two_cell_pipe(data, 1, 2, 7, 0);
  data.cell(1, 2).isStarting = true;
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.start_water();
  EXPECT_EQ(data.cell(1, 2).waterEntrySide, -1);
  EXPECT_EQ(data.cell(2, 2).waterEntrySide, SIDE_UP);
  run(40);
  EXPECT_EQ(full_at(2, 2), 13);
  EXPECT_EQ(full_at(1, 2), 26); // handed back on the next pass
  EXPECT_EQ(data.cell(1, 2).waterEntrySide, SIDE_RIGHT);
}

TEST_F(WaterTest, OfSeveralSourcesTheLastSideFoundFeedsTheStart) {
  // The sides are looked at up, right, down, left; the last one found is
  // kept, which decides how the water is seen to enter.
  const struct {
    int32_t first_x, first_y, second_x, second_y; // 2x2 sources
    int32_t side;
  } cases[] = {
      {0, 2, 3, 2, SIDE_LEFT},  // beside it on the right and the left
      {2, 1, 3, 3, SIDE_RIGHT}, // above it and on the right
  };
  for (const auto &c : cases) {
    data = test::make_level(6, 4);
    put_block(data, c.first_x, c.first_y, CELL_PIPE, 13);
    put_block(data, c.second_x, c.second_y, CELL_PIPE, 13);
    put_pipe(data, 2, 2, 5, 0).isStarting = true;
    field.setup(data);
    field.start_water();
    EXPECT_EQ(data.cell(2, 2).waterEntrySide, c.side);
  }
}

TEST_F(WaterTest, NoStartingPipeNoWater) {
  data = test::make_level(4, 4);
  put_pipe(data, 1, 1, 3);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.start_water();
  EXPECT_FALSE(field.is_water_started());
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_FALSE(host.lastView->is_water_visible());
}

} // namespace
} // namespace game
