// The one vertex layout the engine draws with, 36 bytes: position, normal,
// colour (B, G, R, A bytes), u, v. The renderer copies vertices to the
// device unchanged, so the layout is fixed and checked below.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PRIMITIVES/xs_color.hpp"

namespace VEX {

struct XS_VERTEX {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float nx = 0.0f;
  float ny = 0.0f;
  float nz = 0.0f;
  XS_COLOR color; // opaque white
  float u = 0.0f;
  float v = 0.0f;

  void set_position(float new_x, float new_y, float new_z) {
    x = new_x;
    y = new_y;
    z = new_z;
  }
  void set_color(uint32_t argb) { color.set(argb); }
  void set_uv(float new_u, float new_v) {
    u = new_u;
    v = new_v;
  }
};

static_assert(sizeof(XS_VERTEX) == 36, "XS_VERTEX is the 36-byte layout");
static_assert(offsetof(XS_VERTEX, nx) == 12, "normal at byte 12");
static_assert(offsetof(XS_VERTEX, color) == 24, "colour at byte 24");
static_assert(offsetof(XS_VERTEX, u) == 28, "u at byte 28");
static_assert(offsetof(XS_VERTEX, v) == 32, "v at byte 32");

} // namespace VEX
