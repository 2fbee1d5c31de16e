// The game's entry and application object over the fixture data folder: the
// start-up load (and each start-up file missing), a start without game.xml,
// input in the splash and game phases, focus changes, the level flow over
// the recording scene, the developer keys, the clock and the draw order.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "PRIMITIVES/xc_resource.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/game_test_hooks.hpp"
#include "game/shell/internet_shortcut.hpp"
#include "game/shell/players.hpp"
#include "game_shell/application_fixture.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace shell_tests {
namespace {

using game::fGetApplication;
using game::fGetWindowManager;

// Reads the whole file through the fixture helper and keeps every byte, so saved files can be
// compared exactly, leading bytes included.
std::string text_of(const std::string &path) {
  const auto bytes = file_fixtures::read_file(path);
  return std::string(bytes.begin(), bytes.end());
}

// True whenever stat succeeds, so a folder counts as existing just as a file does.
bool exists(const std::string &path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

// Names of the windows the manager reports as shown, in the manager's order; the tests compare
// whole lists, so that order matters.
std::vector<std::string> shown_names() {
  std::vector<std::string> names;
  for (const VEX_GF::G_WINDOW *window : fGetWindowManager().shown_windows())
    names.push_back(window->get_name());
  return names;
}

// ---- start-up --------------------------------------------------------------

// The start-up files in the order they are loaded.
const char *const STARTUP_FILES[] = {"xml/resource_list.xml",
                                     "xml/fonts.xml",
                                     "xml/sounds.xml",
                                     "xml/strings.xml",
                                     "xml/Windows/all_windows.xml",
                                     "xml/gCursor.xml"};

// The parameter is an index into STARTUP_FILES: the file removed before the start.
class StartUp : public ApplicationTest,
                public testing::WithParamInterface<int> {};

TEST_P(StartUp, StopsAtAMissingFileAndNamesIt) {
  const int missing = GetParam();
  const std::string file = STARTUP_FILES[missing];
  remove_data_file(file);
  // A missing start-up file doesn't change the return value: the start still returns 1 and leaves
  // the game flagged as running, and only the message tells of the gap.
  EXPECT_EQ(init_game(), 1);
  EXPECT_TRUE(game::gGameRunning);

  // The message names the resource as the game asked for it.
  const std::string named = file == "xml/Windows/all_windows.xml"
                                ? "xml/Windows all_windows.xml"
                                : "xml " + file.substr(4);
  ASSERT_EQ(messages.texts.size(), 1u);
  // For example, "xml/sounds.xml" is expected as "xml sounds.xml", while the windows list keeps
  // its folder as "xml/Windows all_windows.xml". Exactly one message may be given.
  EXPECT_NE(messages.texts[0].find("\"" + named + "\""), std::string::npos)
      << messages.texts[0];

  // One flag per stage after the resource list, in load order: fonts, sounds, strings, the 13
  // windows and the cursor sprite.
  const bool loaded[] = {
      VEX_GF::fGetFontManager()->font_count() == 1,
      VEX_GF::fGetSoundManager()->has_sound("sound_gui_window"),
      game::fGetStringTable().size() == 1,
      fGetWindowManager().all_windows().size() == 13,
      fGetApplication().get_sprite() != nullptr};
  // Step s is STARTUP_FILES[s], and it must be loaded exactly when it comes before the missing
  // file. With missing = 3 (strings), fonts and sounds are loaded and the rest are not; with
  // missing = 0 nothing is. So the load stops at the first gap.
  for (int step = 1; step < 6; ++step)
    EXPECT_EQ(loaded[step - 1], step < missing) << "step " << step;
  // With any one file missing, no letterbox bars are made and Confirm_Exit's textures stay
  // unloaded.
  EXPECT_TRUE(fGetApplication().get_letterbox_bars().empty());
  const VEX_GF::G_WINDOW *confirm = fGetWindowManager().find("Confirm_Exit");
  EXPECT_FALSE(confirm && confirm->is_loaded()) << "no title textures";
}

// Range(0, 6) yields the indexes 0 to 5, one run per start-up file.
INSTANTIATE_TEST_SUITE_P(EachFile, StartUp, testing::Range(0, 6));

TEST_F(ApplicationTest, AWholeStartLoadsEverythingAndPlaysTheSplashes) {
  EXPECT_EQ(init_game(), 1);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  EXPECT_EQ(VEX::xcRENDERER->clear_color.get(), 0xFF000000u);
  EXPECT_EQ(VEX::xcGAME->max_ups, 60);
  EXPECT_EQ(VEX::xcGAME->max_fps, 60);
  EXPECT_EQ(fGetWindowManager().all_windows().size(), 13u);
  // At start only some windows get their textures: Confirm_Exit has them, Back not yet.
  EXPECT_TRUE(fGetWindowManager().find("Confirm_Exit")->is_loaded());
  EXPECT_FALSE(fGetWindowManager().find("Back")->is_loaded());
  const auto &bars = fGetApplication().get_letterbox_bars();
  ASSERT_EQ(bars.size(), 2u);
  // A whole start writes Settings.xml into the per-user folder under XDG_DATA_HOME.
  EXPECT_TRUE(exists(user_folder() + "Settings.xml"));
  EXPECT_TRUE(game::gLoaderActive);
  ASSERT_NE(game::gLoaderScreen, nullptr);
  EXPECT_EQ(game::gLoaderScreen->splash_count(), 2u);
  // The labels of the framework windows read the string table.
  run_splashes();
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"Logo", "Title", "Back"}));
  EXPECT_EQ(game::gLoaderScreen->splash_count(), 0u)
      << "the splash pictures are given back once the title is shown";
  const std::vector<std::string> log = take_log();
  // The title asks for a player exactly once during the whole start.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ask player Title"), 1);
}

