#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "test_field_host.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace {

using LOG = std::vector<std::string>;

// A 4 x 8 level that scrolls up, starting at (2, 7) fed by the special pipe
// at (0, 7): on a 1024 screen its origins are both (412, 210), so the
// starting cell is centred at (537, 585).
struct LIFE : testing::Test {
  void set_up(int32_t level, int32_t kind = 0) {
    host.level = level;
    host.config["flowingWaterOneCycleTime"] = 2.5f;
    data = test::make_level(4, 8);
    data.scrollingType = kind;
    data.timeFor3Stars = 10;
    data.stepOfWaterFlowingOut = 2.0f;
    test::put_block(data, 0, 7, CELL_PIPE, 13);
    test::put_pipe(data, 2, 7, 5, 0).isStarting = true;
    test::put_pipe(data, 3, 7, 4, 0);
    test::put_pipe(data, 3, 6, 5, 90);
    test::put_pipe(data, 3, 5, 1, 270).isFinal = true;
    field.setup(data);
    view = host.lastView;
    view->log.clear();
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
  test::RECORDING_FIELD_VIEW *view = nullptr;
};

TEST_F(LIFE, DrawsInItsOrder) {
  set_up(10); // a pack level with a stripe, close-up offset 80
  field.toggle_debug_grid();
  field.draw(2500.0f, 3.0f, 4.0f); // half of the three-star time
  EXPECT_EQ(view->log, (LOG{"field 3 4", "debug grid", "animation at 600",
                            "gutter 537 585 0", "pump water 512 580 0 0.5 30",
                            "stripe 512 170", "background 512 -70"}));

  set_up(7); // no pack, no debug grid
  field.draw(0.0f, 1.0f, 1.0f);
  EXPECT_EQ(view->log, (LOG{"field 1 1", "animation at 600", "gutter 537 585 0",
                            "pump water 512 610 0 0 0"}));
}

TEST_F(LIFE, PumpFillsUpToTheThreeStarTime) {
  const struct {
    int32_t kind;
    float ms;
    const char *water;
  } cases[] = {
      {0, 5000.0f, "pump water 512 550 0 1 60"}, // exactly the three-star time
      {0, 90000.0f, "pump water 512 550 0 1 60"},
      {1, 1000.0f, "pump water 112 475 1.5708 0.2 12"}, // turned, grows right
  };
  for (const auto &c : cases) {
    set_up(7, c.kind);
    field.draw(c.ms, 0.0f, 0.0f);
    ASSERT_EQ(view->log.size(), size_t(4));
    EXPECT_EQ(view->log[3], c.water) << c.kind << " " << c.ms;
  }
  set_up(7);
  data.timeFor3Stars = 0; // no three-star time: no division by zero
  field.draw(1.0f, 0.0f, 0.0f);
  EXPECT_EQ(view->log[3], "pump water 512 550 0 1 60");
}

// Each pack's own background; one the data lacks is told by name. The
// first pack's stands in for it, but not at a world's end (packs 3, 6 and
// 9), whose background reaches into the grid's top row: there the level goes
// on without one.
TEST_F(LIFE, PackPicturesAndCloseUpOffsets) {
  const struct {
    int32_t level;
    bool ownFile;
    int32_t offset;
    const char *background;
    bool stripe;
    const char *told;
  } cases[] = {
      {10, true, 80, "graphics/main/backs back2.png", true, nullptr},
      {10, false, 80, "graphics/main/backs back1.png", true,
       "graphics/main/backs back2.png"},
      {15, true, -40, "graphics/main/backs back3.png", false, nullptr},
      {15, false, -40, "", false, "graphics/main/backs back3.png"},
      {30, true, -20, "graphics/main/backs back6.png", false, nullptr},
      {30, false, -20, "", false, "graphics/main/backs back6.png"},
      {45, false, -40, "", false, "graphics/main/backs back9.png"},
      {12, true, 80, "", false, nullptr},
      {12, false, 80, "", false, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.level) +
                 (c.ownFile ? " with its own background" : " without it"));
    host.dataFiles.clear();
    if (c.ownFile)
      host.dataFiles.push_back("graphics/main/backs/back" +
                               std::to_string(c.level / 5) + ".png");
    host.told.clear();
    set_up(c.level);
    EXPECT_EQ(field.close_up_offset(), c.offset);
    EXPECT_EQ(view->packBackground, c.background);
    EXPECT_EQ(view->packStripe, c.stripe);
    EXPECT_EQ(host.told, c.told ? LOG{c.told} : LOG{});
  }
}

