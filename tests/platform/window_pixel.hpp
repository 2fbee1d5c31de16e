// Reading the window's own back buffer, past the renderer's framebuffers:
// the display tests check that a frame reached the window. Where the picture
// is kept (a software rasteriser), the window shows that buffer by copies
// from it. The X server's copy of the window is no witness here: the tests
// share one virtual display, and another test's window may cover this one.
#pragma once

#include <cstdint>

namespace test_support {

// The red, green and blue of the back buffer's pixel (rows from the top of
// a window `window_height` high), the renderer's bindings left as they were;
// needs the window's GL context current. False on a GL error.
bool window_pixel(int32_t x, int32_t y, int32_t window_height, uint8_t rgb[3]);

} // namespace test_support
