/*
 * Pure decisions over the level, the button and the stage; nothing is written here, and the caller
 * stores step.stage.
 */
#include "game/menus/story_rules.hpp"

namespace game {

STORY_STEP finish_follow_up(int32_t level, int32_t button, int32_t stage) {
  STORY_STEP step;
  step.stage = stage;
  if (button != FINISH_BUTTON_BACK && button != FINISH_BUTTON_NEXT)
    return step;
  if (level == 45) {
    step.action = STORY_END_GAME;
    // The final comic plays only once: at stage 4 level 45 ends the game straight away.
    step.final_comic = stage <= 3;
    if (step.final_comic)
      step.stage = 4;
    return step;
  }
  // Winning level 15 opens world 2 (stage 2), level 30 world 3 (stage 3).
  const int32_t world_opened = level == 15 ? 2 : level == 30 ? 3 : 0;
  // Level 30 at stage 3 falls through to a plain back or next; at stage 2 it opens world 3 and
  // sets stage 3.
  if (world_opened != 0 && stage < world_opened) {
    step.action = STORY_COMIC_THEN_LEVELS;
    step.stage = world_opened;
    step.world = world_opened;
    return step;
  }
  step.action =
      button == FINISH_BUTTON_BACK ? STORY_LEAVE_LEVEL : STORY_NEXT_LEVEL;
  return step;
}

COMIC_NEXT_STEP comic_follow_up(bool main_panel_after, bool levels_open,
                                int32_t current_level) {
  if (main_panel_after)
    return COMIC_TO_MAIN_PANEL;
  if (levels_open)
    return COMIC_TO_NOTHING;
  switch (current_level) {
  case 1:
    return COMIC_TO_MAIN_PANEL;
  case 15:
  case 30:
    return COMIC_TO_NEXT_LEVEL;
  case 45:
    return COMIC_TO_TITLE;
  default:
    return COMIC_TO_NOTHING;
  }
}

} // namespace game
