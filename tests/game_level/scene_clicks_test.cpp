// Every click on what the field shows to click, a pipe, a pump or a marked
// cell, is answered: acted on (a selection with its button, a piece laid)
// or refused with the "wrong" sound and nothing changed, whether the hand
// is empty or armed with the completion piece, with bonuses held or none.
#include <gtest/gtest.h>

#include <string>

#include "game/field/pipe_kinds.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_button5.hpp"
#include "level_3_text.hpp"
#include "play_fixture.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace test {
namespace {

// Level 3 (10 x 12): the starting pipe at (2, 11) opens up; the water source
// (type 13) lies over (0, 10) to (1, 11), left of it. A 5-coin at (2, 10)
// that the destruction bonus may not take; a pump (type 15) over (3, 8) to
// (4, 9); a rock at (8, 5); the final pipe at (7, 0) opens left into (6, 0).
const std::string CLICKS_LEVEL = level_3_with(
    R"(  <cell x="2" y="10" contentType="2" pipeType="5" pipeAngle="90"
      pipePartNumber="0" givesMoney="5" isSpecial="true" isDestructible="false"/>
  <cell x="8" y="5" contentType="1" obstacleType="3" obstacleAngle="0"
      obstaclePartNumber="0" isDestructible="true"/>
)" + pump_cells(15, 3, 8));

const VEX::XS_POINT STRAIGHT_ON_THE_COIN{2, 10};
const VEX::XS_POINT BEND_INTO_THE_PUMP{2, 9};
const VEX::XS_POINT PUMP{3, 8};
const VEX::XS_POINT PUMP_SIDE{5, 8};
const VEX::XS_POINT START{2, 11};
const VEX::XS_POINT SOURCE{0, 10};
const VEX::XS_POINT FINAL{7, 0};
const VEX::XS_POINT LEFT_OF_THE_FINAL{6, 0};
const VEX::XS_POINT ROCK{8, 5};

class SceneClicks : public SCENE_PLAY_FIXTURE {
protected:
  void SetUp() override {
    levels.write("level_3.xml", CLICKS_LEVEL);
    services.levels = FOLDER_LEVEL_SOURCE(levels.path());
  }
  // The level begun again with the bonuses given.
  void restart(int32_t completion, int32_t destruction) {
    scene.reset();
    remove_level_hud_windows();
    services.player.completion_bonuses = completion;
    services.player.destruction_bonuses = destruction;
    start(3);
  }
  // A straight up from the start over the coin, and a bend from it into the
  // pump: the water's pipes go on only through the pump, whose free sides
  // are marked.
  void lay_into_the_pump() {
    ASSERT_TRUE(scene->carry_piece(5, 90));
    click_cell(STRAIGHT_ON_THE_COIN.x, STRAIGHT_ON_THE_COIN.y);
    ASSERT_TRUE(scene->carry_piece(4, 0));
    click_cell(BEND_INTO_THE_PUMP.x, BEND_INTO_THE_PUMP.y);
    ASSERT_FALSE(scene->has_piece_in_hand());
    ASSERT_EQ(scene->field()->content_type_at(BEND_INTO_THE_PUMP.x,
                                              BEND_INTO_THE_PUMP.y),
              CELL_PIPE);
  }
  void until_the_view_rests() {
    for (int32_t i = 0; i < 2000 && scene->field()->scroll_state() != 0; ++i)
      frames(1);
  }
  bool is_pump_mark(VEX::XS_POINT cell) const {
    for (const OPEN_CONNECTION &mark : scene->field()->pump_marks())
      if (mark.x == cell.x && mark.y == cell.y)
        return true;
    return false;
  }
  // A confirm or shop button stands beside a cell.
  bool shows_a_button() {
    HUD_BUTTON_DESTRUCTION &buttons = *scene->hud_windows().confirmButtons;
    for (int32_t id = HUD_BUTTON_DESTRUCTION::BUTTON_DESTRUCTION;
         id <= HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION; ++id)
      if (const VEX::XC_GUI_BUTTON5 *button = find_button(buttons, id))
        if (button->visible)
          return true;
    return false;
  }

