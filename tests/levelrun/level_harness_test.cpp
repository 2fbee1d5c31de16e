/*
 * Tests of the level harness on the fixture levels, run through the game's own application. Most
 * tests build a harness from fixture_options, start level 3 and run frames, then read the scene's
 * state, its tape, its field, or the quads and counts of the last drawn frame. They cover the
 * level starting from the application, the wide width, the water's pace per frame, a level that
 * fails to load, repeat runs from one seed, draw order, and the tape's cost in draw calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "framework/g_window_manager.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"

namespace levelrun {
namespace {

// Points the harness at the built game data and the test levels; the defaults, seed 1 and width
// 1024, are what most tests here use.
HARNESS_OPTIONS fixture_options(uint32_t seed = 1, int32_t width = 1024) {
  HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.levels = FLUMARA_TEST_DATA_DIR "/levels";
  options.seed = seed;
  options.width = width;
  return options;
}

using PIECE = std::tuple<int32_t, int32_t, float, bool>;

// Flattens the tape into comparable tuples of key, type, x and bonus flag, in the tape's own
// order, so two runs can be checked with one EXPECT_EQ.
std::vector<PIECE> pieces(const game::CScene_Level &scene) {
  std::vector<PIECE> out;
  for (const auto &entry : scene.tape()->pieces())
    out.emplace_back(entry.first, entry.second->type(),
                     entry.second->position().x, entry.second->is_bonus());
  return out;
}

TEST(LevelHarness, FixtureLevelStartsFromTheApplicationAndFeedsTheTape) {
  LEVEL_HARNESS harness(fixture_options());
  ASSERT_EQ(harness.error(), "");
  ASSERT_TRUE(harness.start_level(3));
  game::CScene_Level *scene = harness.scene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->state(), game::LEVEL_STATE_INTRO);
  // 320 frames are enough for the fixture's intro to end and for the tape to hold at least three
  // pieces.
  harness.frames(320);
  EXPECT_EQ(scene->state(), game::LEVEL_STATE_PLAYING);
  EXPECT_GE(scene->tape()->pieces().size(), 3u);
  EXPECT_GT(harness.last_counts().flushes, 0);
}

// A wide desktop and a full-screen player: the game, the level and its
// tape run 1366 wide.
TEST(LevelHarness, RunsTheLevelAtTheWideWidth) {
  LEVEL_HARNESS harness(fixture_options(1, 1366));
  ASSERT_EQ(harness.error(), "");
  ASSERT_FALSE(harness.rig().display_modes.empty());
  EXPECT_EQ(harness.rig().display_modes.back().width, 1366);
  ASSERT_TRUE(harness.start_level(3));
  game::CScene_Level &scene = *harness.scene();
  EXPECT_EQ(scene.services().screen_width(), 1366);
  harness.frames(320);
  EXPECT_EQ(scene.state(), game::LEVEL_STATE_PLAYING);
  // On the wide screen the tape starts at 1366 / 2 - 380 = 303, and its first piece lies to the
  // right of that start.
  EXPECT_EQ(scene.tape()->start_x(), 1366 / 2 - 380);
  ASSERT_FALSE(scene.tape()->pieces().empty());
  EXPECT_GT(scene.tape()->pieces().begin()->second->position().x,
            1366 / 2 - 380);
}

// The field runs two of its steps in every played frame: the water fills a
// pipe in view at 100 units in 0.2 s of field time, so at 1000 units per
// second of play (the fixture's water starts by itself after 4 s).
TEST(LevelHarness, TheWaterRunsTwoFieldStepsAFrame) {
  LEVEL_HARNESS harness(fixture_options());
  ASSERT_EQ(harness.error(), "");
  ASSERT_TRUE(harness.start_level(3));
  game::CScene_Level &scene = *harness.scene();
  // Waits at most 64 * 20 frames for the fixture's water to start by itself.
  for (int32_t i = 0; i < 64 * 20 && !scene.field()->is_water_started(); ++i)
    harness.frame();
  ASSERT_TRUE(scene.field()->is_water_started());
  const VEX::XS_POINT source = scene.field()->start_cell();
  const game::FIELD_CELL &cell =
      *scene.description()->data().cell_at(source.x, source.y);
  // One more frame first, so the starting cell already holds water and the next frame's gain is a
  // whole step.
  harness.frame();
  const float before = cell.waterFill;
  harness.frame();
  ASSERT_GT(before, 0.0f);
  // Below 52 the pipe is not yet full, so the gain measured is not cut short by a full pipe.
  ASSERT_LT(cell.waterFill, 52.0f) << "the starting pipe is still filling";
  // At 1000 units per second of play, a frame time of 1/64 s would give a gain of 15.625 units per
  // frame.
  EXPECT_NEAR(cell.waterFill - before, 1000.0f * scene.services().frame_time(),
              0.01f);
}

TEST(LevelHarness, UnreadableLevelGoesBackToTheMenus) {
  LEVEL_HARNESS harness(fixture_options());
  // Level 44 cannot be read from the fixture data, so the start fails, no scene is left, and the
  // main menu panel shows again.
  EXPECT_FALSE(harness.start_level(44));
  EXPECT_EQ(harness.scene(), nullptr);
  EXPECT_NE(game::fGetWindowManager().find_shown("WINDOW_MAIN_PANEL"), nullptr);
}

// Two fresh harnesses on seed 7, each run for 400 frames; the second run's pieces and quads must
// match the first run's.
TEST(LevelHarness, OneSeedGivesTheSamePiecesAndQuads) {
  std::vector<PIECE> first;
  std::vector<field_view_test::DRAWN_SPRITE> firstQuads;
  for (int32_t run = 0; run < 2; ++run) {
    LEVEL_HARNESS harness(fixture_options(7));
    ASSERT_TRUE(harness.start_level(3));
    harness.frames(400);
    const std::vector<PIECE> now = pieces(*harness.scene());
    const auto quads = harness.last_quads();
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(quads.empty());
    if (run == 0) {
      first = now;
      firstQuads = quads;
      continue;
    }
    EXPECT_EQ(now, first);
    ASSERT_EQ(quads.size(), firstQuads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
      EXPECT_FLOAT_EQ(quads[i].x, firstQuads[i].x) << i;
      EXPECT_FLOAT_EQ(quads[i].y, firstQuads[i].y) << i;
      EXPECT_FLOAT_EQ(quads[i].width, firstQuads[i].width) << i;
    }
  }
}

// The index of the first quad of that size centred at that point, or -1.
int32_t find_quad(const std::vector<field_view_test::DRAWN_SPRITE> &quads,
                  float x, float y, float w, float h) {
  // Each of the four values is matched within half a pixel; the first match wins.
  for (size_t i = 0; i < quads.size(); ++i)
    if (std::abs(quads[i].x - x) < 0.5f && std::abs(quads[i].y - y) < 0.5f &&
        std::abs(quads[i].width - w) < 0.5f &&
        std::abs(quads[i].height - h) < 0.5f)
      return int32_t(i);
  return -1;
}

TEST(LevelHarness, FrameDrawsFieldBottomStripTapeThenHud) {
  LEVEL_HARNESS harness(fixture_options());
  ASSERT_TRUE(harness.start_level(3));
  harness.frames(200);
  const auto &quads = harness.last_quads();
  const game::CScene_Level &scene = *harness.scene();
  ASSERT_FALSE(scene.tape()->pieces().empty());
  const auto &piece = *scene.tape()->pieces().begin()->second;
  const float pw = piece.sprite()->width(), ph = piece.sprite()->height();
  // A 120-high quad centred at y 708 spans rows 648 to 768.
  const int32_t bottomPanel = find_quad(quads, 512.0f, 708.0f, 1366.0f, 120.0f);
  const int32_t tapePiece =
      find_quad(quads, piece.position().x, piece.position().y,
                piece.angle() == 90 ? ph : pw, piece.angle() == 90 ? pw : ph);
  const int32_t pauseButton = find_quad(quads, 40.0f, 38.0f, 56.0f, 56.0f);
  ASSERT_GE(bottomPanel, 0);
  ASSERT_GE(tapePiece, 0);
  ASSERT_GE(pauseButton, 0);
  // The field comes first, under everything.
  EXPECT_GT(bottomPanel, 0);
  // A lower index means the quad was drawn earlier and so lies beneath the later ones.
  EXPECT_LT(bottomPanel, tapePiece);
  EXPECT_LT(tapePiece, pauseButton);
}

TEST(LevelHarness, FullTapeCostsOneDrawCall) {
  LEVEL_HARNESS harness(fixture_options());
  ASSERT_TRUE(harness.start_level(3));
  // Sixty seconds' worth of frames fill the fixture's tape to its 12 pieces.
  harness.frames(64 * 60);
  game::CScene_Level &scene = *harness.scene();
  ASSERT_EQ(scene.tape()->pieces().size(), 12u);
  harness.redraw();
  const int32_t full = harness.last_counts().flushes;
  scene.tape()->clear();
  harness.redraw();
  // Clearing every piece removes exactly one flush, so the whole tape is drawn in a single batch.
  EXPECT_EQ(full - harness.last_counts().flushes, 1);
}

} // namespace
} // namespace levelrun
