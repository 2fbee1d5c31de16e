// A level played through the scene's key handler: a piece taken from the
// tape, turned, put back, taken again and handed to the press; then the
// path laid click by click (each piece put into the hand as the tape would
// give it) until the level is won, its result recorded and, once the water
// has filled the pipes, the finish window shown. A pack level plays its
// close-up between the water and the finish window.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/field/pipe_kinds.hpp"
#include "game/field/trophy_ids.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_button5.hpp"
#include "play_fixture.hpp"

namespace game {
namespace test {
namespace {

using ScenePlay = SCENE_PLAY_FIXTURE;

TEST_F(ScenePlay, FromTheIntroToTheFinishWindowByClicks) {
  start(3);
  ASSERT_EQ(scene->state(), LEVEL_STATE_PLAYING);
  // A piece from the tape, turned by a right click and put back.
  const VEX::XS_VECTOR2 at = first_tape_piece();
  click_at(at.x, at.y);
  ASSERT_TRUE(scene->has_piece_in_hand());
  const int32_t angle = scene->hand_piece()->angle();
  click_at(at.x, at.y, 2);
  EXPECT_EQ(scene->hand_piece()->angle(), (angle + 90) % 360);
  click_at(at.x, at.y);
  EXPECT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_place"), 1);
  // Taken again and handed to the press.
  frames(30);
  press_a_tape_piece();
  EXPECT_EQ(scene->result().piecesPressed, 1);
  EXPECT_EQ(services.player.trophy_progress(6), 1);

  lay_path(11);
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  EXPECT_TRUE(services.logged("pause"));
  const int32_t water = scene->water_timer();
  const LEVEL_RESULT &result = scene->result();
  const int32_t stars = water < 8000 ? 3 : water < 16000 ? 2 : 1;
  EXPECT_EQ(result.stars, stars);
  const int32_t left = stars > 1 && water < 4000 ? (4000 - water) / 1000 : 0;
  EXPECT_EQ(result.score, 14 * 20 + 10 + left * 7);
  EXPECT_EQ(services.player.level_score(3), result.score);
  EXPECT_EQ(services.player.level_stars(3), stars);
  EXPECT_EQ(services.player.trophy_progress(8), 15);
  EXPECT_TRUE(services.logged("save players"));
  EXPECT_EQ(services.count_sound("sound_tube_place"), 16);
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 0);

