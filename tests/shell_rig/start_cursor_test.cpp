// The current player's settings at start-up reach the real application:
// the game's own cursor is drawn only for a player who chose it.
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "shell_rig/rig_fixture.hpp"

namespace rig_tests {
namespace {

class StartCursorTest : public RigTest,
                        public testing::WithParamInterface<bool> {};

TEST_P(StartCursorTest, TheCurrentPlayersCursorChoiceHoldsFromTheStart) {
  add_player(L"Ann")->set_game_cursor(GetParam());
  start();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(game::fGetApplication().is_visible(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(GameCursor, StartCursorTest, testing::Bool());

} // namespace
} // namespace rig_tests
