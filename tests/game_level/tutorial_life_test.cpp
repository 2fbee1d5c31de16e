// The tutorial over the life of its levels (intro, skip, restart, the next
// level, a win) and its arrows and panel while the field scrolls and the
// screen changes width.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/level/tutorial_panel_place.hpp"
#include "tutorial_fixture.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace test {
namespace {

using TutorialLife = TUTORIAL_FIXTURE;
using TutorialArrows = TUTORIAL_FIXTURE;

// Where the panel sits when no step shows it. The tests expect it here during the intro, after a
// skip, after a win and on a level without a tutorial.
const VEX::XS_VECTOR2 OFF_SCREEN(-1000.0f, -1000.0f);
// Where an arrow sits while hidden. hide_arrow puts it here, and the intro leaves both arrows
// here.
const VEX::XS_VECTOR2 HIDDEN(-500.0f, -500.0f);

// The intro runs with the tutorial object present and its HUD window shown. Until play begins,
// step() reads TUTORIAL_DONE and the description reads step 100 with every lock off.
TEST_F(TutorialLife, TheIntroShowsNothingAndPlayBeginsAtTheFirstStep) {
  begin(1);
  ASSERT_NE(scene->tutorial(), nullptr);
  EXPECT_TRUE(gTutorialRunning);
  EXPECT_TRUE(scene->hud().is_shown("HUD_TUTORIAL"));
  // The ASSERT keeps the checks below meaningful: five frames must still leave the level in its
  // intro.
  frames(5);
  ASSERT_EQ(scene->state(), LEVEL_STATE_INTRO);
  EXPECT_TRUE(scene->tutorial()->is_finished());
  EXPECT_EQ(step(), TUTORIAL_DONE);
  EXPECT_THAT(panel(), IsVector(OFF_SCREEN));
  EXPECT_THAT(arrow(1), IsVector(HIDDEN));
  EXPECT_THAT(arrow(2), IsVector(HIDDEN));
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 100: scene locks ----, tape locks ");
  // Only once play begins does the first step start, with scene locks "DCP-" and tape lock "a".
  until_playing();
  EXPECT_STEP(1, "DCP-", "a");
}

TEST_F(TutorialLife, SkipEndsItForThisPlayAndARestartBringsItBack) {
  start(1);
  // The skip button's event (the harness's play clicks it on screen).
  panel_window()->on_gui_event(1);
  EXPECT_EQ(services.sounds.back(), "play sound_button_click");
  EXPECT_FALSE(gTutorialRunning);
  EXPECT_TRUE(scene->tutorial()->is_finished());
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 100: scene locks ----, tape locks ");
  // The HUD is checked hidden only after 64 frames. The state check then shows that the skip lets
  // the level play on.
  frames(64);
  EXPECT_FALSE(scene->hud().is_shown("HUD_TUTORIAL"));
  // The level goes on with a free tape.
  EXPECT_EQ(scene->state(), LEVEL_STATE_PLAYING);
  // After 400 frames, two or more pieces on the tape show that no tutorial lock holds the feed any
  // longer.
  frames(400);
  EXPECT_GE(scene->tape()->pieces().size(), 2u);

  services.player.tutorialCompleted = true;
  scene->stop();
  scene->restart();
  EXPECT_TRUE(gTutorialRunning);
  EXPECT_FALSE(services.player.tutorialCompleted);
  EXPECT_TRUE(scene->hud().is_shown("HUD_TUTORIAL"));
  until_playing();
  EXPECT_STEP(1, "DCP-", "a");
}

// Placing the first piece takes level one to step 2. With gCurrentLevel switched to 2, the restart
// opens in the intro state (TUTORIAL_DONE), and play then begins at step 9, not step 1.
TEST_F(TutorialLife, LevelOneGoesOnToLevelTwoAtStepNine) {
  start(1);
  take_first_tape_piece();
  click_cell(7, 18);
  ASSERT_EQ(step(), 2);
  gCurrentLevel = 2;
  scene->stop();
  scene->restart();
  EXPECT_EQ(step(), TUTORIAL_DONE);
  until_playing();
  EXPECT_STEP(9, "DCP-", "a");
}

TEST_F(TutorialLife, LevelTwoWonAtStepFiveHandsLevelThreeAFeedingTape) {
  services.developer = true;
  start(2);
  take_first_tape_piece();
  click_cell(9, 24);
  ASSERT_EQ(step(), 5);
  click_at(500.0f, 300.0f, 'W');
  // The 'W' click is what takes the level to LEVEL_STATE_WON here. The ASSERT stops the test if it
  // does not.
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  until_finished(40000);
  ASSERT_TRUE(services.logged("show WINDOW_FINISH"));
  // Finished: off screen, scene locks off, the tape's locks kept.
  EXPECT_TRUE(scene->tutorial()->is_finished());
  EXPECT_TRUE(gTutorialRunning);
  EXPECT_THAT(panel(), IsVector(OFF_SCREEN));
  // After the win the scene locks are cleared, but the tape keeps lock "f" from step 5.
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 100: scene locks ----, tape locks f");

  // Level 3 gets no tutorial object and gTutorialRunning is false. Its HUD window is still built
  // and shown, with the panel parked off screen, and the tape feeds freely.
  gCurrentLevel = 3;
  scene->stop();
  scene->restart();
  EXPECT_EQ(scene->tutorial(), nullptr);
  EXPECT_FALSE(gTutorialRunning);
  ASSERT_NE(panel_window(), nullptr);
  EXPECT_TRUE(scene->hud().is_shown("HUD_TUTORIAL"));
  EXPECT_THAT(panel(), IsVector(OFF_SCREEN));
  until_playing();
  frames(400);
  EXPECT_GE(scene->tape()->pieces().size(), 2u);
}

TEST_F(TutorialLife, ATapePieceTakenWithTheCompletionPieceAtStepSixIsKept) {
  services.player.completion_bonuses = 2;
  start(1);
  // go_to_step jumps straight to step 6 without playing the steps before it.
  tutorial().go_to_step(6);
  take_tape_piece_beside_completion_piece();
  scene->restart(); // both pieces go
  EXPECT_EQ(scene->completion_piece(), nullptr);
  EXPECT_EQ(scene->hand_piece(), nullptr);
}

// With hud_tutorial.xml deleted the tutorial has no panel window. Steps still advance from 1 to 2,
// and the tape lock still changes from "a" to "b".
TEST_F(TutorialLife, WithoutItsWindowTheStepsStillChangeAndLock) {
  std::filesystem::remove(data.game_folder() + "/hud_tutorial.xml");
  start(1);
  ASSERT_EQ(panel_window(), nullptr);
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 1: scene locks DCP-, tape locks a");
  take_first_tape_piece();
  click_cell(7, 18);
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 2: scene locks DCP-, tape locks b");
  // Nothing placed the arrows.
  EXPECT_THAT(arrow(2), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));
}