  until_finished(20000);
  ASSERT_TRUE(services.logged("show WINDOW_FINISH"));
  EXPECT_EQ(services.count_sound("sound_level_finished"), 1);
  EXPECT_EQ(scene->state(), LEVEL_STATE_WON);
}

// The held piece is lit only where its click lays it. On level 4 the start
// opens up into (2, 10): a straight there is lit and laid; an end piece
// over the straight's open end fits by its sides but would seal the start's
// network, which the field takes back, so it shows grey and its click lays
// nothing.
TEST_F(ScenePlay, TheHeldPieceIsLitOnlyWhereItsClickLaysIt) {
  start(4);
  const auto hold_over = [&](int32_t type, int32_t angle, int32_t y) {
    ASSERT_TRUE(scene->carry_piece(type, angle));
    const VEX::XS_VECTOR2 centre = scene->field()->cell_centre(2, y);
    services.pointer = VEX::XS_POINT(int32_t(centre.x), int32_t(centre.y));
    scene->on_pointer_move();
  };
  hold_over(5, 90, 10);
  EXPECT_FALSE(scene->hand_piece()->is_grey());
  click_cell(2, 10);
  ASSERT_FALSE(scene->has_piece_in_hand());

  hold_over(1, 270, 9); // opens down, onto the straight
  const VEX::XS_POINT at = services.pointer;
  ASSERT_TRUE(scene->field()->can_place(scene->hand_piece(), at.x, at.y));
  EXPECT_TRUE(scene->hand_piece()->is_grey());
  click_cell(2, 9);
  EXPECT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
}

// The completion bonus lays whatever it offers. On level 4 a straight laid
// up from the start leaves the gap (2, 9) above it. Alone, the pipe that
// fits there is an end piece, which would seal the start's network: the
// field takes it back. Under a straight at (2, 8) it is a straight, which is
// laid. An empty hand's click on the gap stands the confirm button (the
// shop button with no bonus left) only where pressing it lays the piece,
// and is refused as a held piece's click is elsewhere; a second click on
// the gap, once the view has come to rest, lays it as the button does.
// With the bonus armed from its own button, the click lays the piece or is
// refused alike.
TEST_F(ScenePlay, TheCompletionBonusOffersOnlyWhatItLays) {
  const struct {
    const char *label;
    bool straightAbove; // the piece is laid
    bool armed;         // from the bonus's own button, not by the click
    int32_t bonuses;
    bool clickedAgain = false; // confirmed on the gap, not by the button
  } rows[] = {
      {"end piece, clicked", false, false, 2},
      {"straight, clicked", true, false, 2},
      {"straight, clicked twice", true, false, 2, true},
      {"end piece, armed", false, true, 2},
      {"straight, armed", true, true, 2},
      {"end piece, clicked with no bonus", false, false, 0},
      {"straight, clicked with no bonus", true, false, 0},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.label);
    scene.reset();
    remove_level_hud_windows();
    services.sounds.clear();
    services.player.completion_bonuses = row.bonuses;
    start(4);
    ASSERT_TRUE(scene->carry_piece(5, 90));
    click_cell(2, 10);
    ASSERT_FALSE(scene->has_piece_in_hand());
    if (row.straightAbove) {
      FIELD_CELL *above = scene->description()->data().cell_at(2, 8);
      ASSERT_NE(above, nullptr);
      above->lay_pipe(5, 90, 0);
    }
    if (row.armed)
      scene->use_bonus(1); // as the bonus's own button arms it
    // An armed click lays only once the view has come to rest.
    for (int32_t i = 0; i < 2000 && scene->field()->scroll_state() != 0; ++i)
      frames(1);
    ASSERT_EQ(scene->hand_mode(), row.armed ? 1 : 0);
    HUD_BUTTON_DESTRUCTION *buttons = scene->hud_windows().confirmButtons;
    ASSERT_NE(buttons, nullptr);
    const VEX::XC_GUI_BUTTON5 *button =
        find_button(*buttons, HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION);
    const VEX::XC_GUI_BUTTON5 *shop =
        find_button(*buttons, HUD_BUTTON_DESTRUCTION::BUTTON_SHOP);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(shop, nullptr);

    click_cell(2, 9);
    EXPECT_EQ(services.count_sound("sound_tube_wrong"),
              row.straightAbove ? 0 : 1);
    const bool offered = row.straightAbove && !row.armed;
    const bool laid = row.straightAbove && row.bonuses > 0;
    EXPECT_EQ(button->visible, offered && row.bonuses > 0);
    EXPECT_EQ(shop->visible, offered && row.bonuses == 0);
    if (offered) {
      // The selecting click has not laid the piece, though the view stood
      // still: the selection set it moving after the gaps.
      EXPECT_EQ(scene->field()->content_type_at(2, 9), CELL_EMPTY);
      if (row.clickedAgain) {
        for (int32_t i = 0; i < 2000 && scene->field()->scroll_state() != 0;
             ++i)
          frames(1);
        click_cell(2, 9);
        EXPECT_FALSE(button->visible);
      } else if (row.bonuses > 0) {
        // Pressed: the fixture's buttons have no pictures to be hit, so the
        // press comes as the button hands it on.
        buttons->on_gui_event(HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION);
        EXPECT_FALSE(button->visible);
      }
    }
    EXPECT_EQ(scene->field()->content_type_at(2, 9),
              laid ? CELL_PIPE : CELL_EMPTY);
    if (laid) {
      EXPECT_EQ(scene->description()->data().cell_at(2, 9)->pipeType, 5);
    }
    EXPECT_EQ(services.player.completion_bonuses, row.bonuses - (laid ? 1 : 0));
    EXPECT_EQ(services.count_sound("sound_bonus_fill"), laid ? 1 : 0);
    // A refused click leaves the hand as it was.
    EXPECT_EQ(scene->hand_mode(), row.armed && !row.straightAbove ? 1 : 0);
  }
}

// The confirm button lays the piece as the armed click does, and a press
// that lays nothing is told as every refusal is: the straight that made the
// gap (2, 9) take a straight is gone before the press, so only an end piece
// would fit there, which the field would take back.
//
// No play reaches this state: the button stands only over a gap the bonus
// fills, nothing changes the field's pipes but a click, and every click
// that can (a cell chosen for the destruction bonus, a piece taken from
// the belt before it is laid, the armed bonus laid on a gap) takes the
// selection and its button away with it. The test writes the straight into
// the cells and takes it out again behind the field's back. What it holds
// is the press itself: it weighs the gap afresh and spends nothing where
// nothing is laid, rather than trusting the selection it was shown for.
TEST_F(ScenePlay, APressOfTheConfirmButtonThatLaysNothingIsRefused) {
  services.player.completion_bonuses = 2;
  start(4);
  ASSERT_TRUE(scene->carry_piece(5, 90));
  click_cell(2, 10);
  ASSERT_FALSE(scene->has_piece_in_hand());
  FIELD_CELL *above = scene->description()->data().cell_at(2, 8);
  ASSERT_NE(above, nullptr);
  above->lay_pipe(5, 90, 0);
  click_cell(2, 9);
  HUD_BUTTON_DESTRUCTION *buttons = scene->hud_windows().confirmButtons;
  ASSERT_NE(buttons, nullptr);
  const VEX::XC_GUI_BUTTON5 *button =
      find_button(*buttons, HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->visible);

  above->clear();
  scene->field()->rebuild_open_connections();
  buttons->on_gui_event(HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION);
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
  EXPECT_EQ(services.count_sound("sound_bonus_fill"), 0);
  EXPECT_EQ(scene->field()->content_type_at(2, 9), CELL_EMPTY);
  EXPECT_EQ(services.player.completion_bonuses, 2);
  EXPECT_EQ(scene->result().bonusesUsed, 0);
  EXPECT_FALSE(button->visible);
}

// With the completion bonus armed the grey pieces are drawn every frame;
// the field's network is asked about them once, until the field changes.
TEST_F(ScenePlay, TheArmedCompletionBonusAsksTheNetworkOncePerChange) {
  services.player.completion_bonuses = 1;
  start(4);
  scene->set_hand_mode(1);
  scene->render();
  const PIPE_NETWORK &network = *scene->field()->network();
  const int64_t fills = network.fill_count();
  for (int32_t frame = 0; frame < 5; ++frame) {
    frames(1);
    scene->render();
  }
  EXPECT_EQ(network.fill_count(), fills);
}

// Level 4's coin expects the straight pipe laid on it. With Golden coins
// any pipe over it pays 8 and a quarter more; the very pipe it expected pays
// its 8 again. The finish panel counts the coin once, at the 8 it holds.
// Each play pays the coin afresh: the profile only logs it.
TEST_F(ScenePlay, TheExactPipePaysItsCoinTwiceAndThePanelCountsItOnce) {
  struct ROW {
    int32_t type; // laid on the coin
    int32_t paid;
    int32_t sounds;
  };
  const ROW rows[] = {{5, 10 + 8, 2}, {3, 10, 1}};
  services.shop[5] = 1;
  services.config["shop_5_upgrade1_value"] = 25;
  start(4);
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.type);
    const int32_t money = services.player.money;
    const int32_t sounds = services.count_sound("sound_money_received");
    for (int32_t y = 10; y >= 5; --y) {
      scene->carry_piece(y == 5 ? row.type : 5, 0);
      click_cell(2, y);
      ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
    }
    EXPECT_EQ(services.player.money, money + row.paid);
    EXPECT_EQ(services.count_sound("sound_money_received"),
              sounds + row.sounds);
    const LEVEL_RESULT &result = scene->result();
    EXPECT_EQ(result.moneyCollected, 8);
    EXPECT_EQ(result.moneyOnLevel, 8);
    scene->restart();
    until_playing();
  }
  EXPECT_EQ(services.player.level_record(4)->coins.size(), 2u);
}

