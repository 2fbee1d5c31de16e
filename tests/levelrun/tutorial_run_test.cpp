// The tutorial on the game's own data through the level harness: the real
// window, arrow picture and texts, the steps begun by clicks at screen
// points and keys, the skip button clicked where it is drawn. One harness for
// both levels: the font manager outlives a harness's textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_tutorial.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "game/level/tutorial.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"
#include "resources/xc_string_table.hpp"
#include "tape_play.hpp"
#include "tutorial_panel.hpp"

namespace levelrun {
namespace {

class TutorialRun : public ::testing::Test {
protected:
  void SetUp() override { start(1024); }
  void start(int32_t width) {
    screenWidth = width;
    harness.reset();
    HARNESS_OPTIONS options;
    options.width = width;
    options.data = FLUMARA_BUILD_FOLDER;
    options.levels = FLUMARA_TEST_DATA_DIR "/levels";
    harness = std::make_unique<LEVEL_HARNESS>(options);
    ASSERT_EQ(harness->error(), "");
    // The profile reads its starting bonuses from the data's configuration.
    player = std::make_unique<game::gPlayer_Pluvo>(L"Tutee");
    game::fGetPlayers().current = player.get();
  }
  void TearDown() override {
    harness.reset();
    game::fGetPlayers().current = nullptr;
    player.reset();
  }
  void play(int32_t level) {
    ASSERT_TRUE(harness->start_level(level));
    ASSERT_TRUE(TAPE_HAND(*harness).until_playing(64 * 30));
  }
  game::CScene_Level *scene() { return harness->scene(); }
  game::TUTORIAL &tutorial() {
    return *dynamic_cast<game::TUTORIAL *>(scene()->tutorial());
  }
  // The step with its locks; every step asked about must also leave the
  // money counter in sight, and once its panel shows, no widget of a window
  // may cover a button of one below it (the counter over the Skip button),
  // and the panel must lie wholly on the screen with nothing drawn over it.
  std::string locks() {
    EXPECT_FALSE(panel_hides_money()) << describe_tutorial_step(*scene());
    EXPECT_EQ(shown_window_faults(), std::vector<std::string>())
        << describe_tutorial_step(*scene());
    return describe_tutorial_step(*scene());
  }
  // The windows' covering faults and the panel's once the step's panel
  // shows (at most 3 s).
  std::vector<std::string> shown_window_faults() {
    VEX::XC_GUI_OBJECT *board = window().get_gui().find(2000);
    if (tutorial().is_idle() || !board)
      return {};
    for (int32_t i = 0; i < 64 * 3 && !board->visible; ++i)
      harness->frame();
    std::vector<std::string> faults = harness->window_faults();
    for (const std::string &fault : tutorial_panel_faults(
             harness->hud_widgets(), float(screenWidth), 768.0f))
      faults.push_back(fault);
    return faults;
  }
  // The step's panel lies over the money counter's picture and is drawn
  // above it.
  bool panel_hides_money() {
    VEX_GF::G_WINDOW *money = scene()->hud().find("HUD_MONEY");
    VEX::XC_GUI_OBJECT *board = window().get_gui().find(2000);
    VEX::XC_GUI_IMAGE *coin = money ? game::find_image(*money, 1) : nullptr;
    if (!coin || !board || !board->visible ||
        money->get_layer() > window().get_layer())
      return false;
    const VEX::XS_VECTOR2 at = game::widget_position(*board);
    const VEX::XS_VECTOR2 coin_at = game::widget_position(*coin);
    const VEX::XS_VECTOR2 coin_size = game::quad_size(*coin);
    return std::abs(at.x - coin_at.x) <
               (board->get_width() + coin_size.x) / 2 &&
           std::abs(at.y - coin_at.y) < (board->get_height() + coin_size.y) / 2;
  }
  VEX_GF::G_WINDOW &window() { return *scene()->hud().find("HUD_TUTORIAL"); }
  float board_height() { return window().get_gui().find(2000)->get_height(); }
  float counter_top() {
    VEX::XC_GUI_IMAGE *coin =
        game::find_image(*scene()->hud().find("HUD_MONEY"), 1);
    return game::widget_position(*coin).y - game::quad_size(*coin).y / 2;
  }
  VEX::XS_VECTOR2 panel() {
    return game::widget_position(*window().get_gui().find(2000));
  }
  std::wstring text() {
    return dynamic_cast<VEX::XC_GUI_WLABEL *>(window().get_gui().find(3))
        ->get_text();
  }
  void click_cell(int32_t x, int32_t y, int32_t button = 1) {
    const VEX::XS_VECTOR2 centre = scene()->field()->cell_centre(x, y);
    harness->click(int32_t(centre.x), int32_t(centre.y), button);
  }
  void take_tape_piece() {
    for (int32_t i = 0; i < 2000 && scene()->tape()->pieces().empty(); ++i)
      harness->frame();
    const VEX::XS_VECTOR2 at = scene()->first_tape_piece_position();
    harness->click(int32_t(at.x), int32_t(at.y));
    ASSERT_TRUE(scene()->has_piece_in_hand());
  }
  // The step's shipped text naming the shipped name of a pipe type.
  static std::wstring text_naming(int32_t step, int32_t type) {
    std::wstring text = game::fGetStringTable().get_wide(
        game::TUTORIAL::text_id(std::to_string(step)));
    const std::wstring mark = game::TUTORIAL::PIECE_MARK;
    const size_t at = text.find(mark);
    EXPECT_NE(at, std::wstring::npos) << step;
    if (at != std::wstring::npos)
      text.replace(at, mark.size(),
                   game::fGetStringTable().get_wide(
                       game::TUTORIAL::piece_name_id(type)));
    return text;
  }
  // Step 10's arrow points down and right, at the call button: a click
  // where it points, 20 px on along its diagonal from its picture's lower
  // right corner, calls a piece.
  bool arrow_calls_a_piece() {
    const VEX::XS_VECTOR2 arrow = tutorial().arrow_position(2);
    const float reach = tutorial().arrow_width() / 2 + 20.0f;
    const std::vector<std::string> &sounds = harness->rig().sounds;
    const size_t heard = sounds.size();
    harness->click(int32_t(arrow.x + reach), int32_t(arrow.y + reach));
    return std::find(sounds.begin() + long(heard), sounds.end(),
                     "sound_button_click") != sounds.end();
  }
  // Level 2 from its first step to step 10, the steps made as asked.
  void to_step_ten() {
    play(2);
    EXPECT_EQ(locks(), "tutorial step 9: scene locks DCP-, tape locks a");
    take_tape_piece();
    click_cell(9, 24);
    EXPECT_EQ(locks(), "tutorial step 5: scene locks --PT, tape locks f");
    settle();
    click_cell(9, 21);
    click_cell(9, 21);
    EXPECT_EQ(locks(), "tutorial step 8: scene locks DC--, tape locks c");
    EXPECT_EQ(text(), game::fGetStringTable().get_wide("tutorial_text_task_8"));
    // The panel 50 px left of the steps' base x (272 on the 1024 screen,
    // half the screen less 400 on the wide one), 140 px above the arrow on
    // the press, or higher, just clear of the money counter drawn over it;
    // the checks above hold it clear and on the screen.
    const float base = screenWidth == 1024 ? 272.0f : screenWidth / 2 - 400.0f;
    EXPECT_FLOAT_EQ(panel().x, base - 50.0f);
    EXPECT_FLOAT_EQ(panel().y,
                    std::min(tutorial().step_record(8)->arrows[0].y - 140.0f,
                             counter_top() - board_height() / 2));
    take_tape_piece();
    const VEX::XS_VECTOR2 centre = scene()->press()->centre();
    harness->click(int32_t(centre.x), int32_t(centre.y));
    EXPECT_EQ(locks(), "tutorial step 10: scene locks ----, tape locks ");
  }
  void settle() {
    for (int32_t i = 0; i < 2000 && scene()->field()->scroll_state() != 0; ++i)
      harness->frame();
  }
  // Level 1's steps as far as 4, a skip, then level 2 to its end.
  void levels_one_and_two();

