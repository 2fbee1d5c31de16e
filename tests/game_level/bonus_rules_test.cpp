// Bonus caps, special-pipe draws, bonuses given back, the developers' gift
// and the confirm button's side.
#include <gtest/gtest.h>

#include "game/level/rules/bonus_rules.hpp"

namespace level_tests {
namespace {

using namespace game;

TEST(BonusRules, ShopItemEightRaisesTheCap) {
  EXPECT_EQ(bonus_cap(5, 0, 2), 5);
  EXPECT_EQ(bonus_cap(5, 1, 2), 7);
}

TEST(BonusRules, DrawsSplitIntoScoreCompletionAndDestruction) {
  for (int32_t draw = 0; draw < 100; ++draw) {
    const int32_t expected = draw < 30   ? REWARD_SCORE
                             : draw < 60 ? REWARD_COMPLETION_BONUS
                                         : REWARD_DESTRUCTION_BONUS;
    EXPECT_EQ(special_pipe_reward(draw, 30, 30), expected) << draw;
  }
}

TEST(BonusRules, CountsStopAtTheCapAndTheGiftFallsBackToTheBase) {
  EXPECT_EQ(count_plus_one_under_cap(6, 7), 7);
  EXPECT_EQ(count_plus_one_under_cap(7, 7), 7);
  // Cap 7 with the shop's 2, count 3: 13 is past it, back to the base 5.
  EXPECT_EQ(developer_bonus_gift(3, 7, 5), 5);
  EXPECT_EQ(developer_bonus_gift(3, 20, 5), 13);
}

TEST(BonusRules, ConfirmButtonsGoAboveTheCellExceptNearTheTop) {
  EXPECT_FLOAT_EQ(confirm_button_y(225, 40), 225 - 20 - 30);
  EXPECT_FLOAT_EQ(confirm_button_y(101, 40), 101 - 20 - 30);
  EXPECT_FLOAT_EQ(confirm_button_y(100, 40), 100 + 20 + 30);
  EXPECT_FLOAT_EQ(confirm_button_y(25, 40), 25 + 20 + 30);
}

} // namespace
} // namespace level_tests
