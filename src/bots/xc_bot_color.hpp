// Tweens every vertex colour of a mesh to a target colour: window
// backgrounds and loading-screen splashes fading in and out. The start is
// the first vertex's colour when the delay runs out (at construction without
// a delay).
#pragma once

#include "PRIMITIVES/xs_vertex_array.hpp"
#include "bots/xc_bot_color_tween.hpp"

namespace VEX {

class XC_BOT_COLOR : public XC_BOT_COLOR_TWEEN {
public:
  XC_BOT_COLOR(XS_VERTEX_ARRAY *vertices, float duration, uint32_t target,
               float delay);

  XS_VERTEX_ARRAY *vertices;

private:
  uint32_t read_color() const override { return vertices->get_color(); }
  void write_color(uint32_t argb) override { vertices->set_color(argb); }
};

XC_BOT_COLOR *create_bot_color(XS_VERTEX_ARRAY *vertices, float duration,
                               uint32_t target, float delay);

} // namespace VEX