// A label builds its font from a description that nothing holds afterwards;
// such descriptions, and whatever else only the load needed, go once the
// title is shown.
TEST_F(ApplicationTest, TheHandOverUnloadsWhatOnlyTheLoadNeeded) {
  // The title window here carries a label whose font comes from "fonts f.xml", a description that
  // only the load needs.
  text("xml/Windows/Title.xml",
       "<window _type='TEST' _name='Title' _typeOpen='SH_MOMENTAL' "
       "_typeClose='SH_MOMENTAL' _timeShow='0' layer='1'><GUI>"
       "<WLABEL ID='1' FONT_TEXTURE='fonts f.png' FONT='fonts f.xml' "
       "TEXT='A'/></GUI></window>");
  EXPECT_EQ(init_game(), 1);
  run_splashes();
  // Each name is the folder and the file joined by a space, as the resource manager stores them.
  for (const char *name :
       {"xml resource_list.xml", "xml fonts.xml", "fonts f.xml",
        "xml sounds.xml", "xml strings.xml", "xml/Windows all_windows.xml",
        "xml/Windows Title.xml", "xml gCursor.xml", "xml screen_loading.xml"}) {
    const VEX::XC_RESOURCE *entry = VEX::xcRESOURCE_MANAGER->find(name);
    ASSERT_NE(entry, nullptr) << name;
    // An entry passes when it is unloaded, or when it is loaded with at least one holder. A loaded
    // entry with a count of zero is what the hand-over must not leave behind.
    EXPECT_TRUE(!entry->loaded || entry->count > 0)
        << name << " is loaded with no holder";
  }
}

