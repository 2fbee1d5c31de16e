// The tutorial of levels 1 and 2 played by clicks through the scene: each
// step's text, panel, arrows and locks as it begins, what each step refuses
// and the action that ends it.
#include <gtest/gtest.h>

#include "game/field/pipe_kinds.hpp"
#include "tutorial_fixture.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace test {
namespace {

using TutorialPlay = TUTORIAL_FIXTURE;

TEST_F(TutorialPlay, LevelOneRunsStepsOneToFourSixAndSeven) {
  start(1);
  ASSERT_EQ(scene->state(), LEVEL_STATE_PLAYING);
  // Step 1: a straight from the tape onto the cell above the source.
  EXPECT_STEP(1, "DCP-", "a");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(582.0f, 530.0f)));
  // The tape's first piece (it moves on along its row).
  EXPECT_FLOAT_EQ(arrow(1).y, scene->first_tape_piece_position().y);
  EXPECT_THAT(arrow(2), IsVector(on_cell(7, 18)));
  // Each text names the piece the tape hands out for its step.
  EXPECT_EQ(text(), L"text 1 piece 5");
  take_first_tape_piece();
  ASSERT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(scene->hand_piece()->type(), 5);
  EXPECT_THAT(arrow(1), IsVector(VEX::XS_VECTOR2(-500.0f, -500.0f)));
  click_cell(7, 17); // off target
  EXPECT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
  EXPECT_EQ(step(), 1);
  click_cell(7, 18);
  EXPECT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(gPiecesPlacedCount, 1);

  // Step 2: only a right click goes on; left clicks with the piece in hand
  // are swallowed, even on the pause button.
  EXPECT_STEP(2, "DCP-", "b");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(492.0f, 360.0f)));
  EXPECT_THAT(arrow(1), IsVector(on_cell(7, 17)));
  EXPECT_THAT(arrow(2), IsVector(VEX::XS_VECTOR2(-500.0f, -500.0f)));
  EXPECT_EQ(text(), L"text 2 piece 2");
  take_first_tape_piece();
  ASSERT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(scene->hand_piece()->type(), 2);
  click_at(40.0f, 38.0f); // the pause button
  EXPECT_FALSE(scene->is_paused());
  EXPECT_FALSE(services.logged("pause"));
  click_cell(7, 17);
  EXPECT_TRUE(scene->has_piece_in_hand());
  const int32_t angle = scene->hand_piece()->angle();
  click_cell(7, 16, 2);
  EXPECT_EQ(scene->hand_piece()->angle(), (angle + 90) % 360);

  // Step 3: the turned piece onto its cell.
  EXPECT_STEP(3, "DCP-", "b");
  EXPECT_EQ(text(), L"text 3 piece 2");
  click_cell(7, 17);
  ASSERT_FALSE(scene->has_piece_in_hand());

  // Step 4: the gauge, and a straight far right; a rock elsewhere cannot
  // be selected for destruction.
  EXPECT_STEP(4, "-CP-", "d");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(622.0f, 250.0f)));
  EXPECT_THAT(arrow(2), IsVector(on_cell(14, 14)));
  put_rock(3, 15);
  const int32_t clicks = services.count_sound("sound_button_click");
  click_cell(3, 15);
  EXPECT_EQ(services.count_sound("sound_button_click"), clicks);
  EXPECT_EQ(scene->field()->content_type_at(3, 15), CELL_OBSTACLE);
  take_first_tape_piece();
  click_cell(14, 14);
  ASSERT_FALSE(scene->has_piece_in_hand());

  // Step 6: the completion piece into the marked gap, nowhere else.
  EXPECT_STEP(6, "D---", "f");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(272.0f, 140.0f)));
  EXPECT_THAT(arrow(2), IsVector(on_cell(6, 14)));
  // The field follows the network up; the panel follows the gap.
  settle();
  const VEX::XS_VECTOR2 gap = scene->field()->cell_centre(6, 14);
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(gap.x, gap.y - 260.0f)));
  click_cell(6, 8); // another gap
  EXPECT_EQ(scene->hand_mode(), 0);
  EXPECT_EQ(scene->field()->content_type_at(6, 8), CELL_EMPTY);
  click_cell(6, 14); // selected: the completion piece in hand
  EXPECT_EQ(scene->hand_mode(), 1);
  settle();
  click_cell(6, 14);
  EXPECT_EQ(scene->field()->content_type_at(6, 14), CELL_PIPE);
  EXPECT_EQ(services.player.completion_bonuses, 0);

  // Idle until the final cell shows; then step 7 points under it.
  EXPECT_EQ(step(), TUTORIAL_DONE);
  EXPECT_FALSE(scene->tutorial()->is_finished());
  EXPECT_EQ(levelrun::describe_tutorial_step(*scene),
            "tutorial step 100: scene locks ----, tape locks ");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(-1000.0f, -1000.0f)));
  until_step(7);
  EXPECT_STEP(7, "----", "");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(272.0f, 140.0f)));
  EXPECT_THAT(arrow(1), IsVector(on_cell(7, 2)));
  // A piece handed to the press ends it for good.
  take_first_tape_piece();
  hand_to_press();
  EXPECT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(step(), TUTORIAL_DONE);
  frames(200);
  EXPECT_EQ(step(), TUTORIAL_DONE);
  EXPECT_TRUE(gTutorialRunning);
}

