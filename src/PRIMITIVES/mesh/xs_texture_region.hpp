// The part of a texture a mesh shows: the texture, the region's size in
// pixels, its edges as fractions of the texture, and whether the region is
// stored turned by 90 degrees in it.
#pragma once

#include <cstdint>

namespace VEX {

class XC_TEXTURE;

struct XS_TEXTURE_REGION {
  XC_TEXTURE *texture = nullptr;
  float width = 0;
  float height = 0;
  float top = 0;
  float right = 1;
  float left = 0;
  float bottom = 1;
  bool rotated = false;
};

} // namespace VEX
