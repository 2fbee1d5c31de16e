// Reading what a window shows from the window system, past the renderer:
// the display tests check that a frame reached the screen.
#pragma once

#include <cstdint>

#include "platform/xc_main_window.hpp"

namespace test_support {

// The red, green and blue of the window's pixel (client coordinates, rows
// from the top); false where the window is not an X window or the server
// gave no picture.
bool window_pixel(VEX::XC_MAIN_WINDOW &window, int32_t x, int32_t y,
                  uint8_t rgb[3]);

} // namespace test_support
