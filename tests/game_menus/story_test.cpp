// The finish panel, the comics and the story over the shipped windows and a
// recording level scene: the result and its stars, the first button that
// stands, the follow-ups of levels 15, 30 and 45 by story stage, the comic
// frames on a fixed clock and the click that shows them all.
#include <gtest/gtest.h>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/menus/comics_window.hpp"
#include "game/menus/mn_finish_panel.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/story_progress.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"
#include "game_menus/panel_fixture.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"

namespace menu_tests {
namespace {

using game::COMICS_WINDOW;
using game::MN_FINISH_PANEL;

// Every level this fixture starts is a recording scene writing into scene_log, so a test reads
// which scene calls a panel or comic made.
class StoryTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    game::set_level_scene_maker(
        [this] { return std::make_unique<RECORDING_SCENE>(scene_log); });
  }
  void TearDown() override {
    // The level is left before the windows close and settle, and the maker is reset last so no
    // later test gets a recording scene.
    game::fGetApplication().leave_level();
    game::fGetWindowManager().close_all();
    settle();
    game::set_level_scene_maker(nullptr);
    PanelTest::TearDown();
  }
  // Runs the level and opens its finish panel with the result.
  MN_FINISH_PANEL &win(int32_t level, const game::LEVEL_RESULT &result) {
    game::gCurrentLevel = level;
    // Fifteen levels to a world: level 15 is world 1, level 16 world 2.
    game::gCurrentWorld = (level - 1) / 15 + 1;
    EXPECT_TRUE(game::fGetApplication().start_level());
    settle();
    // The log is cleared after the start, so it holds only what follows the finish.
    scene_log.clear();
    auto &panel = *dynamic_cast<MN_FINISH_PANEL *>(find(MN_FINISH_PANEL::NAME));
    panel.set_result(result);
    show(MN_FINISH_PANEL::NAME);
    settle();
    return panel;
  }
  std::vector<std::string> scene_log;
};

TEST_F(StoryTest, TheFinishPanelShowsTheResultAndItsStars) {
  // The first two figures show as the second over the first, 30 / 50; 1234 is the score, 2000 the
  // best and 2 the stars, each star with its own burst.
  MN_FINISH_PANEL &panel = win(7, {50, 30, 1234, 2000, 2});
  EXPECT_EQ(text(panel, MN_FINISH_PANEL::ID_MONEY), L"30 / 50");
  EXPECT_EQ(text(panel, MN_FINISH_PANEL::ID_SCORE), L"1234");
  EXPECT_EQ(text(panel, MN_FINISH_PANEL::ID_BEST_SCORE), L"2000");
  EXPECT_TRUE(visible(panel, MN_FINISH_PANEL::star_id(1)));
  EXPECT_TRUE(visible(panel, MN_FINISH_PANEL::star_id(2)));
  EXPECT_FALSE(visible(panel, MN_FINISH_PANEL::star_id(3)));
  EXPECT_EQ(panel.get_effects().count(), 2u);

  // Only Next and Back count: an unknown id leaves the last event at 0, and a second button while
  // the panel slides out is dropped.
  panel.on_gui_event(5);
  EXPECT_EQ(panel.get_last_event(), 0) << "only the two buttons count";
  panel.on_gui_event(MN_FINISH_PANEL::ID_NEXT);
  panel.on_gui_event(MN_FINISH_PANEL::ID_BACK); // during the slide-out
  EXPECT_EQ(panel.get_last_event(), MN_FINISH_PANEL::ID_NEXT);
  settle();
  // Next on level 7 restarts the scene at level 8.
  EXPECT_EQ(scene_log, (std::vector<std::string>{"restart 8", "start"}));
}

// A first win of a level without coins, with one star: no "0 / 0" beside the
// HUD's money, no "best 0", and the two missing stars keep their slots.
TEST_F(StoryTest, AFirstOneStarWinShowsItsSlotsAndNoEmptyFigures) {
  MN_FINISH_PANEL &panel = win(1, {0, 0, 310, 0, 1});
  // Zero coins hide the money figure and a best of 0 the best score, which the first-win label
  // replaces.
  EXPECT_FALSE(visible(panel, MN_FINISH_PANEL::ID_MONEY));
  EXPECT_FALSE(visible(panel, MN_FINISH_PANEL::ID_BEST_SCORE));
  EXPECT_TRUE(visible(panel, MN_FINISH_PANEL::ID_FIRST_WIN));
  for (int32_t star = 1; star <= 3; ++star) {
    SCOPED_TRACE(star);
    EXPECT_TRUE(visible(panel, MN_FINISH_PANEL::empty_star_id(star)));
    EXPECT_EQ(visible(panel, MN_FINISH_PANEL::star_id(star)), star == 1);
  }
  // A later win shows the best before it again.
  MN_FINISH_PANEL &again = win(1, {20, 10, 400, 310, 2});
  EXPECT_TRUE(visible(again, MN_FINISH_PANEL::ID_MONEY));
  EXPECT_TRUE(visible(again, MN_FINISH_PANEL::ID_BEST_SCORE));
  EXPECT_FALSE(visible(again, MN_FINISH_PANEL::ID_FIRST_WIN));
}