TEST_F(LIFE, UpdatesInItsOrderAndOpensTheCloseUp) {
  set_up(10);
  field.update(16.0f);
  EXPECT_EQ(view->log, (LOG{"timers 16", "animation 16"}));
  host.won = true;
  field.start_water();
  view->log.clear();
  field.update(16.0f);
  EXPECT_EQ(view->log, (LOG{"water frame 16", "timers 16", "animation 16"}));
  // The water fills the pipes, then the grid goes 848 pixels down.
  const float closeUp = field.end_origin().y + 80.0f + 768.0f;
  int32_t frames = 0;
  while (host.closeUps == 0 && frames < 2000) {
    field.update(16.0f);
    ++frames;
  }
  EXPECT_TRUE(field.is_water_finished());
  EXPECT_EQ(host.closeUps, 1);
  EXPECT_EQ(field.origin().y, closeUp);
  EXPECT_EQ(host.finished, 0);
}

// The water sends a pack level's grid a screen's height and its close-up
// offset down, and that scroll's arrival opens the close-up, once, whatever
// the offset; a sideways level's grid has no way down, and its close-up
// opens when its scroll arrives where it stands.
TEST_F(LIFE, EveryPackLevelOpensItsCloseUpOnceTheWaterHasSentTheGridAway) {
  const struct {
    int32_t level, kind;
    float drop; // the grid's way down from the end origin; 0 for none
  } rows[] = {
      {5, 0, 768.0f + 80.0f},  {15, 0, 768.0f - 40.0f}, {30, 0, 768.0f - 20.0f},
      {45, 0, 768.0f - 40.0f}, {20, 2, 768.0f + 80.0f}, {40, 1, 0.0f},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.level);
    set_up(row.level, row.kind);
    field.scroll_to_start(); // the last scroll ran towards the start
    host.closeUps = 0;
    host.won = true;
    field.start_water();
    const VEX::XS_VECTOR2 end = field.end_origin();
    const float y = field.origin().y;
    for (int32_t frames = 0; frames < 2000 && host.closeUps == 0; ++frames)
      field.update(16.0f);
    EXPECT_EQ(host.closeUps, 1);
    EXPECT_EQ(field.origin().y, row.drop > 0.0f ? end.y + row.drop : y);
    for (int32_t frames = 0; frames < 100; ++frames)
      field.update(16.0f);
    EXPECT_EQ(host.closeUps, 1) << "opened again";
    EXPECT_EQ(host.finished, 0);
  }
}

// A pack level restarted while its grid scrolls away for the close-up: the
// close-up is called off with that scroll, and the restarted play's first
// scroll only scrolls.
TEST_F(LIFE, ARestartDuringTheScrollToTheCloseUpCallsTheCloseUpOff) {
  set_up(10, 2);
  field.scroll_to_start(); // the last scroll ran down, as the grid leaves
  host.won = true;
  field.start_water();
  for (int32_t frames = 0; frames < 2000 && !field.is_water_finished();
       ++frames)
    field.update(16.0f);
  ASSERT_TRUE(field.is_water_finished());
  field.update(16.0f);
  ASSERT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET) << "on its way";
  ASSERT_EQ(host.closeUps, 0);

  host.won = false;
  field.restart();
  field.scroll_to_start();
  for (int32_t frames = 0;
       frames < 2000 && field.scroll_state() == FIELD_SCROLL_TO_TARGET;
       ++frames)
    field.update(16.0f);
  EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_STILL);
  EXPECT_THAT(field.origin(), IsVector(field.start_origin()));
  EXPECT_EQ(host.closeUps, 0);
}

TEST_F(LIFE, RestartSilencesTheWaterAndStartsTheIntroAgain) {
  set_up(7);
  field.toggle_debug_grid();
  host.won = true;
  field.start_water();
  for (int32_t i = 0; i < 20; ++i)
    field.update(16.0f);
  field.set_origin(0.0f, 0.0f);
  host.sounds.clear();
  view->log.clear();
  field.restart();
  EXPECT_EQ(host.sounds, (LOG{"stop sound_water_flow"}));
  EXPECT_FALSE(field.is_water_started());
  EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_INTRO);
  EXPECT_THAT(field.origin(), IsVector(field.end_origin()));
  EXPECT_EQ(field.start_cell(), VEX::XS_POINT(2, 7));
  EXPECT_EQ(field.final_cell(), VEX::XS_POINT(3, 5));
  EXPECT_TRUE(field.is_final_cell_below_top_row());
  EXPECT_TRUE(field.is_debug_grid_shown()); // the switch stays
  // The same drawing object, told before the first origin of the new level.
  EXPECT_EQ(host.lastView, view);
  ASSERT_FALSE(view->log.empty());
  EXPECT_EQ(view->log.front(), "restart");
  EXPECT_FALSE(view->is_water_visible());
}

} // namespace
} // namespace game
