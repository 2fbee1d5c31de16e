// Levels played by clicks alone on the game's real shell: pieces taken from
// the tape, turned, given back, handed to the press and laid until the
// level is won; then the records of the per-user folder read back and the
// game's own finish panel checked against the level's result.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/g_window_manager.hpp"
#include "game/field/pipe_press.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/menus/mn_finish_panel.hpp"
#include "game/profile/statistics_file.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"
#include "tape_play.hpp"

namespace levelrun {
namespace {

constexpr int32_t PLAY_FRAMES = 64 * 240;
constexpr int32_t FINISH_FRAMES = 64 * 120;

HARNESS_OPTIONS options(const std::string &levels) {
  HARNESS_OPTIONS given;
  given.data = FLUMARA_BUILD_FOLDER;
  given.levels = levels;
  return given;
}

std::vector<PLACEMENT> solution(const std::string &path) {
  std::vector<PLACEMENT> placements;
  EXPECT_TRUE(read_solution(path, placements)) << path;
  return placements;
}

int32_t count(const std::vector<std::string> &log, const std::string &entry) {
  return int32_t(std::count(log.begin(), log.end(), entry));
}

std::string file_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Frames until the scene has asked for the finish window (at most limit).
void until_finished(LEVEL_HARNESS &harness, int32_t limit) {
  for (int32_t i = 0; i < limit && !harness.was_shown("WINDOW_FINISH"); ++i)
    harness.frame();
}

// Frames until the shown finish panel has opened (at most limit).
game::MN_FINISH_PANEL *opened_finish_panel(LEVEL_HARNESS &harness,
                                           int32_t limit) {
  for (int32_t i = 0; i <= limit; ++i) {
    VEX_GF::G_WINDOW *shown =
        game::fGetWindowManager().find_shown("WINDOW_FINISH");
    if (shown && shown->get_animation() == VEX_GF::ANIM_OPENED)
      return dynamic_cast<game::MN_FINISH_PANEL *>(shown);
    harness.frame();
  }
  return nullptr;
}

std::wstring label(game::MN_FINISH_PANEL &panel, int32_t id) {
  const auto *text =
      dynamic_cast<const VEX::XC_GUI_WLABEL *>(panel.get_gui().find(id));
  return text ? text->get_text() : L"(no label)";
}

// The finish panel the game's window factory built shows the level's own
// money, score and stars.
void expect_finish_panel_shows(LEVEL_HARNESS &harness,
                               const game::LEVEL_RESULT &result) {
  game::MN_FINISH_PANEL *panel = opened_finish_panel(harness, 64 * 10);
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(label(*panel, game::MN_FINISH_PANEL::ID_SCORE)
                .find(std::to_wstring(result.score)),
            std::wstring::npos);
  EXPECT_NE(label(*panel, game::MN_FINISH_PANEL::ID_MONEY)
                .find(std::to_wstring(result.moneyCollected)),
            std::wstring::npos);
  for (int32_t star = 1; star <= 3; ++star) {
    const auto *image = dynamic_cast<const VEX::XC_GUI_IMAGE *>(
        panel->get_gui().find(game::MN_FINISH_PANEL::star_id(star)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->visible, result.stars >= star) << star;
  }
}

TEST(ScriptedPlay, FixtureLevelFromTheIntroToTheFinishPanelByClicks) {
  LEVEL_HARNESS harness(options(FLUMARA_TEST_DATA_DIR "/levels"));
  ASSERT_EQ(harness.error(), "");
  const menuwalk::SHELL_RIG &rig = harness.rig();
  ASSERT_TRUE(harness.start_level(3));
  TAPE_HAND hand(harness);
  ASSERT_TRUE(hand.until_playing(64 * 20));
  game::CScene_Level &scene = *harness.scene();
  for (int32_t i = 0; i < 64 * 10 && scene.tape()->pieces().empty(); ++i)
    harness.frame();
  ASSERT_FALSE(scene.tape()->pieces().empty());

  // Taken, turned a quarter, given back to the tape.
  const size_t onTape = scene.tape()->pieces().size();
  ASSERT_TRUE(hand.take(scene.tape()->pieces().begin()->first));
  EXPECT_EQ(scene.tape()->pieces().size(), onTape - 1);
  EXPECT_EQ(count(rig.sounds, "sound_button_click"), 1);
  const int32_t angle = int32_t(scene.hand_piece()->angle());
  hand.turn(500, 300);
  EXPECT_EQ(int32_t(scene.hand_piece()->angle()), (angle + 90) % 360);
  ASSERT_TRUE(hand.give_back());
  EXPECT_EQ(count(rig.sounds, "sound_tube_place"), 1);
  // Taken again and handed to the press.
  harness.frames(32);
  ASSERT_TRUE(hand.take(scene.tape()->pieces().begin()->first));
  ASSERT_TRUE(hand.hand_to_press());
  EXPECT_EQ(count(rig.sounds, "sound_tube_box"), 1);
  EXPECT_EQ(scene.result().piecesPressed, 1);

  // The path from the tape's own pieces; the last placement wins and
  // pauses the level.
  const std::vector<PLACEMENT> path =
      solution(FLUMARA_TEST_DATA_DIR "/levels/level_3.solution");
  const TAPE_PLAY play = play_from_tape(harness, path, PLAY_FRAMES);
  ASSERT_TRUE(play.won) << play.missing.size() << " placements missing";
  EXPECT_EQ(play.placements, int32_t(path.size()));
  EXPECT_EQ(scene.state(), game::LEVEL_STATE_WON);
  EXPECT_TRUE(scene.is_paused());
  EXPECT_GE(count(rig.sounds, "sound_tube_place"), 1 + play.placements);
  const game::LEVEL_RESULT result = scene.result();
  const int32_t pressUses = scene.press_uses();
  EXPECT_GE(result.stars, 1);
  EXPECT_GT(result.score, 0);

  // The water fills the path, then the finish panel.
  until_finished(harness, FINISH_FRAMES);
  ASSERT_TRUE(harness.was_shown("WINDOW_FINISH"));
  EXPECT_EQ(count(rig.sounds, "sound_level_finished"), 1);
  expect_finish_panel_shows(harness, result);

  // stat.txt and players.xml were written in the per-user folder.
  const std::string folder = rig.settings_folder();
  ASSERT_EQ(folder.rfind(rig.user_folder(), 0), 0u) << folder;
  const std::string statistics = file_text(folder + "stat.txt");
  std::string expected =
      game::statistics_text("Tester", 1, 3, 0, 0, pressUses, 0);
  expected.erase(expected.rfind('\n', expected.size() - 2) + 1);
  EXPECT_EQ(statistics.rfind(expected, 0), 0u) << statistics;
  ASSERT_FALSE(rig.statistics.empty());
  EXPECT_EQ(rig.statistics.back(), statistics);
  game::PLAYERS saved;
  ASSERT_TRUE(saved.load(folder));
  const game::gPlayer_Pluvo *player = saved.find(L"Tester");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->level_score(3), result.score);
  EXPECT_EQ(player->level_stars(3), result.stars);
  ASSERT_FALSE(rig.saves.empty());
  EXPECT_EQ(rig.saves.back(), file_text(folder + "players.xml"));
}

TEST(ScriptedPlay, PackLevelPlaysItsCloseUpBetweenTheWinAndTheFinish) {
  LEVEL_HARNESS harness(options(FLUMARA_TEST_DATA_DIR "/levels/pack"));
  ASSERT_TRUE(harness.start_level(5));
  const TAPE_PLAY play = play_from_tape(
      harness, solution(FLUMARA_TEST_DATA_DIR "/levels/pack/level_5.solution"),
      PLAY_FRAMES);
  ASSERT_TRUE(play.won);
  game::CScene_Level &scene = *harness.scene();
  std::vector<int32_t> states{scene.state()};
  for (int32_t i = 0; i < FINISH_FRAMES && !harness.was_shown("WINDOW_FINISH");
       ++i) {
    harness.frame();
    if (scene.state() != states.back())
      states.push_back(scene.state());
  }
  EXPECT_EQ(states, (std::vector<int32_t>{game::LEVEL_STATE_WON,
                                          game::LEVEL_STATE_CLOSE_UP,
                                          game::LEVEL_STATE_WON}));
  ASSERT_TRUE(harness.was_shown("WINDOW_FINISH"));
  expect_finish_panel_shows(harness, scene.result());
}

} // namespace
} // namespace levelrun
