/*
 * Checks how the frame update of a level scene drives its clocks. It covers the level clock, the
 * water timer as scaled by the flow step and shop item 12, pausing, the water starting by itself,
 * and what the end of the intro starts. Each case builds a fresh SCENE_RUN, whose frames add 15 ms
 * to the global clock and update with a 1/64 s frame time.
 */
#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace game {
namespace {

using test::SCENE_RUN;

// A 1/64 s frame (15.625 ms) moves the level clock by 15. The water deltas fit 15 times the step
// times (100 − value)/100, cut to a whole number: a step of 0.5 gives 7.5, so 7; a value of 25
// gives 11.25, so 11; a value of −20 gives 18.
TEST(SceneFrame, ClocksAdvanceByTruncatedSteps) {
  struct CASE {
    float step;
    int32_t item12, value;
    int32_t levelDelta, waterDelta;
  };
  const CASE cases[] = {{1.0f, 0, 0, 15, 15},
                        {0.5f, 0, 0, 15, 7},
                        {1.0f, 2, 25, 15, 11},
                        {1.0f, 1, 0, 15, 15},
                        {1.0f, 3, -20, 15, 18}};
  for (const CASE &c : cases) {
    SCENE_RUN run(3);
    run.scene->description()->data().stepOfWaterFlowingOut = c.step;
    // The level of shop item 12 chooses which upgrade key is read, so each case sets the value
    // under its own key.
    run.services.shop[12] = c.item12;
    run.services
        .config["shop_12_upgrade" + std::to_string(c.item12) + "_value"] =
        float(c.value);
    // Measured only once playing, since the water timer stands in the intro.
    run.until_playing();
    const int32_t level = run.scene->level_time();
    const int32_t water = run.scene->water_timer();
    run.frames(1);
    EXPECT_EQ(run.scene->level_time() - level, c.levelDelta) << c.step;
    EXPECT_EQ(run.scene->water_timer() - water, c.waterDelta)
        << c.step << " " << c.value;
  }
}

TEST(SceneFrame, WaterTimerStandsInTheIntro) {
  // Built without init so that the longer scroll time is in the table before init reads it. With 2
  // s, the first frame stays in the intro.
  SCENE_RUN run(5, false); // 60 rows: the field scrolls in
  run.services.config["timeOfScrollingFieldBeforeLevelStart"] = 2.0f;
  run.scene->init();
  run.frames(1);
  EXPECT_EQ(run.scene->state(), LEVEL_STATE_INTRO);
  EXPECT_EQ(run.scene->level_time(), 15);
  EXPECT_EQ(run.scene->water_timer(), 0);
}

TEST(SceneFrame, PauseFreezesClocksTapeAndFieldButNotTheHud) {
  SCENE_RUN run(3);
  CScene_Level &scene = *run.scene;
  run.until_playing();
  run.frames(20);
  scene.pause();
  const int32_t level = scene.level_time();
  const int32_t water = scene.water_timer();
  std::vector<float> xs;
  for (const auto &entry : scene.tape()->pieces())
    xs.push_back(entry.second->position().x);
  // A HUD window opening while paused still runs its effect.
  VEX_GF::G_WINDOW *trophy = scene.hud().show("HUD_TROPHY");
  ASSERT_NE(trophy, nullptr);
  ASSERT_EQ(trophy->get_animation(), VEX_GF::ANIM_OPENING);
  // 64 frames are one second: the trophy window finishes opening while the clocks and tape stand
  // still.
  run.frames(64);
  EXPECT_EQ(scene.level_time(), level);
  EXPECT_EQ(scene.water_timer(), water);
  std::vector<float> after;
  for (const auto &entry : scene.tape()->pieces())
    after.push_back(entry.second->position().x);
  EXPECT_EQ(after, xs);
  EXPECT_EQ(trophy->get_animation(), VEX_GF::ANIM_OPENED);
  scene.resume();
  run.frames(1);
  EXPECT_EQ(scene.level_time(), level + 15);
}

TEST(SceneFrame, WaterStartsByItselfAtTheThreeStarTimeAndStaysInPlay) {
  SCENE_RUN run(3); // timeFor3Stars 4
  CScene_Level &scene = *run.scene;
  run.until_playing();
  // 4000 ms of water timer at 15 ms a frame: the 267th frame reaches it.
  run.frames(266);
  EXPECT_EQ(scene.water_timer(), 3990);
  EXPECT_FALSE(scene.field()->is_water_started());
  run.frames(1);
  EXPECT_TRUE(scene.field()->is_water_started());
  EXPECT_EQ(scene.state(), LEVEL_STATE_PLAYING);
}

TEST(SceneFrame, WithoutAThreeStarTimeTheWaterNeverStartsByItself) {
  SCENE_RUN run(4); // timeFor3Stars 0
  run.until_playing();
  // 2000 frames are 30 s of water timer.
  run.frames(2000);
  EXPECT_FALSE(run.scene->field()->is_water_started());
}

TEST(SceneFrame, IntroEndStartsTapeAndTutorial) {
  struct CASE {
    int32_t level;
    std::vector<std::string> calls;
    bool lockA;
  };
  const CASE cases[] = {
      {1, {"restart", "go_to_step 1"}, true},
      {2, {"restart", "go_to_step 9"}, false},
  };
  for (const CASE &c : cases) {
    SCENE_RUN run(c.level);
    // The calls made at init are cleared, so only those made when the intro ends are compared.
    run.services.tutorial->calls.clear();
    run.until_playing();
    std::vector<std::string> calls;
    // The arrows' ticks and the scroll's arrow updates aside.
    for (const std::string &call : run.services.tutorial->calls)
      if (call != "tick_arrows" && call.rfind("update_arrows", 0) != 0)
        calls.push_back(call);
    EXPECT_EQ(calls, c.calls) << c.level;
    EXPECT_TRUE(run.scene->tape()->is_started());
    // Only level 1 locks lock a; each tape holds one piece as play begins.
    EXPECT_EQ(run.scene->tape()->lock_a(), c.lockA) << c.level;
    EXPECT_EQ(run.scene->tape()->pieces().size(), 1u);
  }
  SCENE_RUN plain(3);
  plain.until_playing();
  EXPECT_TRUE(plain.scene->tape()->is_started());
  EXPECT_EQ(plain.scene->tutorial(), nullptr);
}

TEST(SceneFrame, SkipTutorialLiftsTheTapeLocks) {
  SCENE_RUN run(1);
  run.until_playing();
  ASSERT_TRUE(run.scene->tape()->lock_a());
  run.scene->skip_tutorial();
  EXPECT_FALSE(run.scene->tape()->lock_a());
  EXPECT_FALSE(gTutorialRunning);
  EXPECT_TRUE(run.services.tutorial->is_finished());
}

} // namespace
} // namespace game
