// The main panel with its worlds and levels tabs over the shipped window
// files: stars and bar, tab switching, clicks ignored while a tab slides in
// or a comic is open, the music, the new-trophy mark, leaving, the worlds'
// and levels' refresh, choosing a world and a level, the comic band.
#include <gtest/gtest.h>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/mn_window_worlds.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"
#include "game_menus/panel_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_input.hpp"

namespace menu_tests {
namespace {

using game::MN_MAIN_PANEL;
using game::MN_WINDOW_LEVELS;
using game::MN_WINDOW_WORLDS;

class MainPanelTest : public PanelTest {
protected:
  // Shows the panel, switches it to the tab and settles, so the tab's window has finished opening
  // before the test acts.
  MN_MAIN_PANEL &open_panel(int32_t tab) {
    show(MN_MAIN_PANEL::NAME);
    auto *panel = dynamic_cast<MN_MAIN_PANEL *>(find(MN_MAIN_PANEL::NAME));
    panel->switch_tab(tab);
    settle();
    return *panel;
  }
};

TEST_F(MainPanelTest, StarsCounterAndBarFollowTheTab) {
  std::vector<int32_t> stars(20, 1); // twenty levels with one star each
  // Levels 1 to 20 carry one star each, so all worlds hold 20 stars and world 2 holds those of
  // levels 16 to 20, five in all.
  open_levels(21, stars);
  MN_MAIN_PANEL &panel = open_panel(MN_MAIN_PANEL::TAB_WORLDS);
  EXPECT_EQ(text(panel, MN_MAIN_PANEL::ID_STARS), L"20 / 135");
  auto *bar = dynamic_cast<VEX::XC_GUI_IMAGE *>(
      panel.get_gui().find(MN_MAIN_PANEL::ID_STARS_BAR));
  ASSERT_NE(bar, nullptr);
  ASSERT_GT(panel.get_bar_width(), 0);
  // The bar's mesh width is the earned share of the panel's full bar width, truncated; with a full
  // width of 270 it would be 20 / 135 * 270 = 40.
  EXPECT_EQ(static_cast<int32_t>(bar->get_mesh()->width()),
            static_cast<int32_t>(20.0f / 135.0f *
                                 static_cast<float>(panel.get_bar_width())));
  EXPECT_EQ(button_state(panel, MN_MAIN_PANEL::ID_WORLDS), VEX::BS_SELECTED);
  EXPECT_TRUE(shown("WINDOW_WORLDS"));

  // The worlds window is closed first so the levels tab opens on its own; with world 2 current the
  // counter then reads that world's 5 stars out of 45.
  game::fGetWindowManager().close("WINDOW_WORLDS");
  settle();
  game::gCurrentWorld = 2;
  panel.switch_tab(MN_MAIN_PANEL::TAB_LEVELS);
  EXPECT_EQ(text(panel, MN_MAIN_PANEL::ID_STARS), L"5 / 45");
  EXPECT_EQ(text(panel, MN_MAIN_PANEL::ID_MONEY), L"0");
}

TEST_F(MainPanelTest, ClicksWaitForTheTabAndForComics) {
  show(MN_MAIN_PANEL::NAME);
  auto *panel = dynamic_cast<MN_MAIN_PANEL *>(find(MN_MAIN_PANEL::NAME));
  settle();
  panel->switch_tab(MN_MAIN_PANEL::TAB_WORLDS);
  // Only two frames run, so the worlds window is still sliding in and the shop click is dropped.
  settle(2); // the worlds window is still sliding in
  panel->on_gui_event(MN_MAIN_PANEL::ID_SHOP);
  EXPECT_EQ(panel->get_tab(), MN_MAIN_PANEL::TAB_WORLDS);
  settle();

  // An open comic window blocks tab clicks in the same way.
  show("WINDOW_COMICS1");
  panel->on_gui_event(MN_MAIN_PANEL::ID_SHOP);
  EXPECT_EQ(panel->get_tab(), MN_MAIN_PANEL::TAB_WORLDS);
  game::fGetWindowManager().close("WINDOW_COMICS1");
  settle();

  // With no slide and no comic the click goes through: the shop window replaces the worlds window
  // and the two buttons swap their states.
  panel->on_gui_event(MN_MAIN_PANEL::ID_SHOP);
  EXPECT_EQ(panel->get_tab(), MN_MAIN_PANEL::TAB_SHOP);
  settle();
  EXPECT_TRUE(shown("WINDOW_SHOP"));
  EXPECT_FALSE(shown("WINDOW_WORLDS"));
  EXPECT_EQ(button_state(*panel, MN_MAIN_PANEL::ID_SHOP), VEX::BS_SELECTED);
  EXPECT_EQ(button_state(*panel, MN_MAIN_PANEL::ID_WORLDS), VEX::BS_NORMAL);
}

TEST_F(MainPanelTest, WorldsButtonBringsBackTheTitleMusic) {
  // The panel starts on the levels tab of world 2 with that world's track playing; going back to
  // the worlds tab must stop it and play the title music.
  MN_MAIN_PANEL &panel = open_panel(MN_MAIN_PANEL::TAB_LEVELS);
  game::gCurrentWorld = 2;
  music.playing["music_track2"] = true;
  panel.on_gui_event(MN_MAIN_PANEL::ID_WORLDS);
  settle();
  EXPECT_FALSE(shown("WINDOW_LEVELS"));
  EXPECT_TRUE(shown("WINDOW_WORLDS"));
  EXPECT_TRUE(music.is_playing("music_title"));
  EXPECT_FALSE(music.is_playing("music_track2"));
}

TEST_F(MainPanelTest, NewTrophyMarkShowsOnOpeningAndGoesWithTheTrophiesTab) {
  // A newly awarded trophy makes the panel show its mark on opening; opening the trophies tab
  // hides the mark and clears the player's new-trophies flag.
  player().award_trophy(4);
  MN_MAIN_PANEL &panel = open_panel(MN_MAIN_PANEL::TAB_WORLDS);
  EXPECT_TRUE(panel.is_new_trophy_mark_shown());
  EXPECT_TRUE(visible(panel, MN_MAIN_PANEL::ID_NEW_TROPHY));
  panel.on_gui_event(MN_MAIN_PANEL::ID_TROPHIES);
  settle();
  EXPECT_FALSE(visible(panel, MN_MAIN_PANEL::ID_NEW_TROPHY));
  EXPECT_TRUE(shown("WINDOW_TROPHIES"));
  EXPECT_FALSE(player().has_new_trophies()) << "the trophies window saw them";
}

TEST_F(MainPanelTest, LeaveClosesTheTabAndThePanel) {
  MN_MAIN_PANEL &panel = open_panel(MN_MAIN_PANEL::TAB_SHOP);
  // Leaving from the shop tab closes both the shop window and the panel, resets the panel's last
  // event and brings back the title music.
  panel.on_gui_event(MN_MAIN_PANEL::ID_LEAVE);
  settle();
  EXPECT_FALSE(shown(MN_MAIN_PANEL::NAME));
  EXPECT_FALSE(shown("WINDOW_SHOP"));
  EXPECT_EQ(panel.get_last_event(), 0) << "reset once the panel closed";
  EXPECT_TRUE(music.is_playing("music_title"));
}

// ---- worlds ---------------------------------------------------------------

struct WORLD_CASE {
  int32_t last;
  int32_t stars_each; // on every open level
  bool open[3];
  int32_t medals[3];
};

TEST_F(MainPanelTest, WorldsRefreshTable) {
  // Each row stores stars_each stars on every level before the last reached one. A world's button
  // is enabled once the last level reaches its first level: 16 opens world 2, 31 opens world 3.
  const WORLD_CASE cases[] = {
      {1, 0, {true, false, false}, {0, 0, 0}},
      {16, 2, {true, true, false}, {1, 0, 0}},
      {31, 3, {true, true, true}, {3, 3, 0}},
  };
  for (const WORLD_CASE &c : cases) {
    SCOPED_TRACE(c.last);
    open_levels(c.last, std::vector<int32_t>(c.last - 1, c.stars_each));
    MN_MAIN_PANEL &panel = open_panel(MN_MAIN_PANEL::TAB_WORLDS);
    VEX_GF::G_WINDOW &worlds = *find(MN_WINDOW_WORLDS::NAME);
    for (int32_t w = 1; w <= 3; ++w) {
      EXPECT_EQ(button_state(worlds, w) != VEX::BS_DISABLED, c.open[w - 1])
          << "world " << w;
      const int32_t medals = player().world_medals(w);
      // Medal k of a world shows only when the world is open and the player holds at least k
      // medals for it.
      for (int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(visible(worlds, MN_WINDOW_WORLDS::medal_id(w, k)),
                  c.open[w - 1] && medals >= k);
    }
    // Both windows are closed so the next row opens the panel afresh on its own progress.
    game::fGetWindowManager().close(MN_WINDOW_WORLDS::NAME);
    game::fGetWindowManager().close(panel.get_name());
    settle();
  }
}

TEST_F(MainPanelTest, OnlyEnabledWorldButtonsChoose) {
  open_levels(16);
  open_panel(MN_MAIN_PANEL::TAB_WORLDS);
  auto &worlds =
      *dynamic_cast<MN_WINDOW_WORLDS *>(find(MN_WINDOW_WORLDS::NAME));
  // With last level 16 only worlds 1 and 2 are open; none of these ids is an enabled world button,
  // so no world is chosen and the window stays.
  for (const int32_t stray : {0, 112, 3, 7}) {
    worlds.on_gui_event(stray);
    EXPECT_EQ(game::gCurrentWorld, 0) << stray;
  }
  EXPECT_TRUE(shown(MN_WINDOW_WORLDS::NAME));

  // Choosing world 2 sets the current world and switches to its track at once; a second click
  // while the window closes is ignored.
  worlds.on_gui_event(2);
  EXPECT_EQ(game::gCurrentWorld, 2);
  EXPECT_TRUE(music.is_playing("music_track2"));
  EXPECT_FALSE(music.is_playing("music_title"));
  worlds.on_gui_event(1); // a second click while it closes
  EXPECT_EQ(game::gCurrentWorld, 2);
  settle();
  EXPECT_TRUE(shown(MN_WINDOW_LEVELS::NAME));
  // After the slide the levels window shows world 2, whose first tile carries the global number 15
  // + 1 = 16.
  EXPECT_EQ(
      text(*find(MN_WINDOW_LEVELS::NAME), MN_WINDOW_LEVELS::number_label_id(1)),
      L"16");
}

// ---- levels ---------------------------------------------------------------

struct LEVELS_CASE {
  int32_t last;
  int32_t world;
  int32_t open;
  int32_t reached; // pack pictures of the world in their reached version
};

TEST_F(MainPanelTest, LevelsRefreshTable) {
  // Rows pair last level and world with the expected open count and the number of the world's
  // packs shown reached; for {40, 3, 10, 2} levels 31 to 40 are open, packs 7 and 8 are reached
  // and pack 9 is ahead.
  const LEVELS_CASE cases[] = {
      {1, 1, 1, 1},   {5, 1, 5, 1},   {6, 1, 6, 2},   {16, 1, 15, 3},
      {16, 2, 1, 1},  {16, 3, 0, 0},  {45, 1, 15, 3}, {45, 2, 15, 3},
      {45, 3, 15, 3}, {1, 2, 0, 0},   {6, 3, 0, 0},   {5, 2, 0, 0},
      {31, 3, 1, 1},  {44, 3, 14, 3}, {40, 3, 10, 2},
  };
  for (const LEVELS_CASE &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "last " << c.last << " world " << c.world);
    // Every level up to the last carries two stars, so the second star must show and the third
    // must not.
    open_levels(c.last, std::vector<int32_t>(c.last, 2));
    game::gCurrentWorld = c.world;
    show(MN_WINDOW_LEVELS::NAME);
    settle();
    VEX_GF::G_WINDOW &levels = *find(MN_WINDOW_LEVELS::NAME);
    for (int32_t i = 1; i <= 15; ++i) {
      const bool open = i <= c.open;
      EXPECT_EQ(visible(levels, i), open) << i;
      EXPECT_EQ(visible(levels, MN_WINDOW_LEVELS::lock_id(i)), !open) << i;
      if (open) {
        // An open tile's label holds the global level number: tile 4 of world 2 reads 19.
        EXPECT_EQ(text(levels, MN_WINDOW_LEVELS::number_label_id(i)),
                  std::to_wstring(15 * (c.world - 1) + i));
        EXPECT_TRUE(visible(levels, MN_WINDOW_LEVELS::star_id(i, 2)));
        EXPECT_FALSE(visible(levels, MN_WINDOW_LEVELS::star_id(i, 3)));
      }
    }
    for (int32_t p = 1; p <= 9; ++p) {
      const bool mine = p >= 3 * c.world - 2 && p <= 3 * c.world;
      // p - (3w - 3) is the pack's place 1 to 3 within its world: pack 8 in world 3 is second.
      const bool reached = mine && p - (3 * c.world - 3) <= c.reached;
      EXPECT_EQ(visible(levels, MN_WINDOW_LEVELS::reached_picture_id(p)),
                reached)
          << p;
      EXPECT_EQ(visible(levels, MN_WINDOW_LEVELS::ahead_picture_id(p)),
                mine && !reached)
          << p;
    }
    game::fGetWindowManager().close(MN_WINDOW_LEVELS::NAME);
    settle();
  }
}

TEST_F(MainPanelTest, ChoosingALevelStartsItOnceBothWindowsClosed) {
  std::vector<std::string> log;
  // The scene maker captures the local log by reference, so the maker is reset to nullptr before
  // the log goes out of scope.
  game::set_level_scene_maker(
      [&log] { return std::make_unique<RECORDING_SCENE>(log); });
  open_levels(45);
  game::gCurrentWorld = 3;
  open_panel(MN_MAIN_PANEL::TAB_LEVELS);
  auto &levels =
      *dynamic_cast<MN_WINDOW_LEVELS *>(find(MN_WINDOW_LEVELS::NAME));
  // Tile 7 in world 3 is level 37; the later click on tile 9 leaves it in place.
  levels.on_gui_event(7);
  levels.on_gui_event(9); // the first level chosen stands
  EXPECT_EQ(game::gCurrentLevel, 37);
  EXPECT_TRUE(log.empty()) << "not before the windows have closed";
  // Only once both the levels window and the panel have closed are the new scene's init and start
  // logged.
  settle();
  EXPECT_EQ(log, (std::vector<std::string>{"init 37", "start"}));
  EXPECT_FALSE(shown(MN_MAIN_PANEL::NAME));
  EXPECT_FALSE(shown(MN_WINDOW_LEVELS::NAME));
  // Leaving the level and settling closes the running scene before the maker is cleared.
  game::fGetApplication().leave_level();
  settle();
  game::set_level_scene_maker(nullptr);
}

TEST_F(MainPanelTest, APressInTheComicBandReplaysTheWorldsComic) {
  open_levels(16);
  game::gCurrentWorld = 2;
  open_panel(MN_MAIN_PANEL::TAB_LEVELS);
  VEX_GF::G_WINDOW &levels = *find(MN_WINDOW_LEVELS::NAME);
  auto *picture = dynamic_cast<VEX::XC_GUI_IMAGE *>(
      levels.get_gui().find(MN_WINDOW_LEVELS::reached_picture_id(1)));
  ASSERT_NE(picture, nullptr);
  // The lower edge of the comic band is found from reached picture 1 of the world, its mesh's
  // centre plus half its height and an offset.
  const float lower = picture->get_mesh()->get_transform()->get_position().y +
                      picture->get_mesh()->height() / 2.0f + 384.0f;
  VEX::XC_INPUT &input = *VEX::XC_INPUT::instance;
  // A press five pixels below the edge, or with button 2 at the edge, opens nothing; button 1 at
  // the edge opens world 2's comic.
  input.mouse.y = static_cast<int32_t>(lower) + 5;
  levels.on_key_down(1);
  EXPECT_FALSE(shown("WINDOW_COMICS2")) << "below the band";
  input.mouse.y = static_cast<int32_t>(lower);
  levels.on_key_down(2);
  EXPECT_FALSE(shown("WINDOW_COMICS2")) << "the right button";
  levels.on_key_down(1);
  EXPECT_TRUE(shown("WINDOW_COMICS2"));
}

} // namespace
} // namespace menu_tests