// Level 4's coin at (2, 5) lies where the route up column 2 points. An end
// piece there would shut the water's pipes in with the final pipe's mouth
// still open: refused, it takes nothing, and the straight the coin expects,
// laid there next, is paid the coin and the coin's money once more.
TEST_F(ScenePlay, ARefusedPieceOnACoinLeavesItsMoneyForThePipeLaidNext) {
  start(4);
  for (int32_t y = 10; y >= 6; --y) {
    scene->carry_piece(5, 0);
    click_cell(2, y);
    ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
  }
  const int32_t money = services.player.money;
  ASSERT_TRUE(scene->carry_piece(1, 270)); // opens down
  click_cell(2, 5);
  ASSERT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(services.count_sound("sound_tube_wrong"), 1);
  EXPECT_EQ(scene->field()->content_type_at(2, 5), CELL_EMPTY);
  const VEX::XS_VECTOR2 rest = scene->press()->panel_rest_position();
  const VEX::XS_VECTOR2 size = scene->press()->panel_picture_size();
  click_at(rest.x + size.x / 2, rest.y + size.y / 2);
  ASSERT_FALSE(scene->has_piece_in_hand());

  scene->carry_piece(5, 0);
  click_cell(2, 5);
  ASSERT_FALSE(scene->has_piece_in_hand());
  EXPECT_EQ(services.player.money, money + 8 + 8);
  EXPECT_EQ(scene->result().moneyCollected, 8);
  EXPECT_EQ(services.count_sound("sound_money_received"), 2);
}

