// The renderer's timers, geometry, visible window and side layout; no
// pictures are needed (no resource manager: every sprite is empty).
#include <gtest/gtest.h>

#include <string>

#include "game/field/game_random.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game_field/field_builder.hpp"
#include "game_field/test_field_host.hpp"

namespace game {
namespace {

struct FieldRenderer : testing::Test {
  // Each call builds a new level and renderer, so a test can change host settings first and then
  // rebuild; the renderer is given &data, which level_data later returns, so data must stay alive
  // as long as the renderer does.
  void set_up(int32_t width = 15, int32_t height = 10) {
    data = test::make_level(width, height);
    renderer = std::make_unique<FIELD_RENDERER>(host);
    renderer->setup(&data);
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  std::unique_ptr<FIELD_RENDERER> renderer;
};

TEST_F(FieldRenderer, FirstTimerCallOnlyRecordsAndMinusOneDoesNothing) {
  host.config["bottomOpenConnectionGlowAnimationFrameTimeRender"] = 0.1f;
  host.config["coinAnimationFrameTime"] = 0.1f;
  host.config["coinAnimationDelay"] = 1.0f;
  host.config["equipmentAnimationFrameTime"] = 0.5f;
  set_up();
  // A time of -1 is ignored both before and after the first real time: it neither records a start
  // nor moves a frame, so 1000 becomes the reference.
  renderer->update_timers(-1);
  renderer->update_timers(1000);
  EXPECT_EQ(renderer->glow_frame(), 1);
  EXPECT_EQ(renderer->coin_frame(), 1);
  EXPECT_FALSE(renderer->equipment_step());
  renderer->update_timers(-1);
  // 1099 is 99 ms after 1000, short of the 0.1 s glow and coin frame time, so both stay on frame
  // 1; 1100 reaches the frame time.
  renderer->update_timers(1099);
  EXPECT_EQ(renderer->glow_frame(), 1);
  renderer->update_timers(1100);
  EXPECT_EQ(renderer->glow_frame(), 2);
  EXPECT_EQ(renderer->coin_frame(), 2);
  EXPECT_FALSE(renderer->equipment_step());
  renderer->update_timers(1500); // 500 ms after the first call
  EXPECT_TRUE(renderer->equipment_step());
  renderer->draw(-1, -1);
  EXPECT_FALSE(renderer->equipment_step()); // a draw clears it
}

TEST_F(FieldRenderer, WaterStepsAfter62AndAHalfMilliseconds) {
  set_up();
  // Water steps every 62.5 ms: 1062 is 62 ms after 1000 and keeps frame 1, while 1063 passes the
  // threshold.
  renderer->step_water_frame(1000); // records
  renderer->step_water_frame(-1);
  renderer->step_water_frame(1062);
  EXPECT_EQ(renderer->water_frame(), 1);
  renderer->step_water_frame(1063);
  EXPECT_EQ(renderer->water_frame(), 2);
  // Fifteen more calls 63 ms apart each advance one frame: fourteen take frame 2 to 16 and the
  // fifteenth wraps to 1.
  for (int32_t i = 1; i <= 15; ++i)
    renderer->step_water_frame(1063 + 63 * i);
  EXPECT_EQ(renderer->water_frame(), 1); // 16 wraps to 1
}

TEST_F(FieldRenderer, CoinFrameFourWaitsForTheDelay) {
  host.config["coinAnimationFrameTime"] = 0.1f;
  host.config["coinAnimationDelay"] = 1.0f;
  set_up();
  renderer->update_timers(0);
  for (int32_t t = 100; t <= 300; t += 100)
    renderer->update_timers(t);
  EXPECT_EQ(renderer->coin_frame(), 4);
  // Frame 4 holds for coinAnimationDelay, counted from 300: 1299 is 1 ms short of the 1 s and 1300
  // wraps to frame 1; 1400 is then only 100 ms on, short of the new 0.2 s.
  renderer->update_timers(1299);
  EXPECT_EQ(renderer->coin_frame(), 4);
  renderer->update_timers(1300);
  EXPECT_EQ(renderer->coin_frame(), 1);
  host.config["coinAnimationFrameTime"] = 0.2f; // read at every call
  renderer->update_timers(1400);
  EXPECT_EQ(renderer->coin_frame(), 1);
}

TEST_F(FieldRenderer, MissingKeysAdvanceOnEveryUpdate) {
  set_up();
  // With no frame-time keys the equipment step is set even by the first call, which for glow and
  // coin only records.
  renderer->update_timers(5);
  EXPECT_TRUE(renderer->equipment_step()); // no equipment frame time
  // Each later call advances glow and coin although no time passes; glow has three frames, so the
  // fourth call wraps it to 1.
  renderer->update_timers(5);
  renderer->update_timers(5);
  EXPECT_EQ(renderer->glow_frame(), 3);
  EXPECT_EQ(renderer->coin_frame(), 3);
  renderer->update_timers(5);
  EXPECT_EQ(renderer->glow_frame(), 1);
}

TEST_F(FieldRenderer, ObstacleColumnsBesideTheGrid) {
  for (int32_t kind = 0; kind <= 3; ++kind) {
    set_up(6, 4);
    data.scrollingType = kind;
    test::put_obstacle(data, 2, 1);
    EXPECT_FALSE(renderer->is_obstacle_at(-2, 1)) << kind;
    // The column just left of the grid counts as wall only for scrolling types 0 and 2; the column
    // just right of it counts for every type and any row, even row 40 on a 4-row grid.
    EXPECT_EQ(renderer->is_obstacle_at(-1, 1), kind == 0 || kind == 2) << kind;
    EXPECT_TRUE(renderer->is_obstacle_at(6, 1)) << kind;
    EXPECT_TRUE(renderer->is_obstacle_at(6, 40)) << kind;
    EXPECT_FALSE(renderer->is_obstacle_at(2, 4)) << kind; // below the grid
    EXPECT_TRUE(renderer->is_obstacle_at(2, 1)) << kind;
    EXPECT_FALSE(renderer->is_obstacle_at(3, 1)) << kind;
  }
}

TEST_F(FieldRenderer, VisibleWindowCentresTheField) {
  // The start is half of the space the screen leaves beside the field's 50 px columns: (1024 - 15
  // * 50) / 2 = 137 and (1366 - 750) / 2 = 308; a 1500 px field, wider than the screen, gives 0.
  const struct {
    int32_t width, screen, start;
  } cases[] = {{15, 1024, 137}, {15, 1366, 308}, {30, 1024, 0}};
  for (const auto &c : cases) {
    host.screenWidth = c.screen;
    set_up(c.width, 4);
    EXPECT_EQ(renderer->visible_start(), c.start) << c.width << " " << c.screen;
  }
  host.screenWidth = 1024;
  set_up(15, 4);
  // The start computed at setup stays until update_visible_window reads the new screen width.
  host.screenWidth = 1366;
  renderer->update_visible_window();
  EXPECT_EQ(renderer->visible_start(), 308);
}

TEST_F(FieldRenderer, CellGeometry) {
  set_up();
  // Cells are 50 px: (2, 3) has its corner at (100 + 2 * 50, 40 + 3 * 50) = (200, 190), and column
  // -1 still maps, to a centre at x 75.
  renderer->set_origin(100.0f, 40.0f);
  EXPECT_EQ(renderer->cell_corner(2, 3), VEX::XS_VECTOR2(200.0f, 190.0f));
  EXPECT_EQ(renderer->cell_centre(-1, 0), VEX::XS_VECTOR2(75.0f, 65.0f));
  const VEX::XS_VECTOR2 centre(225.0f, 215.0f); // of (2, 3)
  // Mode 1 puts angle 0 on the top edge and mode 2 puts it on the right edge, each turning
  // clockwise by 90; mode 3, 45 and 360 give the centre itself.
  const struct {
    int32_t mode, angle;
    float dx, dy;
  } edges[] = {{1, 0, 0, -25},   {1, 90, 25, 0},   {1, 180, 0, 25},
               {1, 270, -25, 0}, {2, 0, 25, 0},    {2, 90, 0, 25},
               {2, 180, -25, 0}, {2, 270, 0, -25}, {2, 45, 0, 0},
               {3, 0, 0, 0},     {2, 360, 0, 0}};
  for (const auto &e : edges)
    EXPECT_EQ(renderer->cell_edge_point(2, 3, e.mode, e.angle),
              VEX::XS_VECTOR2(centre.x + e.dx, centre.y + e.dy))
        << e.mode << " " << e.angle;
  // The point sits 25 px off the centre on both axes, at the corner the angle picks: 0 gives up
  // and right, and each further 90 turns it clockwise; 45 gives the centre.
  const struct {
    int32_t angle;
    float dx, dy;
  } blocks[] = {
      {0, 25, -25}, {90, 25, 25}, {180, -25, 25}, {270, -25, -25}, {45, 0, 0}};
  for (const auto &b : blocks)
    EXPECT_EQ(renderer->four_cell_centre(2, 3, b.angle),
              VEX::XS_VECTOR2(centre.x + b.dx, centre.y + b.dy))
        << b.angle;
}

// Blocks never start in row 0 or an area's last column, never cross from
// one area into the other and never overlap; every code is known.
TEST_F(FieldRenderer, SideLayoutInvariantsOverManySeeds) {
  int32_t blocks = 0, singles = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    // Seeding before set_up fixes the roll, since the side layout is made when the renderer is set
    // up.
    game_random().seed(seed);
    set_up(8, 12);
    // An 8-wide field gives 2; the layout then holds 4 * s columns in two areas of 2 * s each.
    const int32_t s = renderer->side_blocks();
    ASSERT_EQ(s, 2);
    const auto &layout = renderer->side_layout();
    ASSERT_EQ(layout.size(), size_t(4 * s));
    for (int32_t c = 0; c < 4 * s; ++c) {
      ASSERT_EQ(layout.at(c).size(), size_t(12));
      const bool lastOfArea = c == 2 * s - 1 || c == 4 * s - 1;
      const bool firstOfArea = c == 0 || c == 2 * s;
      for (int32_t r = 0; r < 12; ++r) {
        const int32_t code = layout.at(c).at(r);
        ASSERT_TRUE(code == 0 || (code >= 1 && code <= 4) || code == 10)
            << code;
        EXPECT_FALSE(r == 0 && (code == 1 || code == 4)) << seed;
        EXPECT_FALSE(lastOfArea && (code == 1 || code == 2))
            << seed << " " << c;
        EXPECT_FALSE(firstOfArea && (code == 3 || code == 4))
            << seed << " " << c;
        // Code 1 is a 2 x 2 block's lower-left cell, with 2 above it, 3 above and to the right,
        // and 4 to its right; the row-0 and last-column rules keep the r - 1 and c + 1 reads in
        // range.
        if (code == 1) {
          ++blocks;
          EXPECT_EQ(layout.at(c).at(r - 1), 2);
          EXPECT_EQ(layout.at(c + 1).at(r - 1), 3);
          EXPECT_EQ(layout.at(c + 1).at(r), 4);
        }
        singles += code == 10;
        // Only block origins (1) and singles (10) may carry an angle; every other cell keeps 0.
        if (code != 1 && code != 10) {
          EXPECT_EQ(renderer->side_angles().at(c).at(r), 0);
        }
      }
    }
  }
  EXPECT_GT(blocks, 100);
  EXPECT_GT(singles, 100);
}

TEST_F(FieldRenderer, ResetKeepsTheLevelAndRollsAgain) {
  host.config["coinAnimationFrameTime"] = 0.1f;
  set_up(6, 20);
  renderer->set_water_visible(true);
  renderer->update_timers(0);
  renderer->update_timers(100);
  renderer->step_water_frame(0);
  renderer->step_water_frame(100);
  const auto before = renderer->side_layout();
  // The width is changed before reset so the recomputed window shows: half of 1366 less half of 6
  // * 50.
  host.screenWidth = 1366;
  renderer->reset();
  EXPECT_FALSE(renderer->is_water_visible());
  EXPECT_EQ(renderer->coin_frame(), 1);
  EXPECT_EQ(renderer->water_frame(), 1);
  EXPECT_EQ(renderer->visible_start(), 683 - 150);
  EXPECT_EQ(renderer->level_data(), &data);
  EXPECT_TRUE(renderer->drawPipes);
  EXPECT_NE(renderer->side_layout(), before); // 6 x 20 cells rolled anew
  renderer->update_timers(200); // the first call after a reset records
  EXPECT_EQ(renderer->coin_frame(), 1);
}

} // namespace
} // namespace game
