// One particle of XC_PARTICLE_SYSTEM and the record its template is set from.
//
// A particle is a point sprite (position, size, colour and the `next` link the
// renderer's point-sprite call walks) with its life, velocity and a back
// link; the system owns every particle and chains them through `next` and
// `previous`.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {

struct XS_PARTICLE : XS_POINT_SPRITE {
  // 1 at birth by default, falling to 0 over the lifetime; below 0 the
  // particle dies on the next frame.
  float life = 1.0f;
  float lifetime = 2.0f; // seconds
  XS_VECTOR3 velocity;   // pixels per second
  // Copied from the template; the system never reads them.
  int32_t user[3] = {0, 0, 0};
  XS_PARTICLE *previous = nullptr;

  XS_PARTICLE *following() const { return static_cast<XS_PARTICLE *>(next); }
};

// What a particle system's template is set from, in the order callers fill
// it; `reserved` is ignored.
struct XS_PARTICLE_SETTINGS {
  XS_VECTOR3 position;
  float point_size = 1.0f;
  XS_COLOR color;
  float life = 1.0f;
  float lifetime = 2.0f;
  XS_VECTOR3 velocity;
  int32_t user[3] = {0, 0, 0};
  int32_t reserved[2] = {0, 0};
};

// Where new particles start: a disc of `radius` around (x0, y0) when x1 is
// 0, else the rectangle from (x0, y0) to (x1, y1).
struct XS_EMITTER_RECT {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float radius = 0;
};

// Adds dx to x0 and dy to y0, and to x1 and y1 only where they are not 0.
void shift_emitter_rect(XS_EMITTER_RECT &emitter, float dx, float dy);

} // namespace VEX
