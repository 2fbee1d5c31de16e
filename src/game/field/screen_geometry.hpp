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

// A click at screen height y falls on the field, the row FIELD_BOTTOM itself
// included; below it the tape's strip takes the click. The game's input and
// every tool that clicks or checks a level's cells ask this.
constexpr bool is_on_field(int32_t y) {
  return y <= FIELD_BOTTOM;
}

} // namespace game
