// The players window on the shipped data, used with the pointer and the
// keys as a player does: picking a row, deleting by each row's icon.
#include <vector>

#include "framework/g_window.hpp"
#include "game/menus/mn_window_players.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_input.hpp"
#include "shell_rig/rig_fixture.hpp"

namespace rig_tests {
namespace {

using game::MN_WINDOW_PLAYERS;

const std::vector<std::wstring> NAMES = {L"Ann", L"Bob", L"Cid"};

class PlayersWindowTest : public RigTest {
protected:
  // Ann, Bob and Cid, Cid current; the players window opened from the
  // title.
  void SetUp() override {
    for (const std::wstring &name : NAMES)
      add_player(name);
    start();
    if (HasFatalFailure())
      return;
    click_widget("Title", 3);
    window = static_cast<MN_WINDOW_PLAYERS *>(
        wait_at_rest("Players", MN_WINDOW_PLAYERS::ID_LIST));
    ASSERT_NE(window, nullptr);
    list = window->get_list();
    ASSERT_NE(list, nullptr);
  }

  // The point at `part` (0 the top, 1 the bottom) of the row's height,
  // a pixel inside its edges, in the middle of its width.
  VEX::XS_VECTOR2 row_point(int32_t row, float part) {
    const VEX::XS_VECTOR2 centre =
        centre_of("Players", MN_WINDOW_PLAYERS::ID_LIST);
    const float height = static_cast<float>(list->get_row_height());
    const float top =
        centre.y - list->get_panel().get_height() / 2 + height * row;
    return {centre.x, top + 1 + part * (height - 3)};
  }

  MN_WINDOW_PLAYERS *window = nullptr;
  VEX::XC_GUI_LISTBOX *list = nullptr;
};

TEST_F(PlayersWindowTest, ClicksAndArrowKeysPickARowAndOkMakesItCurrent) {
  struct PICK {
    int32_t row;
    float part;
    bool double_click;
  };
  for (const PICK &pick :
       {PICK{0, 0.0f, false}, PICK{1, 1.0f, false}, PICK{0, 0.5f, false},
        PICK{2, 0.0f, true}, PICK{1, 0.5f, true}}) {
    SCOPED_TRACE(testing::Message() << "row " << pick.row << " at " << pick.part
                                    << " double " << pick.double_click);
    const VEX::XS_VECTOR2 point = row_point(pick.row, pick.part);
    click_at(point.x, point.y);
    if (pick.double_click)
      click_in_place();
    EXPECT_EQ(window->selected_name(), NAMES[size_t(pick.row)]);
  }
  // The pointer rests on Bob's row.
  key(VEX::XK_DOWN);
  EXPECT_EQ(window->selected_name(), L"Cid");
  key(VEX::XK_UP);
  key(VEX::XK_UP);
  EXPECT_EQ(window->selected_name(), L"Ann");

  click_widget("Players", MN_WINDOW_PLAYERS::ID_CHOOSE);
  wait_hidden("Players");
  ASSERT_NE(game::current_profile(), nullptr);
  EXPECT_EQ(game::current_profile()->get_name(), L"Ann");
}

// The window's own hit box of a button reaches from its left and top edges
// to 20 px right of and below its centre; pressed anywhere on its icon, a
// row's delete button must ask about that row's player and "+" must ask for
// a new name.
TEST_F(PlayersWindowTest, EachIconAnsweredWhereverItIsPressed) {
  struct ICON {
    int32_t id;
    std::string opens;
    std::wstring question;
  };
  const std::vector<ICON> icons = {
      {11, "Players_Confirm_Del", L"Delete Ann?"},
      {12, "Players_Confirm_Del", L"Delete Bob?"},
      {13, "Players_Confirm_Del", L"Delete Cid?"},
      {MN_WINDOW_PLAYERS::ID_NEW, "Players_EditBox", L""}};
  for (const ICON &icon : icons) {
    auto *button = window->get_gui().find(icon.id);
    ASSERT_NE(button, nullptr);
    const float reach = button->get_width() / 2 - 1;
    for (const VEX::XS_VECTOR2 corner :
         {VEX::XS_VECTOR2(-reach, -reach), VEX::XS_VECTOR2(reach, -reach),
          VEX::XS_VECTOR2(-reach, reach), VEX::XS_VECTOR2(reach, reach),
          VEX::XS_VECTOR2(0, 0)}) {
      SCOPED_TRACE(testing::Message() << "button " << icon.id << " at "
                                      << corner.x << ", " << corner.y);
      click_widget("Players", icon.id, corner.x, corner.y);
      VEX_GF::G_WINDOW *asked = wait_at_rest(icon.opens, 1);
      ASSERT_NE(asked, nullptr);
      if (!icon.question.empty()) {
        auto *label =
            static_cast<VEX::XC_GUI_WLABEL *>(asked->get_gui().find(2));
        EXPECT_EQ(label->get_text(), icon.question);
      }
      click_widget(icon.opens, 4); // no, or cancel
      wait_hidden(icon.opens);
    }
  }
  EXPECT_EQ(game::fGetPlayers().all().size(), NAMES.size());
}

} // namespace
} // namespace rig_tests