// Once the bursts have flown, the panel's last picture: each earned star
// sits on its slot, the others leave their slots empty. The bursts are
// this result's alone, though the last panel closed before its own ended.
TEST_F(StoryTest, TheStarsEndOnTheirSlotsOnceTheBurstsAreOver) {
  win(7, {50, 30, 1234, 2000, 3});
  game::fGetApplication().leave_level();
  game::fGetWindowManager().close_all();
  settle();
  game::gClockMs = 0; // a new start of the clock keeps the old sparks alive
  MN_FINISH_PANEL &panel = win(7, {50, 30, 1234, 2000, 2});
  // Only the two bursts of this two-star result run, none from the three-star panel before it.
  EXPECT_EQ(panel.get_effects().count(), 2u);
  settle(100); // two seconds
  EXPECT_EQ(panel.get_effects().count(), 0u);
  for (int32_t star = 1; star <= 3; ++star) {
    SCOPED_TRACE(star);
    VEX::XC_GUI_OBJECT *gold =
        panel.get_gui().find(MN_FINISH_PANEL::star_id(star));
    VEX::XC_GUI_OBJECT *slot =
        panel.get_gui().find(MN_FINISH_PANEL::empty_star_id(star));
    ASSERT_TRUE(gold && slot);
    EXPECT_EQ(gold->visible, star <= 2);
    EXPECT_TRUE(slot->visible);
    // Once the bursts end, each earned star matches its slot's place and width.
    EXPECT_EQ(gold->transform.get_position().x,
              slot->transform.get_position().x);
    EXPECT_EQ(gold->transform.get_position().y,
              slot->transform.get_position().y);
    EXPECT_EQ(gold->get_width(), slot->get_width());
  }
}

struct STORY_CASE {
  int32_t level, stage, button;
  std::vector<std::string> scene; // what the level scene saw
  const char *comic;              // the comic shown, or none
  bool main_panel;
  // new_stage is the player's lastComicsShowed afterwards and world is gCurrentWorld.
  int32_t new_stage, world;
};

TEST_F(StoryTest, FollowUpsByLevelStageAndButton) {
  const STORY_CASE cases[] = {
      {7, 1, 1, {}, nullptr, true, 1, 1},
      {15, 1, 1, {}, "WINDOW_COMICS2", true, 2, 2},
      {15, 1, 2, {}, "WINDOW_COMICS2", true, 2, 2},
      {15, 2, 2, {"restart 16", "start"}, nullptr, false, 2, 1},
      {15, 3, 1, {}, nullptr, true, 3, 1},
      {30, 2, 2, {}, "WINDOW_COMICS3", true, 3, 3},
      {30, 3, 2, {"restart 31", "start"}, nullptr, false, 3, 2},
      {45, 3, 1, {}, "WINDOW_COMICS4", false, 4, 3},
      {45, 4, 2, {}, nullptr, false, 4, 3},
  };
  for (const STORY_CASE &c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " stage "
                                    << c.stage << " button " << c.button);
    // The story stage is the player's lastComicsShowed, set before the win so the follow-up reads
    // it.
    player().lastComicsShowed = c.stage;
    MN_FINISH_PANEL &panel = win(c.level, {});
    // As the cases show, button 2 where no comic is due restarts the scene at the next level, and
    // button 1 goes to the main panel.
    panel.on_gui_event(c.button);
    settle(80);
    EXPECT_EQ(scene_log, c.scene);
    for (const char *comic :
         {"WINDOW_COMICS2", "WINDOW_COMICS3", "WINDOW_COMICS4"})
      EXPECT_EQ(shown(comic), c.comic && std::string(comic) == c.comic)
          << comic;
    EXPECT_EQ(shown(game::MN_MAIN_PANEL::NAME), c.main_panel);
    EXPECT_EQ(player().lastComicsShowed, c.new_stage);
    EXPECT_EQ(game::gCurrentWorld, c.world);
    // Each case leaves the level and closes every window, so the next case begins with no level
    // and no window.
    game::fGetApplication().leave_level();
    game::fGetWindowManager().close_all();
    settle();
  }
}

