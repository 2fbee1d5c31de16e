// The story's follow-ups carried out on the game: the finish panel's
// buttons after levels 15, 30 and 45, the title's Play, and what closing a
// comic leads to. The decisions are story_rules; these apply them to the
// player's stage, the current world and level, the application and the
// menu windows.
#pragma once

#include <cstdint>

namespace game {

// After the finish panel closed with the button (1 back, 2 next).
void follow_finish_panel(int32_t button);
// The title's Play: the intro comic for a new story (then the main panel),
// else the main panel on the worlds tab.
void story_play();
// Shows "WINDOW_COMICS1", asks it to open the main panel when it closes,
// and moves the current player's story to stage 1 (also when no such
// window exists).
void start_intro_comic();
// Shows the main panel and switches it to the tab.
void show_main_panel(int32_t tab);

} // namespace game
