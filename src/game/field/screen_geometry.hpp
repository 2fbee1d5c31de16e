// The screen the game is laid out for, in logical pixels: the engine's
// narrow or wide one. The level's field takes the screen down
// to y 650; the tape's strip lies below it, so a click there is no click on
// the field. The game and every tool that plays or checks a level take these
// numbers from here.
#pragma once

#include <cstdint>

#include "PRIMITIVES/screen_sizes.hpp"

namespace game {

using VEX::is_screen_width;
using VEX::NARROW_SCREEN_WIDTH;
using VEX::SCREEN_HEIGHT;
using VEX::WIDE_SCREEN_SHIFT;
using VEX::WIDE_SCREEN_WIDTH;

constexpr int32_t FIELD_BOTTOM = 650;

// A click at screen height y falls on the field, the row FIELD_BOTTOM itself
// included; below it the tape's strip takes the click. The game's input and
// every tool that clicks or checks a level's cells ask this.
constexpr bool is_on_field(int32_t y) {
  return y <= FIELD_BOTTOM;
}

} // namespace game
