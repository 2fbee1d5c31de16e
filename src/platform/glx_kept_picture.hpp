// Showing a window's picture by copying rectangles of its back buffer to the
// screen (GLX_MESA_copy_sub_buffer), so that the back buffer keeps the
// picture from frame to frame instead of being swapped away.
//
// Taken only where the pixels are filled by the CPU (Mesa's software
// rasterisers): there each pixel drawn again costs processor time, while a
// graphics card redraws the whole screen for nothing and keeps its vsync'd
// swap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/xc_render_device.hpp"

struct SDL_Window;

namespace VEX {

class XC_GLX_KEPT_PICTURE {
public:
  // Looks for the copy on the window's current GL context; false: the
  // window swaps as usual.
  bool open(SDL_Window *window, const char *gl_renderer);
  bool is_open() const { return copy != nullptr; }
  void close() { copy = nullptr; }
  // Shows the rectangles of a frame, in GL window coordinates (rows from
  // the bottom); false when a copy failed, after which what shows is not
  // known.
  bool show(const std::vector<XS_PIXEL_RECT> &rects) const;

private:
  using COPY = void (*)(void *display, unsigned long drawable, int x, int y,
                        int width, int height);
  COPY copy = nullptr;
  void *display = nullptr;
  unsigned long drawable = 0;
};

// A renderer whose rasteriser runs on the CPU, by its GL_RENDERER string.
bool software_rasteriser(const char *gl_renderer);

} // namespace VEX
