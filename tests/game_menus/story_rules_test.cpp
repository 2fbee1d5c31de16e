/*
 * Checks the story rules apart from any window: which step follows a finish panel button at a
 * given story stage, and which follows a closed comic. Levels 15 and 30 won at stages 1 and 2 play
 * the next comic, open the next world and advance the stage; level 45's buttons end the game, with
 * the final comic only below stage 4.
 */
#include "game/menus/story_rules.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct STORY_CASE {
  int32_t level, button, stage;
  STORY_ACTION action;
  int32_t new_stage, world;
  bool final_comic;
};

TEST(Story, FinishFollowUpTable) {
  const STORY_CASE cases[] = {
      {7, 1, 1, STORY_LEAVE_LEVEL, 1, 0, false},
      {7, 2, 1, STORY_NEXT_LEVEL, 1, 0, false},
      {7, 3, 1, STORY_NOTHING, 1, 0, false},
      {15, 1, 1, STORY_COMIC_THEN_LEVELS, 2, 2, false},
      {15, 2, 1, STORY_COMIC_THEN_LEVELS, 2, 2, false},
      {15, 1, 2, STORY_LEAVE_LEVEL, 2, 0, false},
      {15, 2, 3, STORY_NEXT_LEVEL, 3, 0, false},
      {30, 2, 2, STORY_COMIC_THEN_LEVELS, 3, 3, false},
      {30, 2, 3, STORY_NEXT_LEVEL, 3, 0, false},
      {30, 1, 4, STORY_LEAVE_LEVEL, 4, 0, false},
      {45, 1, 3, STORY_END_GAME, 4, 0, true},
      {45, 2, 1, STORY_END_GAME, 4, 0, true},
      {45, 2, 4, STORY_END_GAME, 4, 0, false},
      {45, 0, 3, STORY_NOTHING, 3, 0, false},
  };
  // Other levels and later stages just leave or go on with buttons 1 and 2; any other button does
  // nothing.
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " button "
                                    << c.button << " stage " << c.stage);
    const auto step = finish_follow_up(c.level, c.button, c.stage);
    EXPECT_EQ(step.action, c.action);
    EXPECT_EQ(step.stage, c.new_stage);
    EXPECT_EQ(step.world, c.world);
    EXPECT_EQ(step.final_comic, c.final_comic);
  }
}

TEST(Story, ComicFollowUp) {
  // A set first flag leads to the main panel; with both clear the level picks the step, and level
  // 9 picks none.
  EXPECT_EQ(comic_follow_up(true, true, 30), COMIC_TO_MAIN_PANEL);
  EXPECT_EQ(comic_follow_up(false, true, 15), COMIC_TO_NOTHING);
  EXPECT_EQ(comic_follow_up(false, false, 1), COMIC_TO_MAIN_PANEL);
  EXPECT_EQ(comic_follow_up(false, false, 15), COMIC_TO_NEXT_LEVEL);
  EXPECT_EQ(comic_follow_up(false, false, 30), COMIC_TO_NEXT_LEVEL);
  EXPECT_EQ(comic_follow_up(false, false, 45), COMIC_TO_TITLE);
  EXPECT_EQ(comic_follow_up(false, false, 9), COMIC_TO_NOTHING);
}

} // namespace