// A deleted picture or font description and a truncated configuration
// archive used to start the game silently on blanks and zeros.
TEST_F(ApplicationTest, MissingDataIsToldOnceNamingTheFile) {
  remove_data_file("graphics/gui/white_pixel.png");
  remove_data_file("fonts/f.xml");
  // Halving the configuration archive's bytes leaves it truncated rather than missing.
  const std::string config = text_of(temp.file("Resources/xml/Config"));
  text("xml/Config", config.substr(0, config.size() / 2));
  EXPECT_EQ(init_game(), 1);
  run_splashes();
  // Three frames are drawn without the white pixel, yet its loss must be told only once.
  for (int frame = 0; frame < 3; ++frame)
    game::game_on_render();
  // The messages come in this order: the configuration, the font description, then the white
  // pixel.
  const std::vector<std::string> expected = {
      "\"xml/Config Config/config.xml\"", "\"fonts f.xml\"",
      "\"graphics/gui white_pixel.png\""};
  ASSERT_EQ(messages.texts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(messages.texts[i].find("could not load its file " + expected[i]),
              std::string::npos)
        << messages.texts[i];
  // Ends the run before the fixture's teardown.
  game::game_on_exit();
}

// A deleted font picture is told once. Every font made from its description
// (the list's and each label's own, all on the stand-in texture) used to
// add a message of its own, blaming the description.
TEST_F(ApplicationTest, AMissingFontPictureIsToldOnce) {
  // A font description with a single glyph, so the glyph count checked below shows the description
  // was read although its picture is gone.
  text("fonts/f.xml", R"(<font><common lineHeight="20"/><chars>
      <char id="65" x="20" y="30" width="10" height="14" xadvance="12"/>
      </chars></font>)");
  std::string labels;
  // Three labels share one font description, each building its own font from it.
  for (int id = 1; id <= 3; ++id)
    labels += "<WLABEL ID='" + std::to_string(id) +
              "' FONT_TEXTURE='fonts f.png' FONT='fonts f.xml' TEXT='A'/>";
  text("xml/Windows/Title.xml",
       "<window _type='TEST' _name='Title' _typeOpen='SH_MOMENTAL' "
       "_typeClose='SH_MOMENTAL' _timeShow='0' layer='1'><GUI>" +
           labels + "</GUI></window>");
  remove_data_file("fonts/f.png");
  EXPECT_EQ(init_game(), 1);
  run_splashes();
  // One message in all, naming the picture and not the description.
  ASSERT_EQ(messages.texts.size(), 1u) << messages.texts.back();
  EXPECT_NE(messages.texts[0].find("could not load its file \"fonts f.png\""),
            std::string::npos)
      << messages.texts[0];
  EXPECT_EQ(VEX_GF::fGetFontManager()->find("f")->glyph_count(), 1u);
  game::game_on_exit();
}

// A truncated title window used to leave the game on its logo for ever; any
// other menu window missing left it waiting where that window should open.
class WindowLeftOut : public ApplicationTest,
                      public testing::WithParamInterface<const char *> {};

TEST_P(WindowLeftOut, IsToldAndTheGameEnds) {
  const std::string name = GetParam();
  // The window file is cut off inside an attribute name, so it cannot be parsed.
  text("xml/Windows/" + name + ".xml",
       "<window _type='TEST' _name='" + name + "' _time");
  EXPECT_EQ(init_game(), 1);
  // Two messages: the first names the file as missing or damaged, the second says the game needs
  // all of its windows.
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_NE(messages.texts[0].find("\"xml/Windows " + name +
                                   ".xml\" is missing or damaged"),
            std::string::npos)
      << messages.texts[0];
  EXPECT_NE(messages.texts[1].find("all of its windows"), std::string::npos)
      << messages.texts[1];
  // The start itself still returns 1, and the engine keeps running until the next update pass ends
  // the loop.
  EXPECT_TRUE(VEX::xcGAME->running);
  game::game_on_update();
  EXPECT_FALSE(VEX::xcGAME->running) << "the loop ends at its next pass";
  game::game_on_exit();
}

INSTANTIATE_TEST_SUITE_P(TitleAndShop, WindowLeftOut,
                         testing::Values("Title", "WINDOW_SHOP"));

TEST_F(ApplicationTest, WithoutGameXmlTheStartEndsAtOnceAndWritesNothing) {
  remove_data_file("xml/game.xml");
  // Without game.xml, init returns XR_INIT_FAILED and no loader screen is made.
  EXPECT_EQ(init_game(), game::XR_INIT_FAILED);
  EXPECT_FALSE(game::gGameRunning);
  EXPECT_EQ(game::gLoaderScreen, nullptr);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("game.xml"), std::string::npos);
  // Input and drawing after the failed start must be ignored; the log is checked empty at the end.
  game::game_on_key_down(0, 'A');
  game::game_on_render();
  EXPECT_TRUE(VEX::xcGAME->running);
  game::game_on_update();
  EXPECT_FALSE(VEX::xcGAME->running) << "the loop ends at its first pass";
  game::game_on_exit();
  // No userdata folder is created in the scratch folder.
  EXPECT_FALSE(exists(temp.file("userdata")));
  EXPECT_TRUE(take_log().empty());
}

