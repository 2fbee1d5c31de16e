// The players window: rows and buttons for 0, 3, 8 and 9 players, adding,
// choosing, the deletion rules and the named confirmation.
#include "framework/g_window_manager.hpp"
#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/menus/mn_window_players.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "menu_fixture.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_PLAYERS;

// The players window has a list box (4), a new-player button (5) at (300, 100), a button 8, and
// eight delete buttons, ids 11 to 18, at y = 100 + 30 * row. The confirmation window shows "Delete
// %s?" in label 2.
class PlayersTest : public MenuTest {
protected:
  void SetUp() override {
    std::string rows;
    for (int32_t row = 0; row < 8; ++row)
      rows += button(11 + row, 300, 100 + 30 * row);
    load({{"players",
           window_file("MN_WINDOW_PLAYERS", "Players",
                       "<LISTBOX ID=\"4\" LIST_TEXTURE=\"xml none.png\" "
                       "PANEL_TEXTURE=\"xml none.png\" SLIDER12_TEXTURE=\"xml "
                       "none.png\" FONT=\"xml none.xml\" FONT_TEXTURE=\"xml "
                       "none.png\"/>" +
                           button(5, 300, 100) + button(8) + rows)},
          {"confirm",
           window_file("MN_WINDOW_CONFIRM_EX", "Players_Confirm_Del",
                       button(3) + button(4) + wlabel(2, "confirm_delete"))},
          {"editbox", window_file("G_WINDOW_EDITBOX", "Players_EditBox", "")}},
         {{"confirm_delete", "Delete %s?"}});
    players = static_cast<MN_WINDOW_PLAYERS *>(window("Players"));
    ASSERT_NE(players, nullptr);
  }
  // Creates players P1 to Pcount and refills the rows so the buttons match the new count.
  void with_players(int count) {
    for (int i = 1; i <= count; ++i)
      game::create_player(L"P" + std::to_wstring(i));
    players->fill_rows();
  }
  VEX::XC_GUI_BUTTON5 *button_of(int32_t id) {
    return static_cast<VEX::XC_GUI_BUTTON5 *>(players->get_gui().find(id));
  }
  // A button counts as usable only when it is both visible and not disabled.
  bool usable(int32_t id) {
    VEX::XC_GUI_BUTTON5 *b = button_of(id);
    return b->visible && b->get_state() != VEX::BS_DISABLED;
  }
  std::wstring selected() { return players->selected_name(); }
  std::wstring question() {
    return static_cast<VEX::XC_GUI_WLABEL *>(
               window("Players_Confirm_Del")->get_gui().find(2))
        ->get_text();
  }

  MN_WINDOW_PLAYERS *players = nullptr;
};

TEST_F(PlayersTest, RowButtonsFollowThePlayerCount) {
  struct ROW {
    int players;
    int delete_buttons;
    bool new_usable;
    float new_y;
  };
  // The new-player button takes the first free row: 100 for 0 players and 100 + 30 * 3 = 190 for
  // 3. With 8 or more players it moves to -500. There are only 8 delete rows, so 9 players still
  // show 8, and the test expects the new button to be usable at 9.
  for (const ROW &row : {ROW{0, 0, true, 100}, ROW{3, 3, true, 190},
                         ROW{8, 8, false, -500}, ROW{9, 8, true, -500}}) {
    SCOPED_TRACE(row.players);
    game::fGetPlayers().clear();
    with_players(row.players);
    int shown = 0;
    for (int32_t id = 11; id <= 18; ++id)
      shown += usable(id);
    EXPECT_EQ(shown, row.delete_buttons);
    EXPECT_EQ(usable(5), row.new_usable);
    EXPECT_FLOAT_EQ(button_of(5)->transform.position.y, row.new_y);
  }
}

