// A level played through the scene's key handler: a piece taken from the
// tape, turned, put back, taken again and handed to the press; then the
// path laid click by click (each piece put into the hand as the tape would
// give it) until the level is won, its result recorded and, once the water
// has filled the pipes, the finish window shown. A pack level plays its
// close-up between the water and the finish window.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/field/pipe_kinds.hpp"
#include "game/level/scene_hud_host.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "scene_fixture.hpp"

namespace game {
namespace test {
namespace {

// The player's profile and what the scene hands to the game.
class PLAY_SERVICES : public TEST_LEVEL_SERVICES {
public:
  PLAY_SERVICES() : player(L"Tester") {
    config["pipe_4"] = 10;
    config["pipe_5"] = 20;
    config["numberOfPointsPerRemainingSecond"] = 7;
    config["maximumNumberOfCompletionBonus"] = 5;
    config["maximumNumberOfDestructionBonus"] = 5;
    config["closeUpAnimationFrameTime"] = 0.1f;
    config["closeUpAnimationTotalTimeAfterFirstPlay"] = 1.0f;
    config["closeUpShowScaleTime"] = 0.2f;
    config["baseSpeedOfCoolDownOfPressInSeconds"] = 5;
  }
  gPlayer_Pluvo *profile() const override { return &player; }
  int32_t money() const override { return player.money; }
  int32_t completion_bonuses() const override {
    return player.completion_bonuses;
  }
  int32_t destruction_bonuses() const override {
    return player.destruction_bonuses;
  }
  void set_completion_bonuses(int32_t n) override {
    player.completion_bonuses = n;
  }
  void set_destruction_bonuses(int32_t n) override {
    player.destruction_bonuses = n;
  }
  int32_t level_score(int32_t) const override { return 0; }
  void save_players() override { gameWindows.push_back("save players"); }
  void write_statistics(int32_t level, int32_t completion, int32_t destruction,
                        int32_t press, int32_t) override {
    gameWindows.push_back("statistics " + std::to_string(level) + " " +
                          std::to_string(completion) + " " +
                          std::to_string(destruction) + " " +
                          std::to_string(press));
  }
  bool developer_keys() const override { return developer; }
  bool all_levels_open() const override { return false; }
  const VEX::XC_STRING_TABLE *strings() const override { return nullptr; }

  bool logged(const std::string &entry) const {
    for (const std::string &e : gameWindows)
      if (e == entry)
        return true;
    return false;
  }
  int32_t count_sound(const std::string &name) const {
    int32_t n = 0;
    for (const std::string &s : sounds)
      n += s == "play " + name;
    return n;
  }

  mutable gPlayer_Pluvo player;
  bool developer = false;
};

class ScenePlay : public ::testing::Test {
protected:
  // The builders are the factories' for the whole program: the plain
  // windows come back for the suites that run after this one.
  void TearDown() override {
    scene.reset();
    remove_level_hud_windows();
  }
  void start(int32_t level) {
    install_level_hud_windows();
    gCurrentLevel = level;
    gTutorialRunning = false;
    gPiecesPlacedCount = 0;
    scene = std::make_unique<CScene_Level>(&services);
    scene->init();
    until_playing();
  }
  void frames(int32_t count) {
    VEX::xcFRAME_DELTA = services.frameTime;
    for (int32_t i = 0; i < count; ++i) {
      gClockMs += 15;
      scene->update();
    }
  }
  void until_playing() {
    for (int32_t i = 0; i < 2000 && scene->state() != LEVEL_STATE_PLAYING; ++i)
      frames(1);
  }
  void click_at(float x, float y, int32_t key = 1) {
    services.pointer = VEX::XS_POINT(int32_t(x), int32_t(y));
    scene->on_pointer_move();
    scene->on_key_down(key);
    scene->on_key_up(key);
  }
  void click_cell(int32_t x, int32_t y) {
    const VEX::XS_VECTOR2 centre = scene->field()->cell_centre(x, y);
    click_at(centre.x, centre.y);
  }
  // Lays the path of the fixture levels: straight up column 2 from the
  // starting pipe, a bend in row 0, straight on to the final pipe.
  void lay_path(int32_t bottom) {
    for (int32_t y = bottom - 1; y >= 1; --y) {
      scene->carry_piece(5, 0);
      click_cell(2, y);
      ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
    }
    scene->carry_piece(4, 0);
    click_cell(2, 0);
    ASSERT_FALSE(scene->has_piece_in_hand());
    for (int32_t x = 3; x <= 6; ++x) {
      scene->carry_piece(5, 0);
      click_cell(x, 0);
      ASSERT_FALSE(scene->has_piece_in_hand()) << "column " << x;
    }
  }
  // Frames until the finish window shows (at most limit).
  void until_finished(int32_t limit) {
    for (int32_t i = 0; i < limit && !services.logged("show WINDOW_FINISH");
         ++i)
      frames(1);
  }
  VEX::XS_VECTOR2 first_tape_piece() {
    for (int32_t i = 0; i < 2000 && scene->tape()->pieces().size() < 2; ++i)
      frames(1);
    return scene->tape()->pieces().begin()->second->position();
  }

  VEX::XC_INPUT input;
  HUD_DATA data;
  PLAY_SERVICES services;
  std::unique_ptr<CScene_Level> scene;
};

TEST_F(ScenePlay, FromTheIntroToTheFinishWindowByClicks) {
  start(3);
  ASSERT_EQ(scene->state(), LEVEL_STATE_PLAYING);
  // A piece from the tape, turned by a right click and put back.
  VEX::XS_VECTOR2 at = first_tape_piece();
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
  at = first_tape_piece();
  click_at(at.x, at.y);
  ASSERT_TRUE(scene->has_piece_in_hand());
  const VEX::XS_VECTOR2 rest = scene->press()->panel_rest_position();
  const VEX::XS_VECTOR2 size = scene->press()->panel_picture_size();
  click_at(rest.x + size.x / 2, rest.y + size.y / 2);
  EXPECT_FALSE(scene->has_piece_in_hand());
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
  gTutorialRunning = true;
  ASSERT_NE(services.tutorial, nullptr);
  services.tutorial->go_to_step(6);
  scene->set_hand_mode(1);
  ASSERT_NE(scene->completion_piece(), nullptr);
  const VEX::XS_VECTOR2 at = first_tape_piece();
  click_at(at.x, at.y);
  ASSERT_TRUE(scene->has_piece_in_hand());
  EXPECT_EQ(scene->hand_mode(), 1);
  ASSERT_NE(scene->completion_piece(), nullptr);
  EXPECT_NE(scene->hand_piece(), scene->completion_piece());
  frames(5);
  scene->render();
  gTutorialRunning = false;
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