// ---- the splash and game phases --------------------------------------------

TEST_F(ApplicationTest, AKeyDuringTheSplashesSkipsOneAndReachesTheApplication) {
  ASSERT_EQ(init_game(), 1);
  // A level is started while the splashes still run, so the scene exists but gets no update or
  // drawing yet.
  ASSERT_TRUE(fGetApplication().start_level());
  take_log();
  game::game_on_update();
  game::game_on_render();
  EXPECT_EQ(game::gClockMs, 0) << "the clock stands still";
  EXPECT_TRUE(take_log().empty()) << "no scene update or drawing";
  EXPECT_EQ(game::gLoaderScreen->current, 0);
  // A key during the splashes moves the loader from splash 0 to splash 1 and is also passed to the
  // scene as "key down 65".
  game::game_on_key_down(0, 'A');
  EXPECT_EQ(game::gLoaderScreen->current, 1);
  game::game_on_key_up(0, 'A');
  game::game_on_mouse_move();
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"key down 65", "key up 65", "pointer"}));
  // After the hand-over, keys no longer move the loader's index.
  run_splashes();
  take_log();
  const int32_t splash = game::gLoaderScreen->current;
  game::game_on_key_down(0, 'B');
  EXPECT_EQ(game::gLoaderScreen->current, splash) << "only the application";
  game::game_on_update();
  EXPECT_EQ(take_log(), (std::vector<std::string>{"key down 66", "update"}));
  // The update reaches the scene, and the clock reads 250 ms afterwards.
  EXPECT_EQ(game::gClockMs, 250);
}

TEST_F(ApplicationTest, FocusLostTwiceOpensThePauseWindowOnceAndMutes) {
  ASSERT_EQ(init_game(), 1);
  run_splashes();
  // Outside a level, losing focus only mutes the sound.
  game::game_on_deactivate();
  EXPECT_TRUE(VEX_GF::fGetSoundManager()->muted()) << "in the menus too";
  game::game_on_activate();
  EXPECT_FALSE(VEX_GF::fGetSoundManager()->muted());
  fGetApplication().start_level();
  take_log();
  // In a level, the second loss of focus adds nothing: one pause window and one pause in all.
  game::game_on_deactivate();
  game::game_on_deactivate();
  EXPECT_EQ(take_log(), (std::vector<std::string>{"pause window", "pause"}));
  EXPECT_TRUE(VEX_GF::fGetSoundManager()->muted());
  // Regaining focus unmutes but leaves the scene paused, and no resume is logged.
  game::game_on_activate();
  EXPECT_FALSE(VEX_GF::fGetSoundManager()->muted());
  EXPECT_TRUE(fGetApplication().get_level_scene()->is_paused());
  EXPECT_TRUE(take_log().empty());
}

// ---- the level flow --------------------------------------------------------

TEST_F(ApplicationTest, TheLevelFlowDrivesTheSceneAndTheWindows) {
  ASSERT_EQ(init_game(), 1);
  run_splashes();
  // The windows are shown in the reverse of the shown list (Back, then Title, then Logo), followed
  // by the player question.
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"show Back", "show Title", "show Logo",
                                      "ask player Title"}));
  game::GAME_APPLICATION &app = fGetApplication();
  // Each flow call made with no scene is ignored and logs nothing.
  app.leave_level();
  app.end_game(true);
  app.restart_level();
  app.pause_level();
  EXPECT_EQ(take_log(), std::vector<std::string>{})
      << "nothing without a scene";

  // gCurrentLevel is the number passed to the scene's init, here 3.
  game::gCurrentLevel = 3;
  EXPECT_TRUE(app.start_level());
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"init 3", "close Logo", "close Title",
                                      "close Back", "start"}));
  app.pause_level();
  app.resume_level();
  // next_level moves to level 4: the scene is stopped, restarted with 4 and started. restart_level
  // then repeats the same three steps with 4.
  EXPECT_TRUE(app.next_level());
  app.restart_level();
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"pause", "resume", "stop", "restart 4",
                                      "start", "stop", "restart 4", "start"}));
  // Leaving a level closes the HUD, destroys the scene and opens Back with the main panel on tab
  // 2.
  app.leave_level();
  EXPECT_EQ(app.get_scene(), nullptr);
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"close hud", "destroyed", "show Back",
                                      "show WINDOW_MAIN_PANEL",
                                      "tab 2 WINDOW_MAIN_PANEL"}));
  app.start_level();
  take_log();
  // A won game (true) ends on WINDOW_COMICS4; a lost one (false) ends on the title and logo.
  app.end_game(true);
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"close hud", "destroyed", "show Back",
                                      "show WINDOW_COMICS4"}));
  app.start_level();
  take_log();
  app.end_game(false);
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"close hud", "destroyed", "show Back",
                                      "show Title", "show Logo"}));
  // Back, Title and Logo are already shown, so going back to the title logs only the player
  // question.
  for (int i = 0; i < 3; ++i)
    game::game_on_update();
  take_log();
  app.back_to_title();
  EXPECT_EQ(take_log(), (std::vector<std::string>{"ask player Title"}))
      << "all three were shown already";
}

