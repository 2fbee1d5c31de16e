// Rules of the played level that a player meets on every level: the field
// moving two steps a played frame, a piece that fits nowhere, the water time
// that connected equipment gives back, the bonus piece's reward, the strong
// obstacle block and a laid pipe under the destruction bonus, a full belt
// that keeps the carried piece out, and the completion piece taken with its
// confirm button, with the tutorial's step 6 around it.
#include <gtest/gtest.h>

#include "game/field/pipe_kinds.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "gui/xc_gui_container.hpp"
#include "level_3_text.hpp"
#include "play_fixture.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace test {
namespace {

// Level 3 is 10 x 12: the starting pipe at (2, 11) opens up into (2, 10),
// the only open connection; (8, 5) touches nothing.
constexpr int32_t GAP_X = 2, GAP_Y = 10;

class SceneRules : public SCENE_PLAY_FIXTURE {
protected:
  // The level built and played again from its intro.
  void restart(int32_t level) {
    scene.reset();
    remove_level_hud_windows();
    services.sounds.clear();
    start(level);
  }
  // Tutorial level 1 with its tutorial skipped, so a test can set a step
  // itself; answers the gap above the starting pipe.
  VEX::XS_POINT start_untaught() {
    restart(1);
    scene->skip_tutorial();
    EXPECT_NE(services.tutorial, nullptr);
    const VEX::XS_POINT source = scene->field()->start_cell();
    return VEX::XS_POINT(source.x, source.y - 1);
  }
  // A straight up and down above the gap, which then takes the completion
  // piece as a straight between it and the starting pipe.
  void put_straight_above(VEX::XS_POINT gap) {
    const bool sides[4] = {true, false, true, false};
    int32_t type = 0;
    float angle = 0;
    ASSERT_TRUE(pipe_for_open_sides(sides, type, angle));
    FIELD_CELL *cell = scene->description()->data().cell_at(gap.x, gap.y - 1);
    ASSERT_NE(cell, nullptr);
    cell->contentType = CELL_PIPE;
    cell->pipeType = type;
    cell->pipeAngle = int32_t(angle);
    cell->pipePartNumber = 0;
  }
};

TEST_F(SceneRules, APlayedFrameMovesTheScrollAndTheWaterTwoFieldSteps) {
  start(3);
  ASSERT_EQ(scene->description()->data().scrollingType, 0);
  LEVEL_FIELD &field = *scene->field();
  const float time = float(scene->level_time());

  // The field scrolls down towards its start from 100 pixels below it.
  const VEX::XS_VECTOR2 start = field.origin();
  field.set_origin(start.x, start.y + 100.0f);
  field.scroll_to_start();
  float before = field.origin().y;
  frames(1);
  const float frameStep = before - field.origin().y;
  before = field.origin().y;
  field.update(time);
  const float fieldStep = before - field.origin().y;
  EXPECT_GT(fieldStep, 0.0f);
  EXPECT_NEAR(frameStep, 2.0f * fieldStep, 0.01f) << "the scroll";

  // The water fills the starting pipe.
  field.start_water();
  field.update(time);
  const VEX::XS_POINT source = field.start_cell();
  const FIELD_CELL &cell =
      *scene->description()->data().cell_at(source.x, source.y);
  float fill = cell.waterFill;
  frames(1);
  const float frameFill = cell.waterFill - fill;
  fill = cell.waterFill;
  field.update(time);
  const float fieldFill = cell.waterFill - fill;
  EXPECT_GT(fieldFill, 0.0f) << "still filling";
  EXPECT_NEAR(frameFill, 2.0f * fieldFill, 0.01f) << "the water";
}

TEST_F(SceneRules, APieceThatFitsNowhereComesBackToItsAngle) {
  const struct {
    int32_t type, angle;
  } pieces[] = {{5, 0}, {5, 90}, {4, 0}, {4, 90}, {4, 180}, {4, 270}};
  for (const auto &p : pieces) {
    restart(3);
    ASSERT_TRUE(scene->carry_piece(p.type, p.angle));
    click_cell(8, 5);
    ASSERT_TRUE(scene->has_piece_in_hand()) << p.type << " " << p.angle;
    EXPECT_EQ(scene->hand_piece()->angle(), p.angle) << p.type;
    EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1) << p.type;
    EXPECT_EQ(services.count_sound("sound_tube_place"), 0) << p.type;
    EXPECT_EQ(scene->field()->content_type_at(8, 5), CELL_EMPTY);
  }
}