// A zero scroll with no relayout leaves the panel, the arrows and move_loop_count as they were. A
// relayout at step 1 adds two to the count, and hiding one arrow adds one more.
TEST_F(TutorialArrows, AStillScrollChangesNothingAndARelayoutBobsAnew) {
  start(1);
  const VEX::XS_VECTOR2 panelBefore = panel();
  const VEX::XS_VECTOR2 arrow1 = arrow(1);
  const VEX::XS_VECTOR2 arrow2 = arrow(2);
  const size_t loops = tutorial().move_loop_count();
  tutorial().update_arrows(0.0f, false);
  EXPECT_THAT(panel(), IsVector(panelBefore));
  EXPECT_THAT(arrow(1), IsVector(arrow1));
  EXPECT_THAT(arrow(2), IsVector(arrow2));
  EXPECT_EQ(tutorial().move_loop_count(), loops);
  tutorial().update_arrows(0.0f, true);
  EXPECT_EQ(tutorial().move_loop_count(), loops + 2);
  scene->tutorial()->hide_arrow(2);
  EXPECT_EQ(tutorial().move_loop_count(), loops + 3);
  EXPECT_THAT(arrow(2), IsVector(HIDDEN));
}

// The origin shift and the amount passed to update_arrows are kept equal (30, then 40), so the
// expected places can be read off the moved field.
TEST_F(TutorialArrows, AScrollMovesTheCellArrowsAndThePanelSaveAtStepSeven) {
  start(1);
  LEVEL_FIELD &field = *scene->field();
  // Step 1: the panel comes 220 above the cell of the first piece.
  field.set_origin(field.origin().x, field.origin().y + 30.0f);
  tutorial().update_arrows(30.0f, false);
  const VEX::XS_VECTOR2 cell = field.cell_centre(7, 18);
  // At step 1 the panel follows the scroll and stays 220 pixels above the centre of cell (7, 18).
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(cell.x, cell.y - 220.0f)));
  EXPECT_THAT(arrow(2), IsVector(on_cell(7, 18)));
  // Step 7: arrow 1 follows its cell, the panel stays.
  tutorial().go_to_step(7);
  const VEX::XS_VECTOR2 panelAt7 = panel();
  // At step 7 the panel has a fixed place, (272, 140). Only arrow 1 follows the scroll, to the
  // cell one row below the final cell.
  EXPECT_THAT(panelAt7, IsVector(VEX::XS_VECTOR2(272.0f, 140.0f)));
  field.set_origin(field.origin().x, field.origin().y + 40.0f);
  tutorial().update_arrows(40.0f, false);
  const VEX::XS_POINT final = field.final_cell();
  EXPECT_THAT(arrow(1), IsVector(on_cell(final.x, final.y + 1)));
  EXPECT_THAT(panel(), IsVector(panelAt7));
}