TEST_F(ApplicationTest, WithoutALevelMakerNoLevelStarts) {
  ASSERT_EQ(init_game(), 1);
  // With the maker cleared, no scene can be built, so start_level fails and leaves no scene.
  game::set_level_scene_maker(nullptr);
  EXPECT_FALSE(fGetApplication().start_level());
  EXPECT_EQ(fGetApplication().get_scene(), nullptr);
}

TEST_F(ApplicationTest, ScreenWidthChangesReachTheRunningLevel) {
  ASSERT_EQ(init_game(), 1);
  // A width change before any level reaches no scene, and the log is cleared after the start
  // anyway.
  game::engine_settings_host().level_width_changed(1366);
  fGetApplication().start_level();
  take_log();
  game::engine_settings_host().level_width_changed(1024);
  // The running scene receives the change through on_screen_width_changed, logging the value
  // passed here.
  EXPECT_EQ(take_log(), (std::vector<std::string>{"width from 1024"}));
  // The settings host points at the application as its cursor and at the window manager for its
  // windows.
  EXPECT_EQ(game::engine_settings_host().cursor, &fGetApplication());
  EXPECT_EQ(game::engine_settings_host().windows, &fGetWindowManager());
}

// ---- developer keys --------------------------------------------------------

class DeveloperKeys : public ApplicationTest {
protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // An empty file one folder above the data folder turns developer mode on; the test without it
    // shows the keys then do nothing.
    text("../pipe.txt", "");
    ASSERT_EQ(init_game(), 1);
    run_splashes();
    ASSERT_TRUE(fGetApplication().developer_mode);
    // The money key needs a current player; "Ann" is the name the log reports.
    game::gPlayer_Pluvo *player = game::create_player(L"Ann");
    ASSERT_NE(player, nullptr);
    game::fGetPlayers().current = player;
    take_log();
  }
};

TEST_F(DeveloperKeys, MoneyGoesToThePlayerAndTheShownCounters) {
  // Outside a level only the money is logged, with the amount and the player's name; no scene sees
  // the key.
  game::game_on_key_down(0, 'M');
  EXPECT_EQ(take_log(), (std::vector<std::string>{"money 5000 Ann"}));
  fGetWindowManager().show("WINDOW_MAIN_PANEL");
  fGetWindowManager().show("WINDOW_SHOP");
  // The panel and shop are shown again once the level runs.
  fGetApplication().start_level();
  fGetWindowManager().show("WINDOW_MAIN_PANEL");
  fGetWindowManager().show("WINDOW_SHOP");
  take_log();
  // In a level the scene gets the key first. Then come the money, the HUD counters and a refresh
  // of each shown counter window.
  game::game_on_key_down(0, 'M');
  EXPECT_EQ(take_log(), (std::vector<std::string>{
                            "key down 77", "money 5000 Ann", "hud counters",
                            "refresh money WINDOW_MAIN_PANEL",
                            "refresh shop WINDOW_SHOP"}));
  // While a name is typed the letter is only a letter.
  fGetWindowManager().show("Players_EditBox");
  take_log();
  // With the name box shown, only the scene sees the key.
  game::game_on_key_down(0, 'M');
  EXPECT_EQ(take_log(), (std::vector<std::string>{"key down 77"}));
}

