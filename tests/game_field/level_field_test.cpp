/*
 * Tests a level grid's screen mapping, cell queries, open-connection numbering, tool searches and
 * cell destruction, with cells 50 pixels square. Each test builds a LEVEL_DATA with the field
 * builders, hands it to a LEVEL_FIELD through setup and places the grid with set_origin before
 * querying. Fields with a TEST_FIELD_HOST expose their drawing, effects and pointer for checking,
 * while fields built without one read the live input. Several tests edit the level data after
 * setup and expect the field's answers to follow.
 */
#include <gtest/gtest.h>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/null_field_view.hpp"
#include "platform/xc_input.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

using TEST_HOST = test::TEST_FIELD_HOST;

TEST(LevelField, PointsToCellsTruncateTowardZero) {
  TEST_HOST host;
  LEVEL_DATA data = test::make_level(10, 10);
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  // Later cases measure from this origin: a point's cell is (point - origin) / 50, truncated.
  field.set_origin(12.0f, -300.0f);

  const struct {
    int32_t px, py;
    // Worked cases: (11 - 12) / 50 = -0.02 gives column 0 where flooring would give -1; (-38 - 12)
    // / 50 = -1 exactly, the first point whose column is -1.
    float x, y;
  } cases[] = {{11, 10, 0, 6},
               {62, 10, 1, 6},
               {-37, -349, 0, 0},
               {-38, -350, -1, -1},
               {511, 199, 9, 9}};
  for (const auto &c : cases) {
    const VEX::XS_VECTOR2 cell = field.cell_at_point(c.px, c.py);
    EXPECT_EQ(cell.x, c.x) << c.px;
    EXPECT_EQ(cell.y, c.y) << c.py;
    // The first case truncates -0.02, which must come out as +0 rather than a negative zero.
    if (cell.x == 0.0f) {
      EXPECT_FALSE(std::signbit(cell.x)); // never -0
    }
  }

  host.pointer = VEX::XS_POINT(99, -251);
  // The offset is the pointer's distance from its cell's corner: x = (99 - 12) mod 50 = 37, y =
  // (-251 + 300) mod 50 = 49.
  const VEX::XS_VECTOR2 offset = field.mouse_offset_in_cell();
  EXPECT_EQ(offset.x, 37.0f);
  EXPECT_EQ(offset.y, 49.0f);

  // The centre comes from the drawing, which holds the same origin.
  ASSERT_NE(host.lastView, nullptr);
  EXPECT_EQ(host.lastView->origin().y, -300.0f);
  const VEX::XS_VECTOR2 centre = field.cell_centre(2, 7);
  // Centre of cell (2, 7) is origin plus 2 * 50 + 25 across and 7 * 50 + 25 down.
  EXPECT_EQ(centre.x, 12.0f + 125.0f);
  EXPECT_EQ(centre.y, -300.0f + 375.0f);

  field.set_hovered_cell(3.0f, 4.0f);
  EXPECT_EQ(host.lastView->hovered_cell().x, 3.0f);
}

TEST(LevelField, NullHostReadsTheLiveMouse) {
  LEVEL_DATA data = test::make_level(4, 4);
  LEVEL_FIELD field;
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  EXPECT_EQ(field.mouse_offset_in_cell().x, 0.0f); // no input state yet
  {
    VEX::XC_INPUT input;
    // With the origin at (0, 0), x = 130 mod 50 = 30 within column 2.
    input.on_mouse_move(130, 7);
    const VEX::XS_VECTOR2 offset = field.mouse_offset_in_cell();
    EXPECT_EQ(offset.x, 30.0f);
    EXPECT_EQ(offset.y, 7.0f);
  }
  // Once the input object is gone the offset falls back to 0 again.
  EXPECT_EQ(field.mouse_offset_in_cell().x, 0.0f);
}

