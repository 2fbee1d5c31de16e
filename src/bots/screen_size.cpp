/*
 * Keeps the logical screen size in one file-local point that the two functions read and overwrite.
 */
#include "bots/screen_size.hpp"

#include "PRIMITIVES/screen_sizes.hpp"

namespace VEX {
namespace {

XS_POINT screen{NARROW_SCREEN_WIDTH, SCREEN_HEIGHT};

} // namespace

XS_POINT logical_screen_size() {
  return screen;
}

void set_logical_screen_size(int32_t width, int32_t height) {
  screen.set(width, height);
}

} // namespace VEX