TEST_F(DeveloperKeys, OpenLevelsFlipOutsideALevelEvenWhileTyping) {
  game::GAME_APPLICATION &app = fGetApplication();
  fGetWindowManager().show("Players_EditBox");
  // The open-levels key flips gAllLevelsOpen even while the name box is shown.
  game::game_on_key_down(0, 'O');
  EXPECT_TRUE(game::gAllLevelsOpen);
  fGetWindowManager().show("WINDOW_LEVELS");
  take_log();
  // A second press flips it back.
  game::game_on_key_down(0, 'O');
  EXPECT_FALSE(game::gAllLevelsOpen);
  fGetWindowManager().show("WINDOW_WORLDS");
  take_log();
  // With WINDOW_WORLDS shown, the press refreshes that window and flips the flag again.
  game::game_on_key_down(0, 'O');
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"refresh worlds WINDOW_WORLDS"}));
  fGetWindowManager().close("WINDOW_WORLDS");
  // Three manager updates let the close finish, so only WINDOW_LEVELS is left to refresh.
  for (int i = 0; i < 3; ++i)
    fGetWindowManager().update();
  take_log();
  game::game_on_key_down(0, 'O');
  EXPECT_EQ(take_log(),
            (std::vector<std::string>{"refresh levels WINDOW_LEVELS"}));
  // Four presses so far (true, false, true, false) leave the flag false.
  EXPECT_FALSE(game::gAllLevelsOpen);
  app.start_level();
  take_log();
  // Inside a level the key is ignored, so the flag stays false.
  game::game_on_key_down(0, 'O');
  EXPECT_FALSE(game::gAllLevelsOpen) << "not in a level";
}

TEST_F(ApplicationTest, WithoutThePipeFileTheKeysDoNothing) {
  ASSERT_EQ(init_game(), 1);
  run_splashes();
  // Without the pipe file, a current player alone doesn't enable the keys: no money, no flip and
  // no log.
  game::fGetPlayers().current = game::create_player(L"Bo");
  take_log();
  game::game_on_key_down(0, 'M');
  game::game_on_key_down(0, 'O');
  EXPECT_FALSE(game::gAllLevelsOpen);
  EXPECT_TRUE(take_log().empty());
}

// ---- clock and drawing -----------------------------------------------------

TEST_F(ApplicationTest, TheClockSumsFrameTimesWithoutOverflow) {
  ASSERT_EQ(init_game(), 1);
  VEX::xcFRAME_DELTA = 1.0f / 60.0f;
  // 60 frames of 1/60 s give 960 ms rather than 1000, matching 16 whole milliseconds per frame (60
  // x 16 = 960).
  for (int i = 0; i < 60; ++i)
    fGetApplication().update();
  EXPECT_EQ(game::gClockMs, 960);
  // 24.8 days on, where a 32-bit count would turn negative.
  game::gClockMs = 2147483000;
  VEX::xcFRAME_DELTA = 1.0f;
  fGetApplication().update();
  EXPECT_EQ(game::gClockMs, 2147484000);
}

TEST_F(ApplicationTest, SceneWindowsCursorAndBarsAreDrawnInThisOrder) {
  ASSERT_EQ(init_game(), 1);
  run_splashes();
  fGetApplication().start_level();
  fGetWindowManager().show("Back");
  for (int i = 0; i < 3; ++i)
    game::game_on_update();
  input.mouse = VEX::XS_POINT(300, 200);
  // Taking the recorded quads before the frame leaves only this frame's quads for the count below.
  drawn();
  game::game_on_render();
  const std::vector<VEX::DRAWN_QUAD> quads = drawn();
  // Five quads: the scene's, Back's background, the cursor and the two letterbox bars.
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads[0].x0, 100.0f) << "the scene";
  EXPECT_EQ(quads[1].x1 - quads[1].x0, 20.0f) << "Back's background";
  EXPECT_EQ(quads[2].x0, 300.0f) << "the cursor";
  EXPECT_EQ(quads[2].y0, 200.0f);
  // Both bars span from -2 to 1368 across and are 100 high.
  for (int bar = 3; bar < 5; ++bar) {
    EXPECT_EQ(quads[bar].x0, -2.0f);
    EXPECT_EQ(quads[bar].x1, 1368.0f);
    EXPECT_EQ(quads[bar].y1 - quads[bar].y0, 100.0f);
    EXPECT_EQ(quads[bar].color, 0xFF000000u);
  }
  // The top bar runs from -100 down to 0; the bottom one starts at 769.
  EXPECT_EQ(quads[3].y0, -100.0f) << "top, then bottom";
  EXPECT_EQ(quads[4].y0, 769.0f);
}

