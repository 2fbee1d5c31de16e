/*
 * Packs rectangles in rows on the smallest page that holds them all, trying page sizes from 16 px
 * upward. pack_rectangles sorts the indices tallest first once, then for each power-of-two height
 * tries a square page and one twice as wide. For each try, try_pack writes positions into the
 * shared places vector.
 */
#include "fontbake/page_packer.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace fontbake {
namespace {

constexpr int gap = 1;

bool try_pack(const std::vector<rect_size> &sizes,
              const std::vector<std::size_t> &order, int width, int height,
              std::vector<rect_place> &places) {
  int x = gap, y = gap, row_height = 0;
  for (std::size_t index : order) {
    const rect_size &size = sizes[index];
    if (size.width <= 0 || size.height <= 0) {
      places[index] = {0, 0};
      continue;
    }
    // A rectangle that does not fit the current row starts a new one below the tallest rectangle
    // of the row. One wider than the page then fails the next test, so the try ends.
    if (x + size.width + gap > width) {
      x = gap;
      y += row_height + gap;
      row_height = 0;
    }
    if (x + size.width + gap > width || y + size.height + gap > height)
      return false;
    places[index] = {x, y};
    x += size.width + gap;
    row_height = std::max(row_height, size.height);
  }
  return true;
}

} // namespace

packed_page pack_rectangles(const std::vector<rect_size> &sizes, int largest) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The stable sort keeps rectangles of equal height in their given order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) {
                     return sizes[a].height > sizes[b].height;
                   });
  packed_page page;
  page.places.resize(sizes.size());
  // With largest 64 the tries are 16x16, 32x16, 32x32, 64x32 and 64x64; 128x64 is skipped as too
  // wide. A failed try leaves old positions, which the next successful try overwrites.
  for (int side = 16; side <= largest; side *= 2) {
    for (int width : {side, side * 2}) {
      if (width > largest)
        continue;
      if (try_pack(sizes, order, width, side, page.places)) {
        page.width = width;
        page.height = side;
        return page;
      }
    }
  }
  throw std::runtime_error("the glyphs do not fit on a page of " +
                           std::to_string(largest) + " pixels a side");
}

} // namespace fontbake
