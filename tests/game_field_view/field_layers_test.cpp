// The ground and pipe layers as they reach the device: which sprites, where,
// turned how far and how opaque, in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;
using field_view_test::ids_of;
using IDS = std::vector<std::string>;

const std::string PIPE = "main_elements_pipes_pipe";
const std::string MARK = "main_elements_open_connection";
const std::string GLOW1 = "main_elements_open_connection_glow1";
const std::string WALL = "main_elements_obstacles_";

OPEN_CONNECTION connection(int32_t x, int32_t y,
                           std::initializer_list<int32_t> sides = {0}) {
  OPEN_CONNECTION c;
  c.x = x;
  c.y = y;
  for (const int32_t side : sides)
    c.sides[side] = true;
  return c;
}

// A 15 x 12 field at the origin (100, 50) of a 1024 screen, so the visible
// window starts at 137; the tiles are switched off unless a test wants them.
struct FieldLayers : field_view_test::FIELD_VIEW_FIXTURE {
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    mount();
    data = test::make_level(15, 12);
  }
  void start() {
    renderer_ = std::make_unique<FIELD_RENDERER>(host);
    renderer_->setup(&data);
    renderer_->load_sprites();
    renderer_->set_origin(100.0f, 50.0f);
    renderer_->drawTiles = false;
  }
  // The ground and pipe layers only: the wall pieces have suites of their
  // own.
  std::vector<DRAWN_SPRITE> frame(int32_t selX = -1, int32_t selY = -1) {
    renderer_->draw(selX, selY);
    std::vector<DRAWN_SPRITE> drawn = sprites();
    drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                               [](const DRAWN_SPRITE &s) {
                                 return s.id.rfind(WALL, 0) == 0;
                               }),
                drawn.end());
    return drawn;
  }

  std::unique_ptr<FIELD_RENDERER> renderer_;
};

TEST_F(FieldLayers, TwoCellPipeIsDrawnOnceAndTintedFromPartZero) {
  test::put_two_cell_pipe(data, 3, 4, 6, 0); // (3, 4) and (4, 4)
  start();
  const struct {
    int32_t x, y, alpha;
  } hovers[] = {{-1, -1, 255}, {4, 4, 255}, {3, 4, 150}};
  for (const auto &h : hovers) {
    renderer_->set_hovered_cell(h.x, h.y);
    const std::vector<DRAWN_SPRITE> drawn = frame();
    ASSERT_EQ(ids_of(drawn), (IDS{PIPE + "6", PIPE + "6_frame"}));
    for (const DRAWN_SPRITE &s : drawn) {
      EXPECT_FLOAT_EQ(s.x, 100.0f + 200.0f);
      EXPECT_FLOAT_EQ(s.y, 50.0f + 225.0f);
      EXPECT_FLOAT_EQ(s.width, 100.0f);
      EXPECT_EQ(s.alpha, h.alpha) << h.x << " " << h.y;
    }
  }
}

TEST_F(FieldLayers, PipesTurnByTheirAngle) {
  test::put_pipe(data, 1, 1, 5, 90);
  test::put_two_cell_pipe(data, 5, 5, 7, 180); // part 1 left of part 0
  start();
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(ids_of(drawn),
            (IDS{PIPE + "5", PIPE + "7", PIPE + "5_frame", PIPE + "7_frame"}));
  EXPECT_FLOAT_EQ(drawn[0].angle, 90.0f);
  EXPECT_FLOAT_EQ(drawn[0].x, 175.0f);
  EXPECT_FLOAT_EQ(drawn[1].angle, 180.0f);
  EXPECT_FLOAT_EQ(drawn[1].x, 100.0f + 250.0f); // the left edge of (5, 5)
  EXPECT_FLOAT_EQ(drawn[1].y, 50.0f + 275.0f);
}

TEST_F(FieldLayers, MarksPointToEverySideThatOpensIntoTheCell) {
  data.scrollingType = 0;
  start();
  renderer_->set_open_connections({connection(0, 7, {SIDE_DOWN, SIDE_LEFT}),
                                   connection(5, 9),
                                   connection(6, 9, {SIDE_RIGHT})});
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(ids_of(drawn), (IDS{MARK, MARK, GLOW1, GLOW1}));
  EXPECT_FLOAT_EQ(drawn[0].angle, 180.0f);
  EXPECT_FLOAT_EQ(drawn[1].angle, 270.0f);
  EXPECT_FLOAT_EQ(drawn[0].x, 125.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 50.0f + 375.0f);
  EXPECT_FLOAT_EQ(drawn[2].angle, 0.0f);
  EXPECT_FLOAT_EQ(drawn[3].angle, 90.0f);
}

// Beside a pump the marks are plain, even on the row the glow leads on,
// and they do not move the leading line: on a level climbed from the
// bottom a pump's lowest free side is its back, towards the start.
TEST_F(FieldLayers, PumpMarksAreNeverLit) {
  data.scrollingType = 0;
  start();
  renderer_->set_open_connections({connection(5, 2)});
  renderer_->set_pump_marks(
      {connection(3, 9, {SIDE_UP}), connection(5, 2, {SIDE_LEFT})});
  EXPECT_EQ(renderer_->leading_open_connection(), std::make_pair(-1, 2));
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(ids_of(drawn), (IDS{GLOW1, MARK, MARK}));
  EXPECT_FLOAT_EQ(drawn[1].y, 50.0f + 475.0f);
  EXPECT_FLOAT_EQ(drawn[2].angle, 270.0f);
}