// The money sound marks the pipe a coin expected, not the money: on a coin
// worth nothing the coin sounds and so does its very pipe.
TEST_F(ScenePlay, TheExactPipeSoundsOnACoinWorthNothing) {
  start(4);
  scene->description()->data().cell_at(2, 5)->givesMoney = 0;
  const int32_t money = services.player.money;
  for (int32_t y = 10; y >= 5; --y) {
    scene->carry_piece(5, 0);
    click_cell(2, y);
    ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
  }
  EXPECT_EQ(services.player.money, money);
  EXPECT_EQ(scene->result().moneyCollected, 0);
  EXPECT_EQ(services.count_sound("sound_money_received"), 2);
}

// A win with a bonus and the press, then a replay without either that
// scores less: the level's record, its usage flags and the trophies that
// count the levels won with a bonus or the press stay as the better win
// left them.
TEST_F(ScenePlay, ALowerScoringWinLeavesTheUsageFlagsAndTheirTrophiesAlone) {
  services.developer = true;
  services.player.destruction_bonuses = 1;
  for (int32_t level = 2; level <= 3; ++level)
    services.player.level_record(level)->lock = false;
  start(3);
  FIELD_CELL *rock = scene->description()->data().cell_at(5, 5);
  rock->contentType = CELL_OBSTACLE;
  rock->obstacleType = 1;
  rock->isDestructible = true;
  click_cell(5, 5);
  click_cell(5, 5);
  ASSERT_EQ(scene->result().bonusesUsed, 1);
  press_a_tape_piece();
  ASSERT_EQ(scene->result().piecesPressed, 1);
  click_at(10, 10, 'W');
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  const PLAYER_LEVEL_RECORD &record = *services.player.level_record(3);
  const int32_t best = record.score;
  ASSERT_EQ(record.stars, 3);
  ASSERT_TRUE(record.bonusesUsed && record.pressUsed);
  const auto trophies = [this] {
    return std::make_pair(
        services.player.trophy_progress(TROPHY_LEVELS_WITH_BONUS),
        services.player.trophy_progress(TROPHY_LEVELS_WITH_PRESS));
  };
  ASSERT_EQ(trophies(), std::make_pair(1, 1));

  scene->restart();
  until_playing();
  click_at(10, 10, 'F');
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  ASSERT_LT(scene->result().score, best);
  EXPECT_EQ(record.score, best);
  EXPECT_EQ(record.stars, 3);
  EXPECT_TRUE(record.bonusesUsed);
  EXPECT_TRUE(record.pressUsed);
  EXPECT_EQ(services.player.count_levels_bonuses_used(), 1);
  EXPECT_EQ(services.player.count_levels_press_used(), 1);
  EXPECT_EQ(trophies(), std::make_pair(1, 1));
}

