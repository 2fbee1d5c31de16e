// The screen the game is laid out for, in logical pixels: 768 high and 1024
// wide, or 1366 on a wide desktop. The level's field takes the screen down
// to y 650; the tape's strip lies below it, so a click there is no click on
// the field. The game and every tool that plays or checks a level take these
// numbers from here.
#pragma once

#include <cstdint>

namespace game {

constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t WIDE_SCREEN_WIDTH = 1366;
constexpr int32_t SCREEN_HEIGHT = 768;
constexpr int32_t FIELD_BOTTOM = 650;

} // namespace game
