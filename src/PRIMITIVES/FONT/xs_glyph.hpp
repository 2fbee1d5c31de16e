// One glyph of a bitmap font: its rectangle on the font page, both in pixels
// and as texture fractions, and where the pen puts it.
#pragma once

#include <cstdint>

namespace VEX {

struct XS_GLYPH {
  int32_t code = 0;
  // Texture fractions of the rectangle on the page.
  float left = 0, top = 0, right = 0, bottom = 0;
  // Rectangle size in pixels.
  int32_t width = 0, height = 0;
  // Where the rectangle goes relative to the pen and to the top of the line.
  int32_t xoffset = 0, yoffset = 0;
  // How far the pen moves after the glyph.
  int32_t xadvance = 0;
};

} // namespace VEX