TEST_F(FieldLayers, LeadingLineFollowsTheScroll) {
  start();
  const OPEN_CONNECTION_MAP map = {connection(2, 3), connection(2, 8),
                                   connection(5, 1)};
  renderer_->set_open_connections(map);
  const struct {
    int32_t kind, x, y;
    IDS ids;
  } cases[] = {{0, -1, 8, {MARK, GLOW1, MARK}},
               {1, 2, -1, {GLOW1, GLOW1, MARK}},
               {2, -1, 1, {MARK, MARK, GLOW1}},
               {3, 5, -1, {MARK, MARK, GLOW1}},
               {4, -1, -1, {MARK, MARK, MARK}}};
  for (const auto &c : cases) {
    data.scrollingType = c.kind;
    EXPECT_EQ(renderer_->leading_open_connection(), std::make_pair(c.x, c.y))
        << c.kind;
    EXPECT_EQ(ids_of(frame()), c.ids) << c.kind;
  }
  renderer_->set_open_connections(OPEN_CONNECTION_MAP());
  EXPECT_EQ(renderer_->leading_open_connection(), std::make_pair(-1, -1));
  EXPECT_TRUE(frame().empty());
}

TEST_F(FieldLayers, ThirdRowSelection) {
  start();
  renderer_->set_open_connections({connection(1, 9), connection(4, 5),
                                   connection(2, 9), connection(3, 7),
                                   connection(7, 5), connection(0, 2)});
  EXPECT_EQ(renderer_->third_open_connection_row(), std::make_pair(4, 5));
  data.scrollingType = 1;
  EXPECT_EQ(renderer_->third_open_connection_row(), std::make_pair(-1, -1));
}

TEST_F(FieldLayers, ActiveEquipmentStepsOncePerEquipmentStep) {
  test::put_block(data, 2, 6, CELL_PIPE, 17);
  start();
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "17"})); // not active
  renderer_->update_timers(10);                   // no frame time: a step
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "17"}));
  data.cell(2, 6).equipmentActive = true;
  IDS seen;
  for (int32_t t = 20; t <= 50; t += 10) {
    renderer_->update_timers(t);
    seen.push_back(ids_of(frame()).at(0));
  }
  EXPECT_EQ(seen, (IDS{PIPE + "17_active1", PIPE + "17_active2",
                       PIPE + "17_active3", PIPE + "17"}));
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "17"})); // the draw cleared it
  renderer_->update_timers(60);
  renderer_->drawPipes = false;
  EXPECT_TRUE(frame().empty());
  EXPECT_FALSE(renderer_->equipment_step()); // cleared all the same
  EXPECT_EQ(data.cell(2, 6).active_frame(), 0);
}

TEST_F(FieldLayers, SpecialPipeSitsOnItsBlockCentreWithoutTint) {
  test::put_block(data, 2, 6, CELL_PIPE, 15, 90);
  start();
  renderer_->set_hovered_cell(2, 6);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(ids_of(drawn), (IDS{PIPE + "15"}));
  EXPECT_FLOAT_EQ(drawn[0].x, 100.0f + 150.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 50.0f + 350.0f);
  EXPECT_FLOAT_EQ(drawn[0].angle, 90.0f);
  EXPECT_EQ(drawn[0].alpha, 255);
}

TEST_F(FieldLayers, CoinsShowOnEmptySpecialCellsOnly) {
  data.cell(1, 1).isSpecial = true;
  test::put_pipe(data, 2, 1, 2).isSpecial = true;
  host.config["coinAnimationFrameTime"] = 0.1f;
  start();
  renderer_->update_timers(0);
  renderer_->update_timers(100);
  EXPECT_EQ(ids_of(frame()),
            (IDS{"main_elements_coin2", PIPE + "2", PIPE + "2_frame"}));
}

TEST_F(FieldLayers, DecorTurnsByWholeDegrees) {
  host.config["tile_level1"] = 2.0f; // decor group 2
  data.decor[1] = {3, 2, 2, 4.0f, -6.0f, 89.9f};
  data.decor[2] = {19, 2, 2, 0.0f, 0.0f, 0.0f}; // no such decor: nothing
  data.decor[3] = {0, 2, 2, 0.0f, 0.0f, 0.0f};
  data.decor[4] = {18, 0, 0, 0.0f, 0.0f, 0.0f};
  start();
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(ids_of(drawn),
            (IDS{"main_elements_decor_2_3", "main_elements_decor_2_18"}));
  EXPECT_FLOAT_EQ(drawn[0].x, 100.0f + 125.0f + 4.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 50.0f + 125.0f - 6.0f);
  EXPECT_NEAR(drawn[0].angle, 89.0f, 0.01f);
}