TEST_F(TutorialArrows, PlacesFollowTheScreenWidth) {
  struct CASE {
    int32_t width;
    float step1PanelX, step8PanelX, step8ArrowX, step10ArrowX;
  };
  // Going from 1024 to 1366 adds 342 pixels. The arrows move right by 171, half of that: 830 to
  // 1001 and 860 to 1031. Both panel places move by only 11: 582 to 593 and 222 to 233.
  for (const CASE &c : {CASE{1024, 582.0f, 222.0f, 830.0f, 860.0f},
                        CASE{1366, 593.0f, 233.0f, 1001.0f, 1031.0f}}) {
    services.width = c.width;
    start(2);
    tutorial().go_to_step(1);
    EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(c.step1PanelX, 530.0f)));
    tutorial().go_to_step(8);
    EXPECT_FLOAT_EQ(panel().x, c.step8PanelX);
    EXPECT_FLOAT_EQ(arrow(2).x, c.step8ArrowX);
    tutorial().go_to_step(10);
    EXPECT_FLOAT_EQ(arrow(2).x, c.step10ArrowX);
    // The scene is dropped so the next case starts a fresh one at its own width.
    scene.reset();
  }
}

// A panel 400 x 160 on the 1024 screen, with the money counter's picture
// (4, 598)-(220, 646) drawn over it where one is given.
TEST(TutorialPanelPlace, StaysOnTheScreenAndClearOfWhatIsDrawnOverIt) {
  const VEX::XS_VECTOR2 size(400.0f, 160.0f), screen(1024.0f, 768.0f);
  const SCREEN_BOX counter{4.0f, 598.0f, 220.0f, 646.0f};
  struct CASE {
    const char *what;
    VEX::XS_VECTOR2 wanted;
    std::vector<SCREEN_BOX> over;
    VEX::XS_VECTOR2 placed;
  };
  // wanted is the panel's centre, so edges lie 200 and 80 from it. Right edge: 860 + 200 passes
  // 1024, so x becomes 1024 - 200 = 824. Bottom edge: 768 - 80 = 688. Counter case: at y 545 the
  // panel spans 465 to 625 and meets the counter's top at 598, so it rises to 598 - 80 = 518. The
  // top box ends at 150, and rising above it would need y 70, putting the top at -10. The panel
  // therefore goes below, to 150 + 80 = 230.
  const CASE cases[] = {
      {"on the screen as laid out", {582, 530}, {}, {582, 530}},
      {"past the right edge (a cell far right)", {860, 300}, {}, {824, 300}},
      {"past the left and top edges", {100, 20}, {}, {200, 80}},
      {"past the bottom edge", {500, 760}, {}, {500, 688}},
      {"clear of the counter already", {622, 545}, {counter}, {622, 545}},
      {"its corner under the counter: up", {222, 545}, {counter}, {222, 518}},
      {"pushed in from the edge, then up", {112, 600}, {counter}, {200, 518}},
      {"no room above a box at the top: below it",
       {222, 100},
       {SCREEN_BOX{0, 0, 300, 150}},
       {222, 230}},
  };
  for (const CASE &c : cases)
    EXPECT_THAT(panel_in_sight(c.wanted, size, screen, c.over),
                IsVector(c.placed))
        << c.what;
}

