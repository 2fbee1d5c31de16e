// Tweens every vertex colour of a mesh to a target colour: window
// backgrounds and loading-screen splashes fading in and out. The start is
// the first vertex's colour when the delay runs out (at construction without
// a delay).
#pragma once

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xc_bot_color_tween.hpp"

namespace VEX {

class XC_BOT_COLOR : public XC_BOT_COLOR_TWEEN {
public:
  XC_BOT_COLOR(XC_MESH *mesh, float duration, uint32_t target, float delay);

  XC_MESH *mesh;

private:
  uint32_t read_color() const override {
    return mesh->vertex_array.get_color();
  }
  void write_color(uint32_t argb) override { mesh->set_color(argb); }
};

XC_BOT_COLOR *create_bot_color(XC_MESH *mesh, float duration, uint32_t target,
                               float delay);

} // namespace VEX
