/*
 * Tests the life of a level scene on the test services. It covers what init builds, what tutorial
 * levels add, what restart resets and keeps, and how an unreadable level or a broken HUD file is
 * reported. It also covers textures on start and stop, cleanup on destruction, the pause and shop
 * windows, and a change of width. Tests that must change the services or files first pass false,
 * so that init runs after the change.
 */
#include <gtest/gtest.h>

#include "../framework/message_recorder.hpp"
#include "scene_fixture.hpp"

namespace game {
namespace {

using test::SCENE_RUN;

TEST(SceneLife, InitBuildsTheLevelInIntro) {
  SCENE_RUN run(3);
  CScene_Level &scene = *run.scene;
  EXPECT_TRUE(scene.is_playable());
  EXPECT_EQ(scene.get_kind(), SCENE_LEVEL);
  EXPECT_EQ(scene.state(), LEVEL_STATE_INTRO);
  EXPECT_TRUE(scene.is_active());
  EXPECT_FALSE(scene.is_paused());
  EXPECT_EQ(scene.level_time(), 0);
  EXPECT_EQ(scene.water_timer(), 0);
  // The fixture scores level n at 100 × n, so level 3 gives 300.
  EXPECT_EQ(scene.result().bestScore, 300);
  EXPECT_NE(scene.field(), nullptr);
  EXPECT_NE(scene.press(), nullptr);
  EXPECT_FALSE(scene.tape()->is_started());
  // Init shows these top HUD windows; the trophy window is built but stays hidden.
  for (const char *name :
       {"HUD_PAUSE", "HUD_COMPLETION", "HUD_DESTRUCTION", "HUD_MONEY",
        "HUD_WATER_INDICATOR", "HUD_WATER_INSCRIPTION"})
    EXPECT_TRUE(scene.hud().is_shown(name)) << name;
  EXPECT_NE(scene.hud().find("HUD_TROPHY"), nullptr);
  EXPECT_FALSE(scene.hud().is_shown("HUD_TROPHY"));
  for (const char *name : {"HUD_BOTTOM_PANEL", "HUD_TAPE", "HUD_PRESS"})
    EXPECT_TRUE(scene.hud_bottom().is_shown(name)) << name;
}

TEST(SceneLife, TutorialLevelsGiveOneBonusOfEachKindAndThePanel) {
  struct CASE {
    int32_t level, completion, destruction;
    int32_t completionAfter, destructionAfter;
    bool tutorial;
  };
  // On a tutorial level a bonus count of zero becomes one and a nonzero count is kept, as with
  // level 2's 3 completion bonuses. Level 3 has no tutorial and gives nothing.
  const CASE cases[] = {{1, 0, 0, 1, 1, true},
                        {2, 3, 0, 3, 1, true},
                        {1, 2, 5, 2, 5, true},
                        {3, 0, 0, 0, 0, false}};
  for (const CASE &c : cases) {
    SCENE_RUN run(c.level, false);
    run.services.completion = c.completion;
    run.services.destruction = c.destruction;
    run.scene->init();
    EXPECT_EQ(run.services.completion, c.completionAfter) << c.level;
    EXPECT_EQ(run.services.destruction, c.destructionAfter) << c.level;
    EXPECT_EQ(gTutorialRunning, c.tutorial) << c.level;
    EXPECT_EQ(run.scene->hud().find("HUD_TUTORIAL") != nullptr, c.tutorial);
    EXPECT_EQ(run.scene->hud().is_shown("HUD_TUTORIAL"), c.tutorial);
    ASSERT_EQ(run.scene->tutorial() != nullptr, c.tutorial);
    if (c.tutorial) {
      EXPECT_EQ(run.services.tutorial->calls,
                (std::vector<std::string>{"init", "finish"}));
    }
  }
}

TEST(SceneLife, RestartResetsThePlayAndKeepsTheWindows) {
  SCENE_RUN run(3);
  CScene_Level &scene = *run.scene;
  run.until_playing();
  // 400 frames are 6000 ms of water timer, past level 3's three-star time of 4000 ms.
  run.frames(400); // past the three-star time: the water runs
  ASSERT_TRUE(scene.field()->is_water_started());
  scene.pause();
  const VEX_GF::G_WINDOW *tapeWindow = scene.hud_bottom().find("HUD_TAPE");
  // The window pointer and the tape weights are kept to show that restart reuses them.
  const auto weights = scene.tape()->probabilities();

  scene.stop();
  scene.restart();
  EXPECT_EQ(scene.state(), LEVEL_STATE_INTRO);
  EXPECT_FALSE(scene.is_paused());
  EXPECT_EQ(scene.level_time(), 0);
  EXPECT_EQ(scene.water_timer(), 0);
  EXPECT_FALSE(scene.field()->is_water_started());
  EXPECT_TRUE(scene.tape()->pieces().empty());
  EXPECT_FALSE(scene.tape()->is_started());
  EXPECT_EQ(scene.tape()->probabilities(), weights);
  EXPECT_EQ(scene.hud_bottom().find("HUD_TAPE"), tapeWindow);
  EXPECT_TRUE(scene.hud_bottom().is_shown("HUD_TAPE"));
  EXPECT_EQ(scene.result().bestScore, 300);
}

TEST(SceneLife, NextLevelAfterTheTutorialDropsItWithEveryTapeLock) {
  SCENE_RUN run(2);
  CScene_Level &scene = *run.scene;
  run.until_playing();
  ASSERT_NE(scene.tutorial(), nullptr);
  scene.tape()->reset_tutorial_locks(true); // lock c, as step 8 leaves it
  scene.tape()->set_tutorial_lock_a(true);
  // Setting the current level before the restart makes it load level 3 instead of the tutorial
  // level.
  gCurrentLevel = 3;
  scene.stop();
  scene.restart();
  EXPECT_EQ(scene.tutorial(), nullptr);
  EXPECT_FALSE(gTutorialRunning);
  TAPE &tape = *scene.tape();
  EXPECT_FALSE(tape.lock_a() || tape.lock_b() || tape.lock_c() ||
               tape.lock_d() || tape.feed_stopped());
  // The HUD windows built for the tutorial level stay.
  EXPECT_NE(scene.hud().find("HUD_TUTORIAL"), nullptr);
  run.until_playing();
  run.frames(200);
  // Two or more pieces after 200 frames show that the feed runs with the locks gone.
  EXPECT_GE(tape.pieces().size(), 2u);
}

TEST(SceneLife, RestartOnTutorialLevelsGoesBackToTheirFirstStep) {
  for (int32_t level : {1, 2}) {
    SCENE_RUN run(level);
    run.services.tutorial->calls.clear();
    run.scene->restart();
    // Level 1 goes back to step 1 and level 2 to step 9.
    const std::vector<std::string> expected = {
        "restart", level == 1 ? "go_to_step 1" : "go_to_step 9", "finish"};
    EXPECT_EQ(run.services.tutorial->calls, expected);
  }
}

TEST(SceneLife, UnreadableLevelIsReportedAndNotPlayable) {
  framework_tests::MESSAGE_RECORDER messages;
  // Level 44 has no fixture file, so init cannot read it.
  SCENE_RUN run(44); // no such fixture
  EXPECT_FALSE(run.scene->is_playable());
  EXPECT_FALSE(run.scene->load_error().empty());
  ASSERT_EQ(messages.texts.size(), 1u) << "the player is told";
  EXPECT_EQ(messages.texts[0], run.scene->load_error());
  // Restart reads whichever level is current, so the same scene recovers on level 3 and fails
  // again on 44.
  gCurrentLevel = 3;
  run.scene->restart();
  EXPECT_TRUE(run.scene->is_playable());
  gCurrentLevel = 44;
  run.scene->restart();
  EXPECT_FALSE(run.scene->is_playable());
}

// Without its pause panel, say, a level could not be left: one left-out HUD
// window (told by the window manager) makes the level unplayable.
TEST(SceneLife, ALeftOutHudWindowMakesTheLevelUnplayable) {
  framework_tests::MESSAGE_RECORDER messages;
  SCENE_RUN run(3, false);
  // Cut-off XML replaces the pause window's file before init loads it; the one message must name
  // that file.
  file_fixtures::write_file(run.data.game_folder() + "/hud_pause.xml",
                            "<window _type='HUD_PAUSE' _time");
  run.scene->init();
  EXPECT_FALSE(run.scene->is_playable());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("hud_pause.xml"), std::string::npos)
      << messages.texts[0];
}

TEST(SceneLife, StartTakesAndStopGivesBackTheTextures) {
  SCENE_RUN run(3);
  CScene_Level &scene = *run.scene;
  // Start loads textures for every listed window in both HUD groups. Stop unloads every window in
  // both groups, the trophy window included.
  scene.start();
  for (const char *name :
       {"HUD_PAUSE", "HUD_COMPLETION", "HUD_DESTRUCTION", "HUD_MONEY",
        "HUD_WATER_INDICATOR", "HUD_WATER_INSCRIPTION", "HUD_TROPHY"})
    EXPECT_TRUE(scene.hud().find(name)->is_loaded()) << name;
  for (const char *name : {"HUD_BOTTOM_PANEL", "HUD_TAPE", "HUD_PRESS"})
    EXPECT_TRUE(scene.hud_bottom().find(name)->is_loaded()) << name;
  scene.stop();
  for (const auto &window : scene.hud().all_windows())
    EXPECT_FALSE(window->is_loaded()) << window->get_name();
  for (const auto &window : scene.hud_bottom().all_windows())
    EXPECT_FALSE(window->is_loaded()) << window->get_name();
}

TEST(SceneLife, DestructionStopsTheWaterSoundAndCollects) {
  SCENE_RUN run(3);
  // Destroying the scene stops the water sound last and collects garbage once.
  run.scene.reset();
  EXPECT_EQ(run.services.sounds.back(), "stop sound_water_flow");
  EXPECT_EQ(run.services.garbageCollections, 1);
}

TEST(SceneLife, PauseWindowAndShop) {
  SCENE_RUN run(3);
  // The log order is the pause window, Back, the shop window, then a pause call. Closing the shop,
  // a static call on the services, closes Back and the shop and then resumes.
  run.scene->open_pause_window();
  EXPECT_TRUE(run.scene->is_paused());
  run.scene->open_shop_window();
  CScene_Level::close_shop_window(run.services);
  EXPECT_EQ(run.services.gameWindows,
            (std::vector<std::string>{"show WINDOW_PAUSE", "show Back",
                                      "show WINDOW_SHOP", "pause", "close Back",
                                      "close WINDOW_SHOP", "resume"}));
}

TEST(SceneLife, WidthSwitchMovesTapeFieldAndTutorial) {
  SCENE_RUN run(1);
  CScene_Level &scene = *run.scene;
  run.until_playing();
  run.frames(10);
  const std::vector<float> before = [&] {
    std::vector<float> xs;
    for (const auto &entry : scene.tape()->pieces())
      xs.push_back(entry.second->position().x);
    return xs;
  }();
  ASSERT_FALSE(before.empty());
  // The screen widens by 342 pixels, from 1024 to 1366; tape pieces move right by half of that,
  // 171. The tutorial gets a single refresh.
  run.services.width = 1366;
  run.services.tutorial->calls.clear();
  scene.on_screen_width_changed(1024);
  EXPECT_EQ(scene.tape()->start_x(), 303);
  EXPECT_FLOAT_EQ(scene.tape()->pieces().begin()->second->position().x,
                  before[0] + 171.0f);
  EXPECT_EQ(run.services.tutorial->calls,
            (std::vector<std::string>{"refresh"}));
}

} // namespace
} // namespace game