TEST(LevelField, CellQueries) {
  LEVEL_DATA data = test::make_level(6, 6);
  test::put_pipe(data, 0, 0, 3);                   // cross in the corner
  test::put_pipe(data, 2, 2, 5);                   // straight, opens left/right
  test::put_obstacle(data, 3, 2);                  // right of the straight
  test::put_block(data, 4, 5, CELL_PIPE, 16);      // equipment (4..5, 4..5)
  // put_block anchors at the given cell and spreads up and left, so (1, 5) covers columns 0 to 1
  // and rows 4 to 5.
  test::put_block(data, 1, 5, CELL_PIPE, 14, 270); // special (0..1, 4..5)
  data.cell(3, 2).isDestructible = false;
  LEVEL_FIELD field;
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner

  EXPECT_TRUE(field.is_inside(5, 5));
  EXPECT_FALSE(field.is_inside(6, 0));
  EXPECT_FALSE(field.is_inside(0, -1));
  EXPECT_EQ(field.content_type_at(2, 2), CELL_PIPE);
  EXPECT_EQ(field.content_type_at(3, 2), CELL_OBSTACLE);
  EXPECT_EQ(field.content_type_at(1, 1), CELL_EMPTY);
  // An outside cell reports -1, not CELL_EMPTY.
  EXPECT_EQ(field.content_type_at(-1, 0), -1);
  EXPECT_TRUE(field.is_destructible_at(2, 2));
  EXPECT_FALSE(field.is_destructible_at(3, 2));
  EXPECT_FALSE(field.is_destructible_at(1, 1)); // empty
  EXPECT_TRUE(field.is_plain_pipe_at(2, 2));
  EXPECT_FALSE(field.is_plain_pipe_at(4, 4));
  EXPECT_TRUE(field.is_equipment_at(5, 4));
  EXPECT_FALSE(field.is_equipment_at(0, 4));
  EXPECT_TRUE(field.equipment_on_side(3, 4, SIDE_RIGHT));
  EXPECT_FALSE(field.equipment_on_side(3, 4, SIDE_UP));

  // Leaks: only into empty cells of the grid.
  EXPECT_TRUE(field.leaks_on_side(2, 2, SIDE_LEFT));
  EXPECT_FALSE(field.leaks_on_side(2, 2, SIDE_RIGHT)); // obstacle
  EXPECT_FALSE(field.leaks_on_side(2, 2, SIDE_UP));    // closed
  // Rows grow downwards: up from row 0 leaves the grid, down from it reaches the empty (0, 1).
  EXPECT_FALSE(field.leaks_on_side(0, 0, SIDE_UP));    // edge
  EXPECT_FALSE(field.leaks_on_side(0, 0, SIDE_LEFT));
  EXPECT_TRUE(field.leaks_on_side(0, 0, SIDE_DOWN));
  EXPECT_FALSE(field.leaks_on_side(4, 4, SIDE_UP)); // special pipes never
  EXPECT_FALSE(field.leaks_on_side(1, 1, SIDE_UP)); // no pipe

  // Equipment opens towards every side, types 13 and 14 towards none.
  for (int32_t side = 0; side < 4; ++side) {
    // The neighbour of beside on the given side is (4, 4) itself, so each check asks whether the
    // equipment opens back towards beside; the block's other parts are skipped.
    const VEX::XS_POINT beside = neighbour_cell(4, 4, opposite_side(side));
    if (!field.is_equipment_at(beside.x, beside.y)) {
      EXPECT_TRUE(field.neighbour_opens_towards(beside.x, beside.y, side));
    }
  }
  for (int32_t angle = 0; angle < 360; angle += 90) {
    // The special block is checked at every rotation: none opens down into (0, 3).
    data.cell(0, 4).pipeAngle = angle;
    EXPECT_FALSE(field.neighbour_opens_towards(0, 3, SIDE_DOWN));
  }
  // The query looks at the neighbour on the given side: right of (1, 2) is the straight, which
  // opens left back towards it.
  EXPECT_TRUE(field.neighbour_opens_towards(1, 2, SIDE_RIGHT));
  EXPECT_FALSE(field.neighbour_opens_towards(2, 1, SIDE_DOWN));
  EXPECT_FALSE(field.neighbour_opens_towards(2, 2, SIDE_RIGHT)); // obstacle
  // A side outside 0 to 3 never opens.
  EXPECT_FALSE(field.neighbour_opens_towards(1, 2, 4));

  const VEX::XS_VECTOR2 own = field.part0_cell(2, 2);
  EXPECT_EQ(own.x, 2.0f);
  // Any part of a block answers with its anchor cell, here the cell passed to put_block.
  const VEX::XS_VECTOR2 block = field.part0_cell(5, 4);
  EXPECT_EQ(block.x, 4.0f);
  EXPECT_EQ(block.y, 5.0f);
  EXPECT_FALSE(is_cell(field.part0_cell(1, 1)));
  EXPECT_FALSE(is_cell(field.part0_cell(9, 9)));
}