  tool_tests::scratch_folder levels;
};

// Each row: the cell clicked, how the hand is, the bonuses held, and
// whether the click acts (a selection or a piece laid) or is refused.
TEST_F(SceneClicks, EveryClickOnAPipeAPumpOrAMarkedCellIsActedOnOrRefused) {
  enum HAND { EMPTY, ARMED, ARMED_WHILE_THE_VIEW_MOVES };
  const struct {
    const char *label;
    VEX::XS_POINT cell;
    HAND hand;
    int32_t completion, destruction;
    bool acts;
  } rows[] = {
      {"pump", PUMP, EMPTY, 1, 1, false},
      {"pump, armed", PUMP, ARMED, 1, 1, false},
      {"pump's free side", PUMP_SIDE, EMPTY, 1, 1, false},
      {"pump's free side, no bonus", PUMP_SIDE, EMPTY, 0, 0, false},
      {"pump's free side, armed", PUMP_SIDE, ARMED, 1, 1, false},
      {"pipe on its coin", STRAIGHT_ON_THE_COIN, EMPTY, 1, 1, false},
      {"pipe on its coin, no bonus", STRAIGHT_ON_THE_COIN, EMPTY, 0, 0, false},
      {"pipe on its coin, armed", STRAIGHT_ON_THE_COIN, ARMED, 1, 1, false},
      {"starting pipe", START, EMPTY, 1, 1, false},
      {"water source", SOURCE, EMPTY, 1, 1, false},
      {"final pipe", FINAL, EMPTY, 1, 1, false},
      {"final pipe, armed", FINAL, ARMED, 1, 1, false},
      {"laid pipe", BEND_INTO_THE_PUMP, EMPTY, 1, 1, true},
      {"laid pipe, no bonus", BEND_INTO_THE_PUMP, EMPTY, 0, 0, true},
      {"laid pipe, armed", BEND_INTO_THE_PUMP, ARMED, 1, 1, true},
      {"rock", ROCK, EMPTY, 1, 1, true},
      {"rock, no bonus", ROCK, EMPTY, 0, 0, true},
      // An end piece there would shut the final pipe in: not offered.
      {"final's gap", LEFT_OF_THE_FINAL, EMPTY, 1, 1, false},
      {"final's gap, no bonus", LEFT_OF_THE_FINAL, EMPTY, 0, 0, false},
      {"final's gap, armed", LEFT_OF_THE_FINAL, ARMED, 1, 1, false},
      {"final's gap, armed while the view moves", LEFT_OF_THE_FINAL,
       ARMED_WHILE_THE_VIEW_MOVES, 1, 1, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.label);
    restart(row.completion, row.destruction);
    lay_into_the_pump();
    ASSERT_TRUE(is_pump_mark(PUMP_SIDE));
    if (row.hand != EMPTY)
      scene->use_bonus(1); // as the bonus's own button arms it
    until_the_view_rests();
    if (row.hand == ARMED_WHILE_THE_VIEW_MOVES)
      scene->field()->follow_open_connections();
    ASSERT_EQ(scene->field()->scroll_state() != 0,
              row.hand == ARMED_WHILE_THE_VIEW_MOVES);
    ASSERT_FALSE(shows_a_button());
    const int32_t content =
        scene->field()->content_type_at(row.cell.x, row.cell.y);
    const int32_t hand = scene->hand_mode();
    services.sounds.clear();

    click_cell(row.cell.x, row.cell.y);
    const bool acted =
        shows_a_button() ||
        scene->field()->content_type_at(row.cell.x, row.cell.y) != content;
    EXPECT_EQ(acted, row.acts);
    EXPECT_EQ(services.count_sound("sound_tube_wrong"), row.acts ? 0 : 1);
    if (!row.acts) {
      EXPECT_EQ(scene->hand_mode(), hand) << "the hand stays as it was";
      EXPECT_EQ(services.count_sound("sound_button_click"), 0);
    }
  }
}

// While the tutorial's step waits for a click on one cell, a click on a
// pipe elsewhere is refused: level 1's step 6 points the completion bonus
// at its gap, and the starting pipe is clicked.
TEST_F(SceneClicks, ATutorialStepThatWaitsElsewhereRefusesTheClick) {
  services.levels = FOLDER_LEVEL_SOURCE(FLUMARA_TEST_DATA_DIR "/levels");
  services.player.completion_bonuses = 1;
  start(1);
  scene->skip_tutorial();
  ASSERT_NE(services.tutorial, nullptr);
  services.tutorial->restart();
  services.tutorial->go_to_step(6);
  const VEX::XS_POINT source = scene->field()->start_cell();
  ASSERT_FALSE(scene->tutorial_points_at(2, source));
  services.sounds.clear();
  click_cell(source.x, source.y);
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
  EXPECT_FALSE(shows_a_button());
  EXPECT_EQ(services.tutorial->current_step(), 6);
  gTutorialRunning = false;
}

} // namespace
} // namespace test
} // namespace game