// A widget of a fixed size (the fixture's HUD has no pictures, so its own
// widgets measure nothing).
class SIZED_WIDGET : public VEX::XC_GUI_OBJECT {
public:
  SIZED_WIDGET() : XC_GUI_OBJECT(9000) {}
  // A fixed 120 by 60 size gives the widget an area that can overlap the panel, where the
  // fixture's own widgets measure nothing.
  float get_width() const override { return 120.0f; }
  float get_height() const override { return 60.0f; }
};

// A HUD widget drawn over the tutorial's window but hidden, standing where
// a step lays its panel, does not push the panel away; shown, it does.
TEST_F(TutorialArrows, AHiddenWidgetOverThePanelLeavesItAtItsStepsPlace) {
  start(1);
  tutorial().go_to_step(7);
  const VEX::XS_VECTOR2 laid = panel();
  // A window drawn over the tutorial's (the hurry line flies over it on
  // purpose and is never in its way).
  VEX_GF::G_WINDOW *front = nullptr;
  // Windows listed before the tutorial's own count as drawn over it. The last one met, other than
  // the hurry line's window, is kept.
  for (VEX_GF::G_WINDOW *window : scene->hud().shown_windows()) {
    if (window == panel_window())
      break;
    if (window->get_name() != "HUD_WATER_INSCRIPTION")
      front = window;
  }
  ASSERT_NE(front, nullptr) << "no window is drawn over the tutorial";
  VEX::XC_GUI_OBJECT &over =
      *front->get_gui().get_root().add_child(std::make_unique<SIZED_WIDGET>());
  // The offset moves the widget until its world position matches that of the panel's widget 2000.
  const VEX::XS_VECTOR3 centre =
      panel_window()->get_gui().find(2000)->transform.world().position;
  over.transform.position += centre - over.transform.world().position;
  over.visible = false;
  // The step is laid out again each time so that the panel's place is worked out afresh against
  // the widget's current visibility.
  tutorial().go_to_step(7);
  EXPECT_THAT(panel(), IsVector(laid));
  over.visible = true;
  tutorial().go_to_step(7);
  // This checks only that the shown widget moved the panel, not where it went.
  EXPECT_FALSE(panel().x == laid.x && panel().y == laid.y)
      << "the widget stands where the panel would go";
}

// The tape's locks a, b and d and its stopped feed are switched on by hand. The width change must
// clear them and leave only lock c. The places then match the 1366 row of the width table: arrow x
// 1001, panel x 233.
TEST_F(TutorialArrows, AWidthSwitchAtStepEightLeavesOnlyLockC) {
  start(2);
  tutorial().go_to_step(8);
  TAPE &tape = *scene->tape();
  tape.set_tutorial_lock_a(true);
  tape.set_tutorial_lock_b(true);
  tape.set_tutorial_lock_d(true);
  tape.set_feed_stopped(true);
  services.width = 1366;
  scene->on_screen_width_changed(1024);
  EXPECT_STEP(8, "DC--", "c");
  EXPECT_FLOAT_EQ(arrow(2).x, 1001.0f);
  EXPECT_FLOAT_EQ(panel().x, 233.0f);
}

} // namespace
} // namespace test
} // namespace game