TEST(LevelField, OpenConnectionsNumberTheFrontierInScanOrder) {
  TEST_HOST host;
  LEVEL_DATA data = test::make_level(5, 4);
  test::put_pipe(data, 1, 1, 3);              // cross
  test::put_pipe(data, 3, 1, 1);              // end piece, opens left
  test::put_block(data, 3, 3, CELL_PIPE, 15); // equipment (3..4, 2..3)
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner

  // Column-major: (1, 0) up of the cross, (0, 1) left, (1, 2) below, (2, 1)
  // between cross and end piece, opened from both sides.
  const struct {
    int32_t x, y;
    // Sides are up, right, down, left and mark where an opening pipe lies: (0, 1) has the cross on
    // its right, (2, 1) has pipes on both its left and its right.
    bool sides[4];
  } want[] = {{0, 1, {false, true, false, false}},
              {1, 0, {false, false, true, false}},
              {1, 2, {true, false, false, false}},
              {2, 1, {false, true, false, true}}};
  ASSERT_EQ(field.open_connection_count(), 4);
  for (int32_t id = 1; id <= 4; ++id) {
    const auto &w = want[id - 1];
    EXPECT_EQ(field.open_connection_cell(id), VEX::XS_POINT(w.x, w.y));
    EXPECT_EQ(field.open_connection_at(w.x, w.y), id);
    EXPECT_FALSE(field.open_connection_flag(id));
    for (int32_t side = 0; side < 4; ++side)
      EXPECT_EQ(field.open_connections()[size_t(id - 1)].sides[side],
                w.sides[side])
          << id << " side " << side;
  }
  // Equipment joins what comes but opens no frontier of its own.
  EXPECT_EQ(field.open_connection_at(2, 3), 0);
  EXPECT_EQ(field.open_connection_at(3, 0), 0);
  EXPECT_EQ(field.open_connection_at(-1, 1), 0);
  // Ids run from 1 to the count; anything else yields (-1, -1).
  EXPECT_EQ(field.open_connection_cell(5), VEX::XS_POINT(-1, -1));
  EXPECT_EQ(field.open_connection_cell(0), VEX::XS_POINT(-1, -1));
  EXPECT_EQ(field.open_connection_cell(-7), VEX::XS_POINT(-1, -1));
  EXPECT_FALSE(field.open_connection_flag(0));
  // The drawing receives the same list as the field.
  EXPECT_EQ(host.lastView->open_connections().size(), 4u);

  // An obstacle on the shared frontier removes its entry, and the others are renumbered to a count
  // of 3.
  data.cell(2, 1).contentType = CELL_OBSTACLE;
  field.rebuild_open_connections();
  EXPECT_EQ(field.open_connection_count(), 3);
  EXPECT_EQ(field.open_connection_at(2, 1), 0);
  EXPECT_EQ(host.lastView->open_connections().size(), 3u);
}

TEST(LevelField, ToolQueries) {
  LEVEL_DATA data = test::make_level(3, 3);
  LEVEL_FIELD field;
  // Before setup there is no grid, so every cell is outside and there are no connections.
  EXPECT_FALSE(field.is_inside(0, 0)); // no level yet
  EXPECT_EQ(field.open_connection_count(), 0);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  // No piece has been placed yet, so each slot answers -1.
  EXPECT_EQ(field.last_placed_cell(0).x, -1.0f);
  EXPECT_EQ(field.last_placed_cell(2).y, -1.0f);
  EXPECT_FALSE(field.is_debug_grid_shown());
  field.toggle_debug_grid();
  EXPECT_TRUE(field.is_debug_grid_shown());

  // With no special cells the condition holds at once.
  EXPECT_TRUE(field.all_special_pipes_placed());
  FIELD_CELL &coin = data.cell(1, 1);
  coin.isSpecial = true;
  coin.targetPipeType = 4;
  coin.targetPipeAngle = 90;
  EXPECT_FALSE(field.all_special_pipes_placed()); // still empty
  test::put_pipe(data, 1, 1, 4, 180);
  // The type matches but 180 is not the target angle.
  EXPECT_FALSE(field.all_special_pipes_placed());
  coin.pipeAngle = 90;
  EXPECT_TRUE(field.all_special_pipes_placed());
}

