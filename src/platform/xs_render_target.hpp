// A picture drawn into instead of the screen (XC_RENDERER::create_render_
// target): its texture, which can be drawn like any other, and the camera it
// is drawn with. The renderer owns every record and the texture in it.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {

struct XS_RENDER_TARGET {
  uint16_t id = 0;
  int32_t width = 0;
  int32_t height = 0;
  XC_TEXTURE texture;
  // A 2D camera for width x height pixels at depth 0.
  XS_MATRIX4 view;
  XS_MATRIX4 projection;
  // The device's target; 0 while it is being remade or could not be.
  uint32_t handle = 0;
};

} // namespace VEX
