// The pause window: each way out runs once the slide-out has ended, the
// first of restart, leave and resume stands against a late click, options
// and help keep the level paused; help acts while opening, credits only
// when open.
#include "framework/g_window_manager.hpp"
#include "game/menus/mn_window_credits.hpp"
#include "game/menus/mn_window_help.hpp"
#include "game/menus/mn_window_pause.hpp"
#include "game/shell/game_application.hpp"
#include "menu_fixture.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_PAUSE;

// Each test starts with a level started and paused and the pause window open. The level log is
// emptied so that only what the test itself causes is recorded.
class PauseTest : public MenuTest {
protected:
  void SetUp() override {
    load({{"pause", window_file("MN_WINDOW_PAUSE", "WINDOW_PAUSE", "")},
          {"options", window_file("MN_WINDOW_OPTIONS", "Options", "")},
          {"help", window_file("MN_WINDOW_HELP", "Help", "")},
          {"credits", window_file("MN_WINDOW_CREDITS", "Credits", "")},
          {"back", window_file("G_WINDOW_SIMPLE", "Back", "", false)},
          {"panel",
           window_file("G_WINDOW_SIMPLE", "WINDOW_MAIN_PANEL", "", false)}},
         {});
    // The level must be running and paused before the pause window is opened over it.
    ASSERT_TRUE(game::fGetApplication().start_level());
    game::fGetApplication().pause_level();
    // The static_cast relies on the window file built from MN_WINDOW_PAUSE.
    pause = static_cast<MN_WINDOW_PAUSE *>(open("WINDOW_PAUSE"));
    level_log.clear();
  }

  MN_WINDOW_PAUSE *pause = nullptr;
};

TEST_F(PauseTest, EachWayOutRunsAfterTheSlideOut) {
  struct ROW {
    int32_t id;
    std::vector<std::string> log;
    bool level_left;
  };
  // The leave row is last because it ends the level. The check below still restarts the level if a
  // previous row left it.
  for (const ROW &row :
       {ROW{MN_WINDOW_PAUSE::ID_RESUME, {"resume"}, false},
        ROW{MN_WINDOW_PAUSE::ID_RESTART, {"resume", "restart"}, false},
        ROW{MN_WINDOW_PAUSE::ID_LEAVE, {"close_hud_windows"}, true}}) {
    SCOPED_TRACE(row.id);
    if (!game::fGetApplication().get_level_scene()) {
      ASSERT_TRUE(game::fGetApplication().start_level());
    }
    game::fGetApplication().pause_level();
    open("WINDOW_PAUSE");
    level_log.clear();
    // Right after the click nothing has reached the level, and the level stays paused until 40
    // frames have passed.
    pause->on_gui_event(row.id);
    EXPECT_TRUE(level_log.empty()) << "the level waits for the slide-out";
    EXPECT_TRUE(game::fGetApplication().get_level_scene()->is_paused());
    frames(40);
    std::vector<std::string> log;
    // "start" and "init" entries are dropped, so only each way out's own steps are compared with
    // the row.
    for (const std::string &entry : level_log)
      if (entry != "start" && entry != "init")
        log.push_back(entry);
    EXPECT_EQ(log, row.log);
    EXPECT_EQ(game::fGetApplication().get_level_scene() == nullptr,
              row.level_left);
  }
}

// Resume is picked first. The leave and restart clicks five frames later do not change the stored
// action, and only "resume" reaches the level.
TEST_F(PauseTest, ALateClickDoesNotReplaceTheFirstChoice) {
  pause->on_gui_event(MN_WINDOW_PAUSE::ID_RESUME);
  frames(5);
  pause->on_gui_event(MN_WINDOW_PAUSE::ID_LEAVE);
  pause->on_gui_event(MN_WINDOW_PAUSE::ID_RESTART);
  EXPECT_EQ(pause->get_action(), MN_WINDOW_PAUSE::ID_RESUME);
  frames(40);
  EXPECT_EQ(level_log, std::vector<std::string>{"resume"});
  EXPECT_FALSE(game::fGetApplication().get_level_scene()->is_paused());
}

// Options and help open their own windows. The pause window stays open, and after 40 frames the
// level has been given nothing and is still paused.
TEST_F(PauseTest, OptionsAndHelpKeepTheLevelPaused) {
  take_sounds();
  pause->on_gui_event(MN_WINDOW_PAUSE::ID_OPTIONS);
  pause->on_gui_event(MN_WINDOW_PAUSE::ID_HELP);
  EXPECT_TRUE(game::fGetWindowManager().is_shown("Options"));
  EXPECT_TRUE(game::fGetWindowManager().is_shown("Help"));
  EXPECT_TRUE(pause->is_open());
  frames(40);
  EXPECT_TRUE(level_log.empty());
  EXPECT_TRUE(game::fGetApplication().get_level_scene()->is_paused());
}

TEST_F(PauseTest, HelpActsWhileOpeningCreditsOnlyWhenOpen) {
  VEX_GF::G_WINDOW *help = game::fGetWindowManager().show("Help");
  // Help's close button works right after show, while the window is still opening.
  help->on_gui_event(game::MN_WINDOW_HELP::ID_CLOSE);
  EXPECT_FALSE(help->is_open());
  VEX_GF::G_WINDOW *credits = game::fGetWindowManager().show("Credits");
  // Credits ignore the close button until their slide-in has ended, and after 40 frames the same
  // button closes them.
  credits->on_gui_event(game::MN_WINDOW_CREDITS::ID_CLOSE);
  EXPECT_TRUE(credits->is_open()) << "still sliding in";
  frames(40);
  credits->on_gui_event(game::MN_WINDOW_CREDITS::ID_CLOSE);
  EXPECT_FALSE(credits->is_open());
}

} // namespace
} // namespace menu_tests