  std::unique_ptr<game::gPlayer_Pluvo> player;
  std::unique_ptr<LEVEL_HARNESS> harness;
  int32_t screenWidth = 1024;
};

TEST_F(TutorialRun, LevelsOneAndTwoOnTheGamesData) {
  levels_one_and_two();
}

TEST_F(TutorialRun, LevelsOneAndTwoOnTheWideScreen) {
  start(1366);
  levels_one_and_two();
}

void TutorialRun::levels_one_and_two() {
  play(1);
  ASSERT_NE(dynamic_cast<game::TUTORIAL *>(scene()->tutorial()), nullptr);
  ASSERT_NE(dynamic_cast<game::HUD_PANEL_TUTORIAL *>(&window()), nullptr);
  EXPECT_EQ(locks(), "tutorial step 1: scene locks DCP-, tape locks a");
  EXPECT_EQ(text(), text_naming(1, 5)) << "a straight pipe";
  EXPECT_NE(text(), L"etwas");
  // The steps' base x is 272 on the 1024 screen, half the screen less 400
  // on the wide one; the first panel stands 310 right of it.
  const float stepOneX = screenWidth == 1024 ? 582.0f : 593.0f;
  EXPECT_FLOAT_EQ(panel().x, stepOneX);
  EXPECT_FLOAT_EQ(panel().y, 530.0f);
  // The arrow picture at its own size; arrows on cells stand 20 up-left
  // of the centre, placed ones at the point less half their size.
  EXPECT_FLOAT_EQ(tutorial().arrow_width(), 48.0f);
  EXPECT_FLOAT_EQ(tutorial().arrow_height(), 48.0f);
  const VEX::XS_VECTOR2 cell = scene()->field()->cell_centre(7, 18);
  EXPECT_FLOAT_EQ(tutorial().arrow_position(2).x, cell.x - 20.0f);
  EXPECT_FLOAT_EQ(tutorial().arrow_position(2).y, cell.y - 20.0f);
  EXPECT_FLOAT_EQ(tutorial().step_record(1)->arrows[0].y,
                  scene()->first_tape_piece_position().y - 24.0f);

  take_tape_piece();
  click_cell(7, 18);
  EXPECT_EQ(locks(), "tutorial step 2: scene locks DCP-, tape locks b");
  take_tape_piece();
  click_cell(7, 16, 2);
  EXPECT_EQ(locks(), "tutorial step 3: scene locks DCP-, tape locks b");
  EXPECT_EQ(text(), text_naming(3, 2)) << "the T piece";
  click_cell(7, 17);
  EXPECT_EQ(locks(), "tutorial step 4: scene locks -CP-, tape locks d");
  // Steps 6 and 7 as they are laid out: the plays of levels 1 and 2 in
  // CTest meet every other step, but the solution's route closes before
  // step 7 can begin.
  for (int32_t step : {6, 7}) {
    tutorial().go_to_step(step);
    EXPECT_EQ(shown_window_faults(), std::vector<std::string>()) << step;
  }

  // Level 1 again: the skip button, clicked where step 1 shows it.
  play(1);
  EXPECT_EQ(locks(), "tutorial step 1: scene locks DCP-, tape locks a");
  harness->move(int32_t(stepOneX), 530);
  harness->click(int32_t(stepOneX) + 128, 530 + 54);
  EXPECT_FALSE(game::gTutorialRunning);
  EXPECT_EQ(locks(), "tutorial step 100: scene locks ----, tape locks ");
  harness->frames(64);
  EXPECT_FALSE(scene()->hud().is_shown("HUD_TUTORIAL"));
  EXPECT_EQ(scene()->state(), game::LEVEL_STATE_PLAYING);

  // On to level 2 in the same scene, as after a won level 1.
  to_step_ten();
  EXPECT_EQ(game::gPiecesPlacedCount, 0);
  EXPECT_TRUE(arrow_calls_a_piece());
  harness->click(100, 100, 'K');
  EXPECT_TRUE(tutorial().is_completed());
  EXPECT_FALSE(game::gTutorialRunning);
  EXPECT_TRUE(player->tutorialCompleted);
}

TEST_F(TutorialRun, TheLastArrowPointsAtTheCallButtonOnTheWideScreen) {
  start(1366);
  to_step_ten();
  EXPECT_TRUE(arrow_calls_a_piece());
}

} // namespace
} // namespace levelrun
