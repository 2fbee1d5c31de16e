// The screen's depth and stencil, made the first time a frame needs them.
//
// The window is made without depth or stencil buffers: a frame of this game
// tests neither, and a software rasteriser keeps a screen-sized depth and
// stencil buffer (4 MiB on the wide screen) in memory from the first clear on.
// When a draw on the screen does test depth or stencil, the screen moves to
// a framebuffer object of the window's size with both, holding the picture
// drawn so far; from then on every frame is drawn there and each shown area
// is copied to the window's back buffer before it goes to the screen.
//
// Needs the GL context current; GL names are plain numbers here so that the
// header names no GL type.
#pragma once

#include <cstdint>

namespace VEX {

class XC_GL_SCREEN_FRAMEBUFFER {
public:
  // The framebuffer the screen is drawn into: 0 (the window's) until made.
  uint32_t framebuffer() const { return fbo; }
  bool is_made() const { return fbo != 0; }
  int32_t width() const { return made_width; }
  int32_t height() const { return made_height; }

  // Makes it at the window's drawable size, with the window's picture and a
  // depth of 1 and a stencil of 0 (what every clear sets), and leaves it
  // bound. False (and the window's framebuffer bound) where the driver
  // refuses; depth and stencil then test nothing, as on the window.
  bool make(int32_t drawable_width, int32_t drawable_height);
  // Copies a rectangle (window coordinates, rows from the bottom) to the
  // window's back buffer; `bound` is the framebuffer to leave bound.
  void copy_to_window(int32_t x, int32_t y, int32_t width, int32_t height,
                      uint32_t bound) const;
  // Gives the picture back to the window and deletes the buffers; the
  // window's framebuffer is left bound.
  void drop();

private:
  uint32_t fbo = 0, color = 0, depth_stencil = 0;
  int32_t made_width = 0, made_height = 0;
};

} // namespace VEX