// Level 3 with a 2 x 2 equipment pipe (type 15, number 3) over (3, 9) to
// (4, 10), right of the cell above the starting pipe, and the water source
// (type 13) over (0, 10) to (1, 11), left of the starting pipe.
const std::string EQUIPMENT_LEVEL = level_3_with(pump_cells(15, 3, 9));

TEST_F(SceneRules, JoiningEquipmentGivesBackItsWaterTime) {
  tool_tests::scratch_folder levels;
  levels.write("level_3.xml", EQUIPMENT_LEVEL);
  services.levels = FOLDER_LEVEL_SOURCE(levels.path());
  const struct {
    int32_t seconds;
    int32_t expected; // from a water timer of 3000 ms
  } credits[] = {{2, 1000}, {3, 0}, {9, 0}};
  for (const auto &credit : credits) {
    services.config["equipment_type3"] = float(credit.seconds);
    restart(3);
    frames(200);
    ASSERT_EQ(scene->water_timer(), 3000);
    // A T from the start below to the equipment on the right, closed
    // towards the source; it leaves its upper end open, so the network
    // stays open.
    scene->carry_piece(2, 0);
    click_cell(GAP_X, GAP_Y);
    ASSERT_FALSE(scene->has_piece_in_hand());
    EXPECT_EQ(services.count_sound("sound_equip_connect"), 1);
    EXPECT_EQ(scene->water_timer(), credit.expected) << credit.seconds;
  }
}

// A pump gives its seconds back once: cut off by the destruction bonus and
// joined again, it sounds as before but gives no time, and its message,
// which tells of the seconds, does not fly.
TEST_F(SceneRules, EquipmentJoinedAgainGivesNoSecondsAndSaysNone) {
  tool_tests::scratch_folder levels;
  levels.write("level_3.xml", EQUIPMENT_LEVEL);
  services.levels = FOLDER_LEVEL_SOURCE(levels.path());
  services.config["equipment_type3"] = 2.0f;
  services.player.destruction_bonuses = 1;
  restart(3);
  frames(200);
  WATER_INSCRIPTION_PANEL *message = scene->hud_windows().waterInscription;
  ASSERT_NE(message, nullptr);
  const auto join = [&] {
    ASSERT_TRUE(scene->carry_piece(2, 0));
    click_cell(GAP_X, GAP_Y);
    ASSERT_FALSE(scene->has_piece_in_hand());
  };
  join();
  EXPECT_EQ(scene->water_timer(), 1000);
  EXPECT_NE(message->flight_state(), HUD_PANEL_WATER_INSCRIPTION::IDLE);
  for (int32_t i = 0; i < 2000 && message->flight_state() != 0; ++i)
    frames(1);
  ASSERT_EQ(message->flight_state(), HUD_PANEL_WATER_INSCRIPTION::IDLE);

  click_cell(GAP_X, GAP_Y); // the T under the destruction bonus
  click_cell(GAP_X, GAP_Y);
  ASSERT_EQ(scene->field()->content_type_at(GAP_X, GAP_Y), CELL_EMPTY);
  const int32_t timer = scene->water_timer();
  join();
  EXPECT_EQ(services.count_sound("sound_equip_connect"), 2);
  EXPECT_EQ(scene->water_timer(), timer);
  EXPECT_EQ(message->flight_state(), HUD_PANEL_WATER_INSCRIPTION::IDLE);
}

