// The story's follow-ups as plain decisions: what closing the finish panel
// leads to for a level, a pressed button and the player's story stage, and
// what closing a comic leads to.
//
// Story stage (the player's lastComicsShowed): 0 new player, 1 intro
// started, 2 world 2 opened, 3 world 3 opened, 4 final comic seen. It never
// goes back.
#pragma once

#include <cstdint>

namespace game {

constexpr int32_t FINISH_BUTTON_BACK = 1;
constexpr int32_t FINISH_BUTTON_NEXT = 2;

enum STORY_ACTION : int32_t {
  STORY_NOTHING = 0,
  STORY_LEAVE_LEVEL = 1,       // the main panel on the levels tab
  STORY_NEXT_LEVEL = 2,        // gCurrentLevel + 1
  STORY_COMIC_THEN_LEVELS = 3, // a new world: its levels, then its comic
  STORY_END_GAME = 4,          // the title, after the final comic when set
};

struct STORY_STEP {
  STORY_ACTION action = STORY_NOTHING;
  int32_t stage = 0;        // the stage afterwards
  int32_t world = 0;        // the world to switch to; 0 keeps it
  bool final_comic = false; // STORY_END_GAME only
};

// After the finish panel of the level closed with the button. Buttons
// other than 1 and 2 lead nowhere.
STORY_STEP finish_follow_up(int32_t level, int32_t button, int32_t stage);

enum COMIC_NEXT_STEP : int32_t {
  COMIC_TO_NOTHING = 0,
  COMIC_TO_MAIN_PANEL = 1, // shown on the worlds tab
  COMIC_TO_NEXT_LEVEL = 2,
  COMIC_TO_TITLE = 3,
};

// After a comic closed: main_panel_after wins, a comic played over the open
// levels window leads nowhere, otherwise by the current level.
COMIC_NEXT_STEP comic_follow_up(bool main_panel_after, bool levels_open,
                                int32_t current_level);

} // namespace game
