/*
 * Defines the shared level, world, clock and developer-toggle globals with their starting values.
 */
#include "game/shell/game_state.hpp"

namespace game {

int32_t gCurrentLevel = 1;
int32_t gCurrentWorld = 1;
int64_t gClockMs = 0;
bool gAllLevelsOpen = false;

} // namespace game
