// One w x h quad at (x, y) with the whole texture on it, in one colour,
// queued on a renderer: the frame filter's suites draw their scenes of it.
#pragma once

#include <cstdint>

#include "platform/xc_renderer.hpp"

namespace VEX {

inline int32_t draw_textured_quad(XC_RENDERER &renderer,
                                  const XC_TEXTURE *texture,
                                  const XS_RENDER_STATE &state, float x,
                                  float y, float w, float h,
                                  uint32_t argb = 0xFFFFFFFFu) {
  static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  XS_VERTEX v[4];
  v[0].set_position(x, y, 0);
  v[1].set_position(x + w, y, 0);
  v[2].set_position(x + w, y + h, 0);
  v[3].set_position(x, y + h, 0);
  v[1].set_uv(1, 0);
  v[2].set_uv(1, 1);
  v[3].set_uv(0, 1);
  for (XS_VERTEX &vertex : v)
    vertex.set_color(argb);
  return renderer.draw(v, texture, &state, 4, indices, 6);
}

} // namespace VEX
