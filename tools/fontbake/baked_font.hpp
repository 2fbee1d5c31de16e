// A baked bitmap font: the glyph table of the font description and the one
// RGBA page the glyphs were drawn on.
//
// Coordinates follow the description format: x, y, width and height are the
// glyph's rectangle on the page in pixels; xoffset and yoffset place that
// rectangle relative to the pen and to the top of the line; xadvance moves
// the pen. A glyph without ink (the space) has an empty rectangle at 0, 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontbake {

struct baked_glyph {
  std::uint32_t code = 0; // Unicode code point, at most 0xFFFF
  int x = 0, y = 0;
  int width = 0, height = 0;
  int xoffset = 0, yoffset = 0;
  int xadvance = 0;
};

struct baked_font {
  std::string face;    // family name, for the description's info element
  int size = 0;        // pixel size it was rendered at
  int line_height = 0; // pixels from one line's top to the next one's
  int base = 0;        // pixels from the line's top to the baseline
  int page_width = 0;  // both powers of two
  int page_height = 0;
  std::vector<baked_glyph> glyphs; // in ascending code order
  std::vector<std::uint8_t> page;  // page_width * page_height RGBA pixels,
                                   // straight (not premultiplied) alpha
};

} // namespace fontbake
