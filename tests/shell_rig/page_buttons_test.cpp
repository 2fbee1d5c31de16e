// The trophies' page buttons and the shop's buy buttons on the shipped data:
// a click acts whether or not the pointer moved since the last one, though
// the click itself refilled the window.
#include "framework/g_window.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "shell_rig/rig_fixture.hpp"

namespace rig_tests {
namespace {

using game::gPlayer_Pluvo;
using game::MN_WINDOW_TROPHIES;

class MenuClicksTest : public RigTest {
protected:
  // Ann, past the intro comic and with money to spend, at the main panel
  // with the tab of that button open.
  VEX_GF::G_WINDOW *open_tab(int32_t tab_button, const std::string &window,
                             int32_t widget) {
    gPlayer_Pluvo *player = add_player(L"Ann");
    player->lastComicsShowed = 1;
    player->add_money(1000);
    start();
    if (HasFatalFailure())
      return nullptr;
    click_widget("Title", game::MN_WINDOW_TITLE::ID_PLAY);
    if (!wait_at_rest("WINDOW_MAIN_PANEL", tab_button))
      return nullptr;
    click_widget("WINDOW_MAIN_PANEL", tab_button);
    return wait_at_rest(window, widget);
  }
};

TEST_F(MenuClicksTest, ClicksInPlaceTurnTheTrophyPagesEachTime) {
  auto *trophies = static_cast<MN_WINDOW_TROPHIES *>(
      open_tab(game::MN_MAIN_PANEL::ID_TROPHIES, MN_WINDOW_TROPHIES::NAME,
               MN_WINDOW_TROPHIES::ID_NEXT));
  ASSERT_NE(trophies, nullptr);
  ASSERT_EQ(trophies->get_page(), 1);

  click_widget(MN_WINDOW_TROPHIES::NAME, MN_WINDOW_TROPHIES::ID_NEXT);
  EXPECT_EQ(trophies->get_page(), 2);
  click_in_place();
  EXPECT_EQ(trophies->get_page(), 3) << "More, again without a move";
  click_widget(MN_WINDOW_TROPHIES::NAME, MN_WINDOW_TROPHIES::ID_PREVIOUS);
  EXPECT_EQ(trophies->get_page(), 2);
  click_in_place();
  EXPECT_EQ(trophies->get_page(), 1) << "Back, again without a move";
}

TEST_F(MenuClicksTest, ClicksInPlaceBuyAgain) {
  constexpr int32_t ITEM = 5;
  const int32_t buy = game::MN_WINDOW_SHOP::buy_id(ITEM);
  ASSERT_NE(
      open_tab(game::MN_MAIN_PANEL::ID_SHOP, game::MN_WINDOW_SHOP::NAME, buy),
      nullptr);
  click_widget(game::MN_WINDOW_SHOP::NAME, buy);
  EXPECT_EQ(game::current_profile()->shop_level(ITEM), 1);
  click_in_place();
  EXPECT_EQ(game::current_profile()->shop_level(ITEM), 2)
      << "again without a move";
}

} // namespace
} // namespace rig_tests