TEST_F(ScenePlay, APackLevelPlaysItsCloseUpBetweenTheWaterAndTheFinish) {
  start(5);
  lay_path(59);
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  bool closeUp = false;
  for (int32_t i = 0; i < 40000 && !services.logged("show WINDOW_FINISH");
       ++i) {
    frames(1);
    closeUp = closeUp || scene->state() == LEVEL_STATE_CLOSE_UP;
  }
  EXPECT_TRUE(closeUp);
  EXPECT_TRUE(services.logged("show WINDOW_FINISH"));
  EXPECT_EQ(scene->state(), LEVEL_STATE_WON);
}

TEST_F(ScenePlay, APackWithoutItsCloseUpFinishesAtOnce) {
  std::filesystem::remove(data.game_folder() + "/closeup_1.xml");
  start(5);
  scene->set_state(LEVEL_STATE_WON);
  scene->open_close_up();
  EXPECT_EQ(scene->state(), LEVEL_STATE_WON);
  EXPECT_TRUE(services.logged("show WINDOW_FINISH"));
}

TEST_F(ScenePlay, TheCompletionPieceKeepsItsOwnPlaceWhileATapePieceIsCarried) {
  services.player.completion_bonuses = 2;
  start(1);
  // Tutorial step 6 keeps hand mode 1 when a tape piece is taken.
  scene->skip_tutorial();
  ASSERT_NE(services.tutorial, nullptr);
  services.tutorial->restart();
  services.tutorial->go_to_step(6);
  take_tape_piece_beside_completion_piece();
  gTutorialRunning = false;
}

// The level's last gap filled by the completion piece wins it, and the
// piece counts in what the won level records of it: the statistics file's
// completion uses and the result's bonuses.
TEST_F(ScenePlay, ACompletionPieceThatWinsCountsInTheWonLevelsStatistics) {
  services.player.completion_bonuses = 1;
  start(3);
  lay_path(11, 5);
  ASSERT_EQ(scene->state(), LEVEL_STATE_PLAYING);
  click_cell(6, 0);
  ASSERT_EQ(scene->hand_mode(), 1);
  scene->apply_completion_piece();
  ASSERT_EQ(scene->state(), LEVEL_STATE_WON);
  EXPECT_TRUE(services.logged("statistics 3 1 0 0"));
  EXPECT_EQ(scene->result().bonusesUsed, 1);
  EXPECT_EQ(services.player.completion_bonuses, 0);
}

TEST_F(ScenePlay, DestructionWeakensAStrongObstacleStepByStep) {
  services.player.destruction_bonuses = 4;
  start(3);
  FIELD_CELL *cell = scene->description()->data().cell_at(5, 5);
  cell->contentType = CELL_OBSTACLE;
  cell->obstacleType = 1;
  cell->isDestructible = true;
  for (int32_t expected : {2, 3}) {
    click_cell(5, 5);
    click_cell(5, 5);
    EXPECT_EQ(cell->obstacleType, expected);
  }
  EXPECT_EQ(services.player.trophy_progress(17), 0);
  click_cell(5, 5);
  click_cell(5, 5);
  EXPECT_EQ(scene->field()->content_type_at(5, 5), CELL_EMPTY);
  EXPECT_EQ(services.player.trophy_progress(17), 1);
  EXPECT_EQ(services.player.destruction_bonuses, 1);
  EXPECT_EQ(services.player.trophy_progress(4), 3);
  EXPECT_EQ(scene->result().bonusesUsed, 3);
}

TEST_F(ScenePlay, DeveloperKeysGiveBonusesBackToTheBaseCapAndWin) {
  services.developer = true;
  services.shop[8] = 1;
  services.config["shop_8_upgrade1_value"] = 2;
  services.player.destruction_bonuses = 3;
  start(3);
  EXPECT_EQ(scene->destruction_bonus_cap(), 7);
  click_at(10, 10, 'N');
  EXPECT_EQ(services.player.destruction_bonuses, 5);
  services.player.completion_bonuses = 1;
  click_at(10, 10, 'B');
  EXPECT_EQ(services.player.completion_bonuses, 11 > 7 ? 5 : 11);
  click_at(10, 10, 'W');
  EXPECT_EQ(scene->state(), LEVEL_STATE_WON);
  EXPECT_EQ(scene->result().stars, 3);
}

} // namespace
} // namespace test
} // namespace game
