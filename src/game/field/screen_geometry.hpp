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

} // namespace game