// A trophy reached during a step: its pop-up shows alone, and the step's
// panel and arrows come back once it has closed.
TEST_F(TutorialPlay, TheStepWaitsWhileATrophyPopUpShows) {
  services.config["timeOfShowingTrophyWindow"] = 1;
  start(1);
  ASSERT_EQ(step(), 1);
  VEX::XC_GUI_OBJECT *panel_widget = panel_window()->get_gui().find(2000);
  ASSERT_NE(panel_widget, nullptr);
  EXPECT_TRUE(panel_widget->visible);
  EXPECT_EQ(arrows_drawn(), 2);
  scene->reward_trophy(8, 1);
  VEX_GF::G_WINDOW *popup = scene->hud().find("HUD_TROPHY");
  ASSERT_NE(popup, nullptr);
  frames(1);
  ASSERT_TRUE(popup->is_open());
  EXPECT_FALSE(panel_widget->visible);
  EXPECT_TRUE(tutorial().is_held_back());
  EXPECT_EQ(arrows_drawn(), 0);
  for (int32_t i = 0; i < 2000 && (popup->is_open() ||
                                   popup->get_animation() != VEX_GF::ANIM_IDLE);
       ++i)
    frames(1);
  ASSERT_FALSE(popup->is_open());
  frames(1);
  EXPECT_TRUE(panel_widget->visible);
  EXPECT_FALSE(tutorial().is_held_back());
  EXPECT_EQ(arrows_drawn(), 2);
  EXPECT_EQ(step(), 1);
}

// The hurry line flies at the two-star time whether a step's panel is up
// or the tutorial was skipped: it is the player's word that the third star
// is gone, and it is drawn over the panel (ShippedHudData holds the order).
TEST_F(TutorialPlay, TheHurryLineFliesWhileAStepsPanelIsUp) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "step 1 on screen");
    start(1);
    ASSERT_EQ(step(), 1);
    if (skipped)
      scene->skip_tutorial();
    VEX::XC_GUI_WLABEL *line =
        find_label(*scene->hud().find("HUD_WATER_INSCRIPTION"), 1);
    ASSERT_NE(line, nullptr);
    const int32_t twoStars = scene->description()->data().timeFor2Stars;
    bool hurried = false;
    while (scene->water_timer() < (twoStars + 1) * 1000) {
      frames(1);
      hurried = hurried || line->get_text() == L"hurry";
    }
    EXPECT_TRUE(hurried);
    EXPECT_EQ(step(), skipped ? TUTORIAL_DONE : 1);
    scene.reset();
  }
}

TEST_F(TutorialPlay, LevelTwoRunsStepsNineFiveEightAndTenToTheEnd) {
  start(2);
  gPiecesPlacedCount = 5; // pieces of earlier levels count on
  // Step 9: a straight above the source.
  EXPECT_STEP(9, "DCP-", "a");
  EXPECT_THAT(arrow(2), IsVector(on_cell(9, 24)));
  take_first_tape_piece();
  click_cell(9, 24);
  ASSERT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(gPiecesPlacedCount, 6);

  // Step 5: the rock on (9, 21) by the destruction bonus; the tape waits.
  EXPECT_STEP(5, "--PT", "f");
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(272.0f, 360.0f)));
  EXPECT_THAT(arrow(1), IsVector(on_cell(9, 21)));
  const int32_t clicks = services.count_sound("sound_button_click");
  click_cell(12, 18); // another rock
  EXPECT_EQ(services.count_sound("sound_button_click"), clicks);
  click_cell(9, 21);
  click_cell(9, 21);
  EXPECT_EQ(scene->field()->content_type_at(9, 21), CELL_EMPTY);

  // Step 8: the press, and no cell of the field.
  EXPECT_STEP(8, "DC--", "c");
  const VEX::XS_VECTOR2 press = scene->press()->panel_rest_position() +
                                scene->press()->panel_picture_size() * 0.5f;
  EXPECT_THAT(arrow(1), IsVector(press));
  EXPECT_THAT(arrow(2), IsVector(VEX::XS_VECTOR2(830.0f, 668.0f)));
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(222.0f, press.y - 140.0f)));
  EXPECT_FALSE(tutorial().arrow_cell(1) || tutorial().arrow_cell(2));
  take_first_tape_piece();
  ASSERT_TRUE(scene->has_piece_in_hand());
  const int32_t wrong = services.count_sound("sound_tube_wrong");
  click_cell(9, 23);
  EXPECT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), wrong + 1);
  hand_to_press();
  EXPECT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(gPiecesPlacedCount, 0);

  // Step 10: the call button; any key ends it and the tutorial.
  EXPECT_STEP(10, "----", "");
  EXPECT_THAT(arrow(1), IsVector(VEX::XS_VECTOR2(-500.0f, -500.0f)));
  EXPECT_THAT(arrow(2), IsVector(VEX::XS_VECTOR2(860.0f, 683.0f)));
  EXPECT_THAT(panel(), IsVector(VEX::XS_VECTOR2(660.0f, 543.0f)));
  click_at(500.0f, 300.0f, 'K');
  EXPECT_TRUE(scene->tutorial()->is_completed());
  EXPECT_FALSE(gTutorialRunning);
  EXPECT_TRUE(services.player.tutorialCompleted);
}

} // namespace
} // namespace test
} // namespace game
