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

// A button reaching 30 px left and up of its point and 40 px right and down
// (a badge below right) on a 1024 x 768 screen.
TEST(BonusRules, AButtonMovesOnlyAsFarAsItTakesToLieWholeOnTheScreen) {
  const VEX::XS_VECTOR2 low(-30, -30), high(40, 40);
  const struct {
    float x, y, expectedX, expectedY;
  } cases[] = {
      {500, 300, 500, 300},  // inside: stays
      {10, 300, 30, 300},    // cut by the left edge
      {1000, 300, 984, 300}, // by the right edge
      {500, -5, 500, 30},    // by the top
      {500, 760, 500, 728},  // by the bottom
      {-20, 780, 30, 728},   // a corner
  };
  for (const auto &c : cases) {
    const VEX::XS_VECTOR2 at =
        keep_on_screen(VEX::XS_VECTOR2(c.x, c.y), low, high, 1024, 768);
    EXPECT_FLOAT_EQ(at.x, c.expectedX) << c.x << ", " << c.y;
    EXPECT_FLOAT_EQ(at.y, c.expectedY) << c.x << ", " << c.y;
  }
  // Wider than the screen: its left edge stays on it.
  EXPECT_FLOAT_EQ(keep_on_screen(VEX::XS_VECTOR2(900, 300),
                                 VEX::XS_VECTOR2(-600, -30),
                                 VEX::XS_VECTOR2(600, 30), 1024, 768)
                      .x,
                  600);
}

} // namespace
} // namespace level_tests