TEST_F(ApplicationTest, ExitSavesThePlayersBeforeTheSceneGoes) {
  ASSERT_EQ(init_game(), 1);
  run_splashes();
  game::create_player(L"Cy");
  fGetApplication().start_level();
  take_log();
  game::game_on_exit();
  EXPECT_FALSE(VEX::xcGAME->running);
  // Exiting in a level closes the HUD and destroys the scene, and the players file holds Cy
  // afterwards.
  EXPECT_EQ(take_log(), (std::vector<std::string>{"close hud", "destroyed"}));
  const std::string saved = text_of(user_folder() + "players.xml");
  // The saved file must begin with these three bytes, then hold the Players element and the name.
  EXPECT_EQ(saved.compare(0, 3, "\xEF\xBB\xBF"), 0);
  EXPECT_NE(saved.find("<Players"), std::string::npos);
  EXPECT_NE(saved.find("Cy"), std::string::npos);
  EXPECT_EQ(fGetApplication().get_scene(), nullptr);
}

TEST_F(ApplicationTest, CloseClearsTheRunningFlag) {
  // Only the engine is started, without the game's init, and close still clears the flag.
  start_engine();
  game::game_on_close();
  EXPECT_FALSE(VEX::xcGAME->running);
}

// ---- the exit hook ---------------------------------------------------------

TEST(ExitHook, OnlyARegularShortcutToAWebPageIsOpened) {
  tool_tests::scratch_folder temp;
  std::vector<std::string> opened;
  // The opener records each URL and reports success, so the result of open_play_url reflects only
  // its own checks.
  game::set_url_opener([&](const std::string &url) {
    opened.push_back(url);
    return true;
  });
  // A file opens only under an [InternetShortcut] header whose URL has an http or https scheme (in
  // either case) followed by "//". CRLF line ends are accepted; other schemes, a missing section
  // and an empty file are refused.
  const struct {
    const char *text;
    bool opens;
  } cases[] = {
      {"[InternetShortcut]\r\nURL=https://example.org/play\r\n", true},
      {"[InternetShortcut]\nURL=HTTP://example.org/\n", true},
      {"[InternetShortcut]\nURL=file:///etc/passwd\n", false},
      {"[InternetShortcut]\nURL=javascript:alert(1)\n", false},
      {"[InternetShortcut]\nURL=https:example.org\n", false},
      {"[Other]\nURL=https://example.org/\n", false},
      {"URL=https://example.org/\n", false},
      {"", false},
  };
  for (const auto &c : cases) {
    opened.clear();
    temp.write("play.url", c.text);
    EXPECT_EQ(game::open_play_url(temp.file("play.url")), c.opens) << c.text;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.text;
  }
  // Each case cleared the list first and the last one opens nothing, so the list is empty here.
  EXPECT_EQ(opened, (std::vector<std::string>{}));
  temp.write("play.url", cases[0].text);
  game::open_play_url(temp.file("play.url"));
  // The opener receives the URL without its line end.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/play"}));
  // A folder of that name, and no file at all.
  opened.clear();
  // A folder named like a shortcut and a missing file are both refused without calling the opener.
  ASSERT_EQ(::mkdir(temp.file("folder.url").c_str(), 0700), 0);
  EXPECT_FALSE(game::open_play_url(temp.file("folder.url")));
  EXPECT_FALSE(game::open_play_url(temp.file("none.url")));
  EXPECT_TRUE(opened.empty());
  // Removes the opener so later tests don't reach this lambda, whose captured list ends with the
  // test.
  game::set_url_opener(nullptr);
}

} // namespace
} // namespace shell_tests