TEST_F(SceneRules, EveryRewardOfABonusPieceCountsForTrophyTwelve) {
  services.config["specialPipe_getScoreProbability_scoreValue"] = 40;
  const struct {
    int32_t scoreChance, completionChance;
    int32_t score, completion, destruction;
  } draws[] = {{100, 0, 40, 0, 0}, {0, 100, 0, 1, 0}, {0, 0, 0, 0, 1}};
  int32_t trophy = 0;
  for (const auto &d : draws) {
    services.config["specialPipe_getScoreProbability"] = float(d.scoreChance);
    services.config["specialPipe_getCompletionBonusProbability"] =
        float(d.completionChance);
    services.player.completion_bonuses = 0;
    services.player.destruction_bonuses = 0;
    restart(3);
    scene->carry_piece(5, 0);
    scene->hand_piece()->set_bonus(true);
    click_cell(GAP_X, GAP_Y);
    ASSERT_FALSE(scene->has_piece_in_hand());
    EXPECT_EQ(services.player.trophy_progress(12), ++trophy);
    EXPECT_EQ(services.count_sound("sound_receive_bonus_reward"), 1);
    EXPECT_EQ(scene->result().score, d.score) << "no pipe score";
    EXPECT_EQ(services.player.completion_bonuses, d.completion);
    EXPECT_EQ(services.player.destruction_bonuses, d.destruction);
  }
}

TEST_F(SceneRules, AStrongBlockBreaksIntoFourObstaclesWeakenedOneByOne) {
  services.player.destruction_bonuses = 4;
  start(3);
  // A type-4 block over (5, 5) to (6, 6), laid from its part 0.
  VEX::XS_POINT parts[4];
  for (int32_t part = 0; part < 4; ++part) {
    const VEX::XS_VECTOR2 at = obstacle_part_cell(4, 0, 0, 5, 5, part);
    parts[part] = VEX::XS_POINT(int32_t(at.x), int32_t(at.y));
    FIELD_CELL *cell =
        scene->description()->data().cell_at(parts[part].x, parts[part].y);
    ASSERT_NE(cell, nullptr);
    cell->contentType = CELL_OBSTACLE;
    cell->obstacleType = 4;
    cell->obstaclePartNumber = part;
    cell->isDestructible = true;
  }
  // Selected and confirmed on its last part.
  click_cell(parts[3].x, parts[3].y);
  click_cell(parts[3].x, parts[3].y);
  for (const VEX::XS_POINT &p : parts) {
    const FIELD_CELL &cell = *scene->description()->data().cell_at(p.x, p.y);
    EXPECT_EQ(scene->field()->content_type_at(p.x, p.y), CELL_OBSTACLE);
    EXPECT_EQ(cell.obstacleType, 2) << p.x << ", " << p.y;
    EXPECT_EQ(cell.obstaclePartNumber, 0) << p.x << ", " << p.y;
    EXPECT_EQ(cell.obstacleAngle % 90, 0);
  }
  // Each is now its own obstacle: two hits on part 0 clear it alone.
  for (int32_t hit = 0; hit < 2; ++hit) {
    click_cell(parts[0].x, parts[0].y);
    click_cell(parts[0].x, parts[0].y);
  }
  EXPECT_EQ(scene->field()->content_type_at(parts[0].x, parts[0].y),
            CELL_EMPTY);
  for (int32_t part = 1; part < 4; ++part) {
    EXPECT_EQ(scene->field()->content_type_at(parts[part].x, parts[part].y),
              CELL_OBSTACLE)
        << part;
    EXPECT_EQ(scene->description()
                  ->data()
                  .cell_at(parts[part].x, parts[part].y)
                  ->obstacleType,
              2)
        << part;
  }
  EXPECT_EQ(services.player.destruction_bonuses, 1);
}

