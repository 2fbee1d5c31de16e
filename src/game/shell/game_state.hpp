// The game state that the application, the menus, the level scene and the
// player profile share: which level and world are chosen, the game clock and
// the developer toggle that opens every level. Kept below the application so
// that the profile and the menus can read it without linking the
// application. Main thread only.
#pragma once

#include <cstdint>

namespace game {

// Global number of the current or chosen level, 1 to 45:
// (world - 1) x 15 + number within the world.
extern int32_t gCurrentLevel;
// Current world, 1 to 3; 0 while the worlds window waits for a choice.
extern int32_t gCurrentWorld;
// Game time in milliseconds; only the application's update advances it.
// Summed in double and kept in 64 bits, so it neither overflows (a 32-bit
// count would after 24.8 days) nor drifts.
extern int64_t gClockMs;
// The developer toggle: every world and level counts as open and a won
// level's result is not recorded. The application's all_levels_open.
extern bool gAllLevelsOpen;

} // namespace game
