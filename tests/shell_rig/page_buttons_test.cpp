// The page buttons of the trophies tab on the shipped data: a click acts
// whether or not the pointer moved since the last one.
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "shell_rig/rig_fixture.hpp"

namespace rig_tests {
namespace {

using game::MN_WINDOW_TROPHIES;

TEST_F(RigTest, ClicksInPlaceTurnTheTrophyPagesEachTime) {
  // Past the intro comic: Play leads to the main panel.
  add_player(L"Ann")->lastComicsShowed = 1;
  start();
  ASSERT_FALSE(HasFatalFailure());
  click_widget("Title", game::MN_WINDOW_TITLE::ID_PLAY);
  ASSERT_NE(wait_at_rest("WINDOW_MAIN_PANEL", game::MN_MAIN_PANEL::ID_TROPHIES),
            nullptr);
  click_widget("WINDOW_MAIN_PANEL", game::MN_MAIN_PANEL::ID_TROPHIES);
  auto *trophies = static_cast<MN_WINDOW_TROPHIES *>(
      wait_at_rest(MN_WINDOW_TROPHIES::NAME, MN_WINDOW_TROPHIES::ID_NEXT));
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

} // namespace
} // namespace rig_tests