TEST_F(PlayersTest, AddingSelectsAndChoosingMakesCurrent) {
  with_players(2);
  game::fGetPlayers().current = game::fGetPlayers().find(L"P2");
  open("Players");
  EXPECT_EQ(selected(), L"P2");
  // A second player with the same name is refused. The added player is selected, but becomes
  // current only on ID_CHOOSE, which also closes the window.
  EXPECT_TRUE(players->add_player(L"New"));
  EXPECT_FALSE(players->add_player(L"New"));
  EXPECT_EQ(selected(), L"New");
  EXPECT_EQ(game::current_profile()->get_name(), L"P2") << "not yet current";
  // Adding writes the players file straight away.
  EXPECT_NE(text_of(players_file()).find("New"), std::string::npos);
  players->on_gui_event(MN_WINDOW_PLAYERS::ID_CHOOSE);
  EXPECT_EQ(game::current_profile()->get_name(), L"New");
  EXPECT_FALSE(players->is_open());
}

TEST_F(PlayersTest, DeletingAsksByNameAndKeepsASensibleSelection) {
  with_players(3);
  game::fGetPlayers().current = game::fGetPlayers().find(L"P1");
  open("Players");
  players->ask_delete(0);
  EXPECT_EQ(question(), L"Delete P1?");
  players->ask_delete(1);
  EXPECT_EQ(question(), L"Delete P2?") << "each request starts again";

  players->select_name(L"P3");
  // An answer of 0 keeps the players, and 1 deletes the row last asked about.
  game::delete_confirmed(players, 0);
  EXPECT_EQ(game::fGetPlayers().names().size(), 3u) << "no keeps them";
  game::delete_confirmed(players, 1);
  EXPECT_EQ(game::fGetPlayers().names(),
            (std::vector<std::wstring>{L"P1", L"P3"}));
  // P2 was deleted while P3 was selected, so the selection stays on P3.
  EXPECT_EQ(selected(), L"P3") << "another row deleted: selection stays";

  // Row 1 is now P3, the selected player; after deleting it the selection falls back to the first
  // row, P1.
  players->ask_delete(1);
  game::delete_confirmed(players, 1);
  EXPECT_EQ(selected(), L"P1") << "the selected row deleted: the first";

  // Deleting P1, the current player, leaves no current profile and no players, and removes the
  // name from the players file.
  players->ask_delete(0);
  game::delete_confirmed(players, 1);
  EXPECT_EQ(game::current_profile(), nullptr) << "the current one deleted";
  EXPECT_TRUE(game::fGetPlayers().all().empty());
  EXPECT_EQ(text_of(players_file()).find("P1"), std::string::npos);
}

TEST_F(PlayersTest, TheQuestionShowsANameAsTyped) {
  auto *confirm =
      static_cast<game::MN_WINDOW_CONFIRM_EX *>(window("Players_Confirm_Del"));
  // The name goes into the question as it stands, even when it contains "%s" or markup characters.
  confirm->set_parameter(L"%s<&>");
  EXPECT_EQ(question(), L"Delete %s<&>?");
  confirm->set_parameter(L"P2");
  EXPECT_EQ(question(), L"Delete P2?");
}

TEST_F(PlayersTest, ThePointerPicksTheButtonInItsWideBox) {
  with_players(1);
  open("Players");
  take_sounds();
  const float x = players->get_target().position.x;
  const float y = players->get_target().position.y;
  // Row 1's delete button stands at (300, 100); the box reaches 20 px
  // right of and below that point.
  point_at(static_cast<int32_t>(x + 300 + 20),
           static_cast<int32_t>(y + 100 + 20));
  // 999 matches none of the ids this layout declares. The test expects the click to be taken from
  // the pointer, which lies inside row 0's box.
  players->on_gui_event(999);
  EXPECT_TRUE(game::fGetWindowManager().is_shown("Players_Confirm_Del"));
  EXPECT_EQ(players->get_delete_row(), 0);
}

} // namespace
} // namespace menu_tests
