// The two screens everything is laid out for, in logical pixels: the narrow
// one, which is also the size before any display mode is set, and the wide
// one a wide desktop plays on. Both are equally high. Layouts carry a second
// transform for the wide screen, and what stays centred shifts by
// WIDE_SCREEN_SHIFT when the screen switches between the two.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

constexpr int32_t NARROW_SCREEN_WIDTH = 1024;
constexpr int32_t WIDE_SCREEN_WIDTH = 1366;
constexpr int32_t SCREEN_HEIGHT = 768;
constexpr int32_t WIDE_SCREEN_SHIFT =
    (WIDE_SCREEN_WIDTH - NARROW_SCREEN_WIDTH) / 2;
static_assert(NARROW_SCREEN_WIDTH + 2 * WIDE_SCREEN_SHIFT == WIDE_SCREEN_WIDTH,
              "the shift of what stays centred is a whole pixel count");

// A width there are layouts for: the narrow or the wide one.
constexpr bool is_screen_width(int32_t width) {
  return width == NARROW_SCREEN_WIDTH || width == WIDE_SCREEN_WIDTH;
}

// "1024 or 1366", for a message about a width that is neither.
inline std::string screen_widths_text() {
  return std::to_string(NARROW_SCREEN_WIDTH) + " or " +
         std::to_string(WIDE_SCREEN_WIDTH);
}

} // namespace VEX