TEST_F(StoryTest, PlayShowsTheIntroOnceThenTheMainPanel) {
  // The first play shows comic 1 and sets the stage to 1; a key then shows all frames, so Close
  // can be pressed.
  game::story_play();
  settle();
  EXPECT_TRUE(shown("WINDOW_COMICS1"));
  EXPECT_EQ(player().lastComicsShowed, 1);
  auto &comic = *dynamic_cast<COMICS_WINDOW *>(find("WINDOW_COMICS1"));
  comic.on_key_down(1);
  comic.on_gui_event(COMICS_WINDOW::ID_CLOSE);
  settle();
  EXPECT_FALSE(shown("WINDOW_COMICS1"));
  EXPECT_TRUE(shown(game::MN_MAIN_PANEL::NAME));
  EXPECT_TRUE(shown("WINDOW_WORLDS"));
  game::fGetWindowManager().close_all();
  settle();
  // With the stage already 1, play goes straight to the main panel.
  game::story_play();
  settle();
  EXPECT_FALSE(shown("WINDOW_COMICS1"));
  EXPECT_TRUE(shown(game::MN_MAIN_PANEL::NAME));
}

int32_t alpha_of(VEX_GF::G_WINDOW &window, int32_t id) {
  auto *image = dynamic_cast<VEX::XC_GUI_IMAGE *>(window.get_gui().find(id));
  // The top eight bits of the first vertex's colour, read as the frame's opacity from 0 to 255.
  return static_cast<int32_t>(image->get_mesh()->get_vertex_color(0) >> 24);
}

TEST_F(StoryTest, ComicFramesFadeInOnTheClockAndAClickShowsThemAll) {
  show("WINDOW_COMICS2");
  auto &comic = *dynamic_cast<COMICS_WINDOW *>(find("WINDOW_COMICS2"));
  // The clock is stepped 20 ms per update until the opening animation ends; frame 1 then starts.
  while (comic.get_animation() != VEX_GF::ANIM_OPENED) {
    game::gClockMs += 20;
    comic.update();
  }
  ASSERT_EQ(comic.get_current_frame(), 1);
  // The next frame is due 1500 ms after frame 1 began, so this recovers frame 1's start.
  const int64_t start = comic.get_next_frame_time() - 1500;
  EXPECT_EQ(comic.get_last_frame(), 4);
  game::gClockMs = start + 500;
  comic.update();
  // Half opaque 500 ms in; fully opaque at 1499 and still frame 1; frame 2 comes exactly at 1500.
  EXPECT_EQ(alpha_of(comic, 1), 127);
  game::gClockMs = start + 1499;
  comic.update();
  EXPECT_EQ(comic.get_current_frame(), 1);
  EXPECT_EQ(alpha_of(comic, 1), 255);
  game::gClockMs = start + 1500;
  comic.update();
  EXPECT_EQ(comic.get_current_frame(), 2);
  // Close stays hidden until every frame is shown.
  EXPECT_FALSE(visible(comic, COMICS_WINDOW::ID_CLOSE));

  sounds.clear();
  // A key during the frames shows them all at full opacity with Close; a second key makes one
  // button click sound.
  comic.on_key_down(1);
  EXPECT_TRUE(comic.is_all_shown());
  for (int32_t frame = 1; frame <= 4; ++frame) {
    EXPECT_TRUE(visible(comic, frame));
    EXPECT_EQ(alpha_of(comic, frame), 255);
  }
  EXPECT_TRUE(visible(comic, COMICS_WINDOW::ID_CLOSE));
  comic.on_key_down(1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound_button_click"}));
}

TEST_F(StoryTest, AComicWithoutFrameTimeShowsEachFrameWhole) {
  // A comic with one image and no frame time.
  pugi::xml_document document;
  document.load_string(R"(<window _name="C" _typeOpen="SH_FADE">
    <GUI><IMAGE ID="1" TEXTURE="xml white.png"/></GUI></window>)");
  COMICS_WINDOW comic(document.document_element(), 0.0f, 0.0f);
  game::gClockMs = 1000;
  comic.load_resources();
  // Driven by hand without the window manager: resources, open, opened, then two updates.
  comic.on_open_begin();
  comic.on_opened();
  comic.update();
  comic.update();
  // Without a frame time the frame shows at full opacity and the comic counts as all shown.
  EXPECT_EQ(alpha_of(comic, 1), 255);
  EXPECT_TRUE(comic.is_all_shown());
}

} // namespace
} // namespace menu_tests
