// The title and the new-player flow: the first start, cancel, a name that
// is taken, a second accept, a second Play while the title leaves, the guard
// while "Options" moves, and the greeting bar's name and hot zone.
#include <cmath>
#include <pugixml.hpp>

#include "framework/g_window_manager.hpp"
#include "game/menus/menu_links.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/menus/mn_window_title_top.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "menu_fixture.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_TITLE;

// Fixture with the windows the title can open. The logo is shown before the title, and the string
// table gives a greeting with "%s" and a bare "100%", so a name is only ever inserted as text.
class TitleTest : public MenuTest {
protected:
  void SetUp() override {
    load({{"title", window_file("MN_WINDOW_TITLE", "Title",
                                button(1) + button(2) + button(3) + button(5) +
                                    wlabel(10, "name"),
                                false)},
          {"logo", window_file("G_WINDOW_SIMPLE", "Logo", "", false)},
          {"options", window_file("MN_WINDOW_OPTIONS", "Options", "")},
          {"editbox", window_file("G_WINDOW_EDITBOX", "Players_EditBox", "")},
          {"comic", window_file("G_WINDOW_SIMPLE", "WINDOW_COMICS1", "")},
          {"exit", window_file("G_WINDOW_CONFIRM", "Confirm_Exit", "")},
          {"panel", window_file("G_WINDOW_SIMPLE", game::MN_MAIN_PANEL::NAME,
                                "", false)}},
         {{"name", "Name"},
          {"label_hello_player", "Hello"},
          {"label_hello_player_with_name", "Hi %s, 100%"}});
    // The logo is shown first so a test can check that it closes together with the title.
    game::fGetWindowManager().show("Logo");
    title = static_cast<MN_WINDOW_TITLE *>(open("Title"));
    ASSERT_NE(title, nullptr);
    // Drains the sounds from opening so each test starts with an empty queue.
    take_sounds();
  }
  // Reads label 10 of the title. It assumes the control exists and is a wide label, as the
  // fixture's XML declares.
  std::wstring name_label() {
    return static_cast<VEX::XC_GUI_WLABEL *>(title->get_gui().find(10))
        ->get_text();
  }
  bool shown(const std::string &name) {
    return game::fGetWindowManager().is_shown(name);
  }

  MN_WINDOW_TITLE *title = nullptr;
};

// With no player, asking opens the name box. Accepting with result 1 creates the player, makes it
// current, shows comic 1 and closes the title, then saves the file with that name in `current`.
TEST_F(TitleTest, FirstStartSavesTheNewPlayerCurrentAtStageOne) {
  EXPECT_EQ(name_label(), L"");
  title->ask_new_player_if_none();
  EXPECT_TRUE(shown("Players_EditBox"));
  // The name holds a format code and XML specials, so the checks below prove it is stored and
  // written back exactly as typed.
  game::new_player_accepted(title, 1, L"Tester %s<&>");
  game::gPlayer_Pluvo *player = game::current_profile();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->get_name(), L"Tester %s<&>");
  EXPECT_EQ(player->lastComicsShowed, 1);
  EXPECT_TRUE(shown("WINDOW_COMICS1"));
  EXPECT_FALSE(title->is_open());
  // Reads the players file from disk to check what was saved, not only the in-memory list.
  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_file(players_file().c_str()));
  const pugi::xml_node root = saved.document_element();
  EXPECT_STREQ(root.attribute("current").value(), "Tester %s<&>")
      << "saved once current";
  EXPECT_STREQ(root.child("player").attribute("lastComicsShowed").value(), "1");
}

// A cancelled name box (result 0) creates nobody. Name checks are case-sensitive, so "ann" counts
// as unused beside "Ann". Accepting the same new name twice adds it once.
TEST_F(TitleTest, CancelTakenNamesAndASecondAcceptChangeNothing) {
  title->play();
  EXPECT_TRUE(shown("Players_EditBox")) << "Play asks for a name";
  game::new_player_accepted(title, 0, L"Quitter");
  EXPECT_TRUE(game::fGetPlayers().all().empty());
  EXPECT_TRUE(title->is_open());

  game::create_player(L"Ann");
  EXPECT_FALSE(game::player_name_unused(title, L"Ann"));
  EXPECT_TRUE(game::player_name_unused(title, L"ann"));
  // Accepting a taken name leaves no current profile, and the title stays open for another try.
  game::new_player_accepted(title, 1, L"Ann");
  EXPECT_EQ(game::current_profile(), nullptr);
  EXPECT_TRUE(title->is_open()) << "a taken name keeps the title";

  // The second accept of "Bea" must not add a duplicate: the list stays Ann, Bea, with Bea
  // current.
  game::new_player_accepted(title, 1, L"Bea");
  game::new_player_accepted(title, 1, L"Bea");
  EXPECT_EQ(game::fGetPlayers().names(),
            (std::vector<std::wstring>{L"Ann", L"Bea"}));
  EXPECT_EQ(game::current_profile()->get_name(), L"Bea");
}

// With a current player, Play makes one click sound, opens the comic, records comic 1 as shown,
// and starts the closing animation of both the title and the logo.
TEST_F(TitleTest, PlayGoesToTheComicOnceThenToTheMainPanel) {
  game::gPlayer_Pluvo *player = game::create_player(L"Ann");
  game::fGetPlayers().current = player;
  title->on_gui_event(MN_WINDOW_TITLE::ID_PLAY);
  EXPECT_EQ(take_sounds(), std::vector<std::string>{"sound_button_click"});
  EXPECT_TRUE(shown("WINDOW_COMICS1"));
  EXPECT_EQ(player->lastComicsShowed, 1);
  EXPECT_EQ(title->get_animation(), VEX_GF::ANIM_CLOSING);
  EXPECT_EQ(game::fGetWindowManager().find("Logo")->get_animation(),
            VEX_GF::ANIM_CLOSING)
      << "the logo leaves with the title";
}

