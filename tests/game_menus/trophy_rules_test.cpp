/*
 * Table-driven checks of the trophy rules. trophy_view turns one TROPHY_INPUT into ranks won, the
 * current goal, progress held at that goal, and an all-won flag. completed_packs counts finished
 * level packs from a level number and a scored flag, and trophy_on_page tells whether a trophy
 * falls on a page of six.
 */
#include "game/menus/trophy_rules.hpp"

#include <gtest/gtest.h>

namespace {

// One row: a label for the trace, the input, then the expected ranks won, goal, progress and
// all-won flag.
struct FILL_CASE {
  const char *what;
  game::TROPHY_INPUT input;
  int32_t won;
  int32_t goal;
  int32_t progress;
  bool all_won;
};

TEST(TrophyView, FillTable) {
  // At 60 against 10, 50, 100, two ranks are won and the goal is 100. At 0 the goal is the first
  // threshold, 10. For trophies 1 to 3 the last field is the progress: 4 packs against a goal of 3
  // reads as 3.
  const FILL_CASE cases[] = {
      {"three ranks at 60", {7, 60, 3, {10, 50, 100}}, 2, 100, 60, false},
      {"three ranks at 100", {7, 100, 3, {10, 50, 100}}, 3, 100, 100, true},
      {"three ranks at 0", {7, 0, 3, {10, 50, 100}}, 0, 10, 0, false},
      {"one rank at 4 of 5", {13, 4, 1, {5}}, 0, 5, 4, false},
      {"one rank reached", {13, 5, 1, {5}}, 1, 5, 5, true},
      // Trophies 1-3 count packs: 13 levels done is two packs.
      {"trophy 1 two packs of three", {1, 0, 1, {3}, 2}, 0, 3, 2, false},
      {"trophy 2 packs reached", {2, 1, 1, {3}, 4}, 1, 3, 3, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const auto view = game::trophy_view(c.input);
    EXPECT_EQ(view.ranks_won, c.won);
    EXPECT_EQ(view.goal, c.goal);
    EXPECT_EQ(view.progress, c.progress);
    EXPECT_EQ(view.all_won, c.all_won);
  }
}

// Level 5 gives 0, 6 gives 1, 14 gives 2 and 45 gives 8. Level 45 with the scored flag set counts
// one more, 9.
TEST(TrophyView, CompletedPacksCountWholePacksAndTheLastLevelOnceScored) {
  EXPECT_EQ(game::completed_packs(1, false), 0);
  EXPECT_EQ(game::completed_packs(5, false), 0);
  EXPECT_EQ(game::completed_packs(6, false), 1);
  EXPECT_EQ(game::completed_packs(14, false), 2);
  EXPECT_EQ(game::completed_packs(45, false), 8);
  EXPECT_EQ(game::completed_packs(45, true), 9);
}

TEST(TrophyView, PagesOfSix) {
  EXPECT_TRUE(game::trophy_on_page(6, 1));
  EXPECT_TRUE(game::trophy_on_page(7, 2));
  EXPECT_TRUE(game::trophy_on_page(18, 3));
  EXPECT_FALSE(game::trophy_on_page(13, 2));
}

} // namespace