// The destruction bonus blasts a pipe the player laid as it blasts a rock:
// clicked with an empty hand, the pipe gets the confirm button, and a
// second click lifts it, spends a bonus and opens its gap again. Level 4's
// coin cell is not destructible, nor are the level's own pipes: a pipe laid
// on the coin stays, and so does the starting pipe.
TEST_F(SceneRules, APipeLaidOffTheCoinsIsBlownAwayLikeARock) {
  services.player.destruction_bonuses = 2;
  start(4);
  for (int32_t y = 10; y >= 5; --y) {
    ASSERT_TRUE(scene->carry_piece(5, 90));
    click_cell(2, y);
    ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
  }
  const VEX::XC_GUI_OBJECT &confirm =
      *scene->hud_windows().confirmButtons->get_gui().find(
          HUD_BUTTON_DESTRUCTION::BUTTON_DESTRUCTION);
  for (const VEX::XS_POINT &kept : {VEX::XS_POINT{2, 5}, {2, 11}}) {
    click_cell(kept.x, kept.y);
    EXPECT_FALSE(confirm.visible) << "row " << kept.y;
    click_cell(kept.x, kept.y);
    EXPECT_EQ(scene->field()->content_type_at(kept.x, kept.y), CELL_PIPE)
        << "row " << kept.y;
  }
  click_cell(2, 7);
  EXPECT_TRUE(confirm.visible);
  click_cell(2, 7);
  EXPECT_EQ(scene->field()->content_type_at(2, 7), CELL_EMPTY);
  EXPECT_NE(scene->field()->open_connection_at(2, 7), 0);
  EXPECT_FALSE(confirm.visible);
  EXPECT_EQ(services.player.destruction_bonuses, 1);
  EXPECT_EQ(services.count_sound("sound_bonus_destroy"), 1);
}

// A carried piece goes back onto the belt only where there is room between
// its pieces: a click on a full belt is refused as a refused placement is,
// and the piece stays in the hand.
TEST_F(SceneRules, AFullBeltLeavesTheCarriedPieceInTheHand) {
  start(3);
  const TAPE &belt = *scene->tape();
  for (int32_t i = 0; i < 20000 && belt.pieces().size() < size_t(TAPE::PLACES);
       ++i)
    frames(1);
  ASSERT_EQ(belt.pieces().size(), size_t(TAPE::PLACES));
  frames(200); // the last piece slides into its slot
  ASSERT_TRUE(scene->carry_piece(5, 0));
  click_at(float(belt.start_x()) + float(TAPE::STRIP_LENGTH) / 2.0f,
           TAPE::ROW_Y);
  EXPECT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
  EXPECT_EQ(services.count_sound("sound_tube_place"), 0);
  EXPECT_EQ(belt.pieces().size(), size_t(TAPE::PLACES));
}

TEST_F(SceneRules, TheConfirmButtonSpendsOneCompletionBonusUnlessStepSixHolds) {
  const struct {
    const char *label;
    int32_t step; // 0: no tutorial
    bool placed;
  } cases[] = {
      {"no tutorial", 0, true},
      {"step 6 points elsewhere", 6, false},
      {"another step", 3, true},
  };
  int32_t spent = 0;
  for (const auto &c : cases) {
    const VEX::XS_POINT gap = start_untaught();
    put_straight_above(gap);
    services.player.completion_bonuses = 2;
    const int32_t used = scene->result().bonusesUsed;
    click_cell(gap.x, gap.y);
    ASSERT_EQ(scene->hand_mode(), 1) << c.label;
    if (c.step) {
      services.tutorial->restart();
      services.tutorial->go_to_step(c.step);
    }
    scene->apply_completion_piece();
    const int32_t placed = c.placed ? 1 : 0;
    spent += placed;
    EXPECT_EQ(scene->field()->content_type_at(gap.x, gap.y),
              c.placed ? CELL_PIPE : CELL_EMPTY)
        << c.label;
    EXPECT_EQ(services.player.completion_bonuses, 2 - placed) << c.label;
    EXPECT_EQ(services.player.trophy_progress(5), spent) << c.label;
    EXPECT_EQ(scene->result().bonusesUsed, used + placed) << c.label;
    EXPECT_EQ(services.count_sound("sound_bonus_fill"), placed) << c.label;
    gTutorialRunning = false;
  }
}

TEST_F(SceneRules, AtStepSixATapePieceStopsTheFeed) {
  const VEX::XS_POINT gap = start_untaught();
  services.tutorial->restart();
  services.tutorial->go_to_step(6);
  ASSERT_FALSE(scene->tape()->feed_stopped());
  scene->carry_piece(5, 0);
  click_cell(gap.x, gap.y);
  ASSERT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(services.tutorial->current_step(), 6) << "shown again";
  EXPECT_TRUE(scene->tape()->feed_stopped());
  gTutorialRunning = false;
}

} // namespace
} // namespace test
} // namespace game