TEST(LevelField, ToolSearchesLookUpwardsFromTheirScreenPoints) {
  TEST_HOST host;
  LEVEL_DATA data = test::make_level(20, 20);
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  const LEVEL_FIELD::BOUNDS bounds = field.bounds();
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, 20);
  EXPECT_EQ(bounds.bottom, 20);

  // Coins: from cell (4, 11) under (212, 550), columns 4 to 16.
  EXPECT_EQ(field.find_special_cell_near_screen(), VEX::XS_POINT(0, 0));
  for (const VEX::XS_POINT coin :
       {VEX::XS_POINT(3, 5), VEX::XS_POINT(10, 12), VEX::XS_POINT(17, 8),
        VEX::XS_POINT(5, 7), VEX::XS_POINT(16, 9)})
    data.cell(coin.x, coin.y).isSpecial = true;
  // The search walks rows upward from 11 within columns 4 to 16: (10, 12) lies below the start
  // row, (3, 5) and (17, 8) lie outside the columns, and row 9 is reached before row 7.
  EXPECT_EQ(field.find_special_cell_near_screen(), VEX::XS_POINT(16, 9));
  data.cell(16, 9).isSpecial = false;
  EXPECT_EQ(field.find_special_cell_near_screen(), VEX::XS_POINT(5, 7));

  // Obstacles one hit removes: from cell (10, 10) under (512, 520), columns
  // 10 to 14.
  test::put_obstacle(data, 11, 10, 1); // takes three hits
  test::put_obstacle(data, 12, 9, 3);
  data.cell(12, 9).isDestructible = false;
  test::put_obstacle(data, 15, 9, 7); // beyond the last column
  // None of the three qualifies, so the result falls back to (0, 0).
  EXPECT_EQ(field.find_destructible_obstacle(), VEX::XS_POINT(0, 0));
  test::put_obstacle(data, 14, 8, 7);
  EXPECT_EQ(field.find_destructible_obstacle(), VEX::XS_POINT(14, 8));

  // Far down the field the search starts at the bottom row.
  field.set_origin(0.0f, -5000.0f);
  EXPECT_EQ(field.find_destructible_obstacle(), VEX::XS_POINT(14, 8));
}

TEST(LevelField, DestroyingACellFadesTheWholeContentWithAnExplosion) {
  TEST_HOST host;
  LEVEL_DATA data = test::make_level(5, 5);
  test::put_block(data, 1, 3, CELL_OBSTACLE, 4, 90); // (1..2, 3..4)
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.set_origin(100.0f, 10.0f);

  // Neither call may create an effect.
  field.start_destroying_cell(0, 0); // empty
  field.start_destroying_cell(7, 7); // outside
  EXPECT_TRUE(host.effects.empty());

  // Hitting any part of the 2x2 obstacle marks all four parts for fading.
  field.start_destroying_cell(2, 4);
  int32_t fading = 0;
  for (int32_t x = 0; x < 5; ++x) {
    for (int32_t y = 0; y < 5; ++y) {
      if (!data.cell(x, y).beingDestroyed)
        continue;
      ++fading;
      EXPECT_EQ(data.cell(x, y).contentType, CELL_OBSTACLE);
      EXPECT_EQ(data.cell(x, y).fadeAlpha, 255.0f);
    }
  }
  EXPECT_EQ(fading, 4);
  ASSERT_EQ(host.effects.size(), 1u);
  EXPECT_EQ(host.effects[0].kind, EFFECT_EXPLOSION);
  // One explosion at the centre of the cell hit: 100 + 2 * 50 + 25 across and 10 + 4 * 50 + 25
  // down.
  EXPECT_EQ(host.effects[0].x, 100.0f + 125.0f);
  EXPECT_EQ(host.effects[0].y, 10.0f + 225.0f);
}

} // namespace
} // namespace game
