// The game's 13-cell slider strip as the data build renders it
// (Resources/graphics/gui/slider.png): whole cells, and the two columns
// that are stretched along a track (the body, cell 10, and the fill, cell
// 12) the same on every row, so stretching them shows no seam. Fully
// transparent pixels count as alike whatever colour the data build gave
// them (it bleeds the nearest drawn colour into them).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/xs_image.hpp"

namespace VEX {
namespace {

// One row of a cell, with every fully transparent pixel made the same.
std::vector<uint8_t> visible_row(const uint8_t *row, int32_t cell) {
  std::vector<uint8_t> kept(row, row + size_t(cell) * 4);
  for (size_t i = 0; i < kept.size(); i += 4)
    if (kept[i + 3] == 0)
      kept[i] = kept[i + 1] = kept[i + 2] = 0;
  return kept;
}

TEST(ShippedSliderStrip, CellsAreWholeAndTheColumnsAlikeOnEveryRow) {
  const std::string path = std::string(FLUMARA_RESOURCES_PARENT) +
                           "/Resources/graphics/gui/slider.png";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  XS_IMAGE image;
  ASSERT_TRUE(decode_png(bytes.data(), bytes.size(), image));
  ASSERT_EQ(image.width % 13, 0) << image.width;
  const int32_t cell = image.width / 13;
  const size_t row_bytes = size_t(cell) * 4;
  for (int32_t column_cell : {10, 12}) {
    const uint8_t *first = &image.pixels[size_t(column_cell) * row_bytes];
    for (int32_t y = 1; y < image.height; ++y) {
      const uint8_t *row = &image.pixels[(size_t(y) * size_t(image.width) +
                                          size_t(column_cell * cell)) *
                                         4];
      EXPECT_EQ(visible_row(first, cell), visible_row(row, cell))
          << "cell " << column_cell << " row " << y;
    }
  }
}

} // namespace
} // namespace VEX
