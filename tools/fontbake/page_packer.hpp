// Places glyph rectangles on one page.
//
// Rows of rectangles, tallest first, on the smallest power-of-two page that
// holds them all (square, or twice as wide as high). Every rectangle keeps
// one clear pixel to each neighbour and to the page's edge, so texture
// filtering never blends two glyphs. Empty rectangles are put at 0, 0.
#pragma once

#include <vector>

namespace fontbake {

struct rect_size {
  int width = 0, height = 0;
};

struct rect_place {
  int x = 0, y = 0;
};

struct packed_page {
  int width = 0, height = 0;
  std::vector<rect_place> places; // in the order of the sizes given
};

// Throws std::runtime_error when the rectangles do not fit a page of
// `largest` pixels a side.
packed_page pack_rectangles(const std::vector<rect_size> &sizes,
                            int largest = 4096);

} // namespace fontbake
