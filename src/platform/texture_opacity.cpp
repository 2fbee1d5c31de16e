/*
 * Records, per texture id, which 8 x 8 texel blocks of its RGBA pixels are wholly opaque, and
 * answers whether a texture-coordinate box touches only such blocks. set scans the pixels once
 * into a block grid plus a whole-texture flag. opaque turns the box into the texel range linear
 * filtering can read, and opaque_texels checks every block that range touches. forget and clear
 * drop entries; a missing entry always answers false.
 */
#include "platform/texture_opacity.hpp"

#include <algorithm>
#include <cmath>

namespace VEX {
namespace {

// Block side in texels. Columns and rows round up, so edge blocks hold fewer texels: width 20
// gives (20 + 7) / 8 = 3 columns, the last covering texels 16..19.
constexpr int32_t BLOCK = 8;

} // namespace

void XC_TEXTURE_OPACITY::set(uint32_t texture, int32_t width, int32_t height,
                             const void *pixels) {
  // Unknown pixels or an empty size drop any earlier entry, so from here on opaque answers false
  // for this texture.
  if (!pixels || width <= 0 || height <= 0) {
    forget(texture);
    return;
  }
  XS_BLOCKS blocks;
  blocks.width = width;
  blocks.height = height;
  blocks.columns = (width + BLOCK - 1) / BLOCK;
  blocks.rows = (height + BLOCK - 1) / BLOCK;
  // Every block starts marked opaque, and the scan below only clears marks.
  blocks.opaque.assign(size_t(blocks.columns) * size_t(blocks.rows), 1);
  const auto *bytes = static_cast<const uint8_t *>(pixels);
  bool all = true;
  for (int32_t y = 0; y < height; ++y) {
    // Rows are read tightly packed, width x 4 bytes with no padding, alpha at byte 3 of each
    // pixel.
    const uint8_t *row = bytes + size_t(y) * size_t(width) * 4;
    // y / BLOCK picks the block row and x / BLOCK the column in it: texel (13, 9) clears column 1
    // of row 1.
    uint8_t *marks = blocks.opaque.data() + size_t(y / BLOCK) * blocks.columns;
    for (int32_t x = 0; x < width; ++x)
      if (row[size_t(x) * 4 + 3] != 255) {
        marks[x / BLOCK] = 0;
        all = false;
      }
  }
  // With this flag set, opaque answers yes without any range arithmetic, even for wrapping
  // samplers.
  blocks.all = all;
  // Replaces any earlier entry under the same id.
  textures[texture] = std::move(blocks);
}

void XC_TEXTURE_OPACITY::forget(uint32_t texture) {
  textures.erase(texture);
}

bool XC_TEXTURE_OPACITY::size_of(uint32_t texture, int32_t &width,
                                 int32_t &height) const {
  const auto found = textures.find(texture);
  if (found == textures.end())
    return false;
  width = found->second.width;
  height = found->second.height;
  return true;
}

bool XC_TEXTURE_OPACITY::opaque(uint32_t texture, float u0, float v0, float u1,
                                float v1, bool wraps) const {
  const auto found = textures.find(texture);
  if (found == textures.end())
    return false;
  const XS_BLOCKS &blocks = found->second;
  if (blocks.all)
    return true;
  // Outside 0..1 a sample clamps to texels anywhere on that edge.
  if (wraps || !(u0 >= 0.0f && v0 >= 0.0f && u1 <= 1.0f && v1 <= 1.0f))
    return false;
  // Linear filtering reads the texel pair around each sample point.
  const auto first = [](float t, int32_t size) {
    // Texel range is floor(t x size - 0.5) to floor(t x size + 0.5), clamped to the texture: u0
    // 0.25 and u1 0.5 on width 16 give 3.5 -> 3 and 8.5 -> 8, so texels 3..8.
    return std::max(0, int32_t(std::floor(t * float(size) - 0.5f)));
  };
  const auto last = [](float t, int32_t size) {
    return std::min(size - 1, int32_t(std::floor(t * float(size) + 0.5f)));
  };
  return opaque_texels(blocks, first(u0, blocks.width),
                       first(v0, blocks.height), last(u1, blocks.width),
                       last(v1, blocks.height));
}

bool XC_TEXTURE_OPACITY::opaque_texels(const XS_BLOCKS &blocks, int32_t x0,
                                       int32_t y0, int32_t x1,
                                       int32_t y1) const {
  // Each touched block is checked whole, so one lower alpha anywhere in it answers false even
  // outside the range: texels 3..8 check columns 0 and 1.
  for (int32_t row = y0 / BLOCK; row <= y1 / BLOCK; ++row)
    for (int32_t column = x0 / BLOCK; column <= x1 / BLOCK; ++column)
      if (!blocks.opaque[size_t(row) * blocks.columns + column])
        return false;
  return true;
}

} // namespace VEX
