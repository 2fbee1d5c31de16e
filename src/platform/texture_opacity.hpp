// Which parts of each texture are fully opaque, so that a draw that shows
// only opaque texels can go to the device without blending (the picture is
// the same: a source alpha of one keeps nothing of what is below).
//
// Each texture is kept as a grid of 8 x 8 texel blocks, a block marked when
// every texel in it has alpha 255. Textures whose pixels are not known (made
// blank, drawn into as a render target) are opaque nowhere.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace VEX {

class XC_TEXTURE_OPACITY {
public:
  // The texture's pixels (32 bits each, alpha in the fourth byte), or null
  // when they are unknown.
  void set(uint32_t texture, int32_t width, int32_t height, const void *pixels);
  void forget(uint32_t texture);
  // The size the texture was given with its pixels; false when unknown.
  bool size_of(uint32_t texture, int32_t &width, int32_t &height) const;
  void clear() { textures.clear(); }

  // Every texel a sample within the texture-coordinate box can read, with
  // linear filtering, has alpha 255. A wrapping sampler reads across the
  // edges, so then only a wholly opaque texture answers yes.
  bool opaque(uint32_t texture, float u0, float v0, float u1, float v1,
              bool wraps) const;

private:
  struct XS_BLOCKS {
    int32_t width = 0, height = 0;
    int32_t columns = 0, rows = 0;
    bool all = false;
    std::vector<uint8_t> opaque;
  };
  bool opaque_texels(const XS_BLOCKS &blocks, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1) const;

  std::unordered_map<uint32_t, XS_BLOCKS> textures;
};

} // namespace VEX