// The 100 px tiles start four cells left of and above the grid and run on
// to the screen's right edge (1024): 13 columns from x -100 to 1100, the
// grid's 11 rows being enough down the screen.
TEST_F(FieldLayers, TilesStartFourCellsOutsideAndReachTheScreensEdge) {
  start();
  renderer_->drawTiles = true;
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_EQ(drawn.size(), size_t(13 * (20 / 2 + 1)));
  EXPECT_FLOAT_EQ(drawn[0].x, 100.0f - 200.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 50.0f - 200.0f);
  EXPECT_FLOAT_EQ(drawn[1].x, 100.0f - 100.0f); // rows, then columns
  EXPECT_FLOAT_EQ(drawn[12].x, 100.0f - 200.0f + 1200.0f);
  EXPECT_FLOAT_EQ(drawn[13].y, 50.0f - 100.0f);
}

// A grid far right of the screen's left edge: the tiles start further out,
// repeating the laid-out ones, so the ground reaches x 0.
TEST_F(FieldLayers, TilesReachTheScreensLeftEdgeBeforeANarrowGrid) {
  start();
  renderer_->drawTiles = true;
  renderer_->set_origin(600.0f, 50.0f);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  ASSERT_FALSE(drawn.empty());
  float leftmost = drawn[0].x;
  for (const DRAWN_SPRITE &tile : drawn)
    leftmost = std::min(leftmost, tile.x - tile.width / 2.0f);
  EXPECT_LE(leftmost, 0.0f);
}

// The body layer reaches 100 px left of the visible window, the rims 50;
// both end 1416 px right of it and keep to -50..850 down the screen.
TEST_F(FieldLayers, CullBounds) {
  test::put_pipe(data, 0, 0, 1);
  start();
  const struct {
    float centreX, centreY;
    size_t drawn;
  } cases[] = {{36.0f, 100.0f, 0},  {37.0f, 100.0f, 1},   {86.0f, 100.0f, 1},
               {87.0f, 100.0f, 2},  {1553.0f, 100.0f, 2}, {1554.0f, 100.0f, 0},
               {300.0f, -50.0f, 2}, {300.0f, -51.0f, 0},  {300.0f, 850.0f, 2},
               {300.0f, 851.0f, 0}};
  for (const auto &c : cases) {
    renderer_->set_origin(c.centreX - 25.0f, c.centreY - 25.0f);
    EXPECT_EQ(frame().size(), c.drawn) << c.centreX << " " << c.centreY;
  }
}

TEST_F(FieldLayers, SpecialPipeCulledByItsPartZero) {
  test::put_block(data, 0, 1, CELL_PIPE, 13); // part 0 at (0, 1)
  start();
  renderer_->set_origin(137.0f - 100.0f - 25.0f - 1.0f, 50.0f);
  EXPECT_TRUE(frame().empty());
  renderer_->set_origin(137.0f - 100.0f - 25.0f, 50.0f);
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "13"}));
}

TEST_F(FieldLayers, PipeTypesWithoutSpritesDrawNothing) {
  for (const int32_t type : {0, 18, -3, 1000})
    test::put_pipe(data, 1, 1, type);
  test::put_pipe(data, 3, 3, 18);
  test::put_pipe(data, 4, 4, -2);
  test::put_pipe(data, 5, 5, 3);
  start();
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "3", PIPE + "3_frame"}));
}

TEST_F(FieldLayers, DestructionMarkOnTheSelectedCell) {
  start();
  EXPECT_TRUE(frame(-1, 3).empty());
  EXPECT_TRUE(frame(3, -1).empty());
  const std::vector<DRAWN_SPRITE> drawn = frame(2, 3);
  ASSERT_EQ(ids_of(drawn), (IDS{"graphics/gui destruction.png"}));
  EXPECT_FLOAT_EQ(drawn[0].x, 225.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 225.0f);
  EXPECT_NEAR(drawn[0].width, 60.0f * 0.65f, 1e-4);
}

TEST_F(FieldLayers, NoCellAtTheCornerDrawsNothing) {
  data = LEVEL_DATA();
  data.fieldWidth = 5; // no grid behind the setting
  data.fieldHeight = 5;
  data.decor[1] = {1, 0, 0, 0.0f, 0.0f, 0.0f};
  start();
  renderer_->drawTiles = true;
  renderer_->set_open_connections({connection(1, 1)});
  renderer_->update_timers(10);
  EXPECT_TRUE(frame(1, 1).empty());
  EXPECT_TRUE(renderer_->equipment_step()); // nothing changes
}

// Cells are read through the grid's own size: settings larger than the grid
// draw what the grid holds and nothing beyond.
TEST_F(FieldLayers, SettingsBeyondTheGridReadNothingOutside) {
  data = test::make_level(3, 3);
  test::put_pipe(data, 2, 2, 1);
  data.fieldWidth = 9;
  data.fieldHeight = 9;
  start();
  renderer_->set_origin(300.0f, 50.0f); // inside the window of 9 columns
  EXPECT_EQ(ids_of(frame()), (IDS{PIPE + "1", PIPE + "1_frame"}));
}

} // namespace
} // namespace game