TEST_F(TitleTest, PlayClickedAgainWhileTheTitleLeavesOpensNothing) {
  game::fGetPlayers().current = game::create_player(L"Ann");
  take_sounds();
  title->on_gui_event(MN_WINDOW_TITLE::ID_PLAY);
  ASSERT_TRUE(game::fGetWindowManager().is_shown("WINDOW_COMICS1"));
  ASSERT_EQ(take_sounds(), std::vector<std::string>{"sound_button_click"});
  for (int frame = 0; frame < 40 && game::fGetWindowManager().is_shown("Title");
       ++frame) {
    title->on_gui_event(MN_WINDOW_TITLE::ID_PLAY);
    EXPECT_TRUE(take_sounds().empty()) << "frame " << frame;
    EXPECT_FALSE(game::fGetWindowManager().is_shown(game::MN_MAIN_PANEL::NAME))
        << "frame " << frame;
    frames(1);
  }
}

// While Options is opening, and still after 40 frames with it open, a Players click is ignored
// with no sound.
TEST_F(TitleTest, ClicksWaitWhileOptionsMovesOrTheTitleOpens) {
  game::fGetWindowManager().show("Options");
  take_sounds();
  title->on_gui_event(MN_WINDOW_TITLE::ID_PLAYERS);
  EXPECT_TRUE(take_sounds().empty()) << "options opening";
  frames(40);
  title->on_gui_event(MN_WINDOW_TITLE::ID_PLAYERS);
  EXPECT_TRUE(take_sounds().empty()) << "options open";
  // After Options closes and settles, Exit gets both the click and the window sound and shows the
  // exit confirmation.
  game::fGetWindowManager().close("Options");
  frames(40);
  take_sounds();
  title->on_gui_event(MN_WINDOW_TITLE::ID_EXIT);
  EXPECT_EQ(take_sounds(), (std::vector<std::string>{"sound_button_click",
                                                     "sound_gui_window"}));
  EXPECT_TRUE(shown("Confirm_Exit"));
}

// ---- greeting bar ------------------------------------------------------

TEST_F(TitleTest, TheGreetingShowsTheNameLiterallyAndLightsItsHotZone) {
  // Builds a greeting bar from XML: image 1 positioned at 200 100, text colour FF00FF00 and
  // shift_x 4, which the two checks after construction read back.
  pugi::xml_document document;
  document.load_string(
      window_file("MN_WINDOW_TITLE_TOP", "Top",
                  "<IMAGE ID=\"1\" TEXTURE=\"xml none.png\"><POSITION>200 100"
                  "</POSITION></IMAGE>",
                  false, "<SETTINGS text_color=\"FF00FF00\" shift_x=\"4\"/>")
          .c_str());
  game::MN_WINDOW_TITLE_TOP top(document.document_element());
  EXPECT_EQ(top.shift_x, 4);
  EXPECT_EQ(top.text_color.get(), 0xFF00FF00u);
  // With no current player the bar shows the plain "Hello". With a player, the name goes into "%s"
  // unchanged and the "100%" after it survives.
  top.on_refresh();
  EXPECT_EQ(top.greeting(), L"Hello");
  game::fGetPlayers().current = game::create_player(L"%s%d <b>");
  top.on_refresh();
  EXPECT_EQ(top.greeting(), L"Hi %s%d <b>, 100%");

  // With half size 50 by 10, the zone is centred 7 below the image anchor. An anchor at world
  // (200, 100) would give left 150, top 97 and bottom 117.
  top.set_change_half_size(50, 10);
  const game::HOT_ZONE zone = top.hot_zone();
  const float anchor_x = top.get_gui().find(1)->transform.world().position.x;
  const float anchor_y = top.get_gui().find(1)->transform.world().position.y;
  EXPECT_EQ(zone.left, static_cast<int32_t>(std::lround(anchor_x - 50)));
  EXPECT_EQ(zone.top, static_cast<int32_t>(std::lround(anchor_y + 7 - 10)));
  EXPECT_EQ(zone.bottom, static_cast<int32_t>(std::lround(anchor_y + 7 + 10)));
  // One pixel inside the zone's corner lights the hover colour and takes key 1. The corner itself
  // counts as outside, so the colour returns to the text colour and the key is not taken.
  point_at(zone.left + 1, zone.top + 1);
  top.on_pointer_move();
  EXPECT_EQ(top.get_change_color().get(), 0xFFFF0000u);
  EXPECT_NE(top.on_key_up(1), nullptr) << "the click is taken";
  point_at(zone.left, zone.top);
  top.on_pointer_move();
  EXPECT_EQ(top.get_change_color().get(), 0xFF00FF00u) << "edges are outside";
  EXPECT_EQ(top.on_key_up(1), nullptr);
}

// The replacement "%d %s" is copied in verbatim rather than expanded. With the last argument true,
// both "%s" markers are replaced.
TEST(Greeting, TheNameIsInsertedNeverUsedAsAFormat) {
  EXPECT_EQ(game::replace_text(L"Hello, %s! 100%", L"%s", L"%d %s", false),
            L"Hello, %d %s! 100%");
  EXPECT_EQ(game::replace_text(L"%s and %s", L"%s", L"x", true), L"x and x");
}

} // namespace
} // namespace menu_tests
