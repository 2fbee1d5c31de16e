// A level scene on a player's profile, played through the scene's key
// handler: clicks at screen points or cells, frames of 1/64 s, the HUD
// classes built by the scene's factories while the fixture lives.
#pragma once

#include <gtest/gtest.h>

#include "game/level/scene_hud_host.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "scene_fixture.hpp"

namespace game {
namespace test {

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
  const VEX::XC_STRING_TABLE *strings() const override { return texts; }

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
  const VEX::XC_STRING_TABLE *texts = nullptr;
};

class SCENE_PLAY_FIXTURE : public ::testing::Test {
protected:
  // The builders are the factories' for the whole program: the plain
  // windows come back for the suites that run after this one.
  void TearDown() override {
    scene.reset();
    remove_level_hud_windows();
  }
  // The scene built for the level, in its intro.
  void begin(int32_t level) {
    install_level_hud_windows();
    gCurrentLevel = level;
    gTutorialRunning = false;
    gPiecesPlacedCount = 0;
    scene = std::make_unique<CScene_Level>(&services);
    scene->init();
  }
  void start(int32_t level) {
    begin(level);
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
  void click_cell(int32_t x, int32_t y, int32_t key = 1) {
    const VEX::XS_VECTOR2 centre = scene->field()->cell_centre(x, y);
    click_at(centre.x, centre.y, key);
  }
  // Lays the path of the fixture levels: straight up column 2 from the
  // starting pipe, a bend in row 0, straight on to the final pipe, or to
  // column `last` of row 0.
  void lay_path(int32_t bottom, int32_t last = 6) {
    for (int32_t y = bottom - 1; y >= 1; --y) {
      scene->carry_piece(5, 0);
      click_cell(2, y);
      ASSERT_FALSE(scene->has_piece_in_hand()) << "row " << y;
    }
    scene->carry_piece(4, 0);
    click_cell(2, 0);
    ASSERT_FALSE(scene->has_piece_in_hand());
    for (int32_t x = 3; x <= last; ++x) {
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
  // With the completion piece in hand (hand mode 1) a tape piece is taken:
  // the two are kept apart, and frames and the drawing run.
  void take_tape_piece_beside_completion_piece() {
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
  }
  VEX::XS_VECTOR2 first_tape_piece() {
    for (int32_t i = 0; i < 2000 && scene->tape()->pieces().size() < 2; ++i)
      frames(1);
    return scene->tape()->pieces().begin()->second->position();
  }
  // The first tape piece taken and handed to the press.
  void press_a_tape_piece() {
    const VEX::XS_VECTOR2 at = first_tape_piece();
    click_at(at.x, at.y);
    ASSERT_TRUE(scene->has_piece_in_hand());
    const VEX::XS_VECTOR2 rest = scene->press()->panel_rest_position();
    const VEX::XS_VECTOR2 size = scene->press()->panel_picture_size();
    click_at(rest.x + size.x / 2, rest.y + size.y / 2);
    EXPECT_FALSE(scene->has_piece_in_hand());
  }

  VEX::XC_INPUT input;
  HUD_DATA data;
  PLAY_SERVICES services;
  std::unique_ptr<CScene_Level> scene;
};

} // namespace test
} // namespace game
