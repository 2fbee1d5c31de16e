// Whether a screen point lies on something drawn: a circle or a rectangle
// that follows a transform (and its whole parent chain) through moves, turns
// and scaling. Widgets embed one each and ask it on every pointer event.
//
// Every edge is outside: a point exactly on a circle's rim or a rectangle's
// side is not a hit.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"

namespace VEX {

enum XE_HIT_SHAPE : int32_t {
  HIT_NONE = 0,
  HIT_CIRCLE = 1,
  HIT_RECT = 2,
};

struct XS_HIT_AREA {
  int32_t shape = HIT_NONE;
  // Radius of a circle, width of a rectangle, before scaling.
  float size = 0.0f;
  // Height of a rectangle, before scaling.
  float height = 0.0f;
  // Kept for the owner; the test does not read it.
  int32_t user_value = 0;
  // Not owned. An area without a transform is never hit.
  XS_TRANSFORM3 *transform = nullptr;
  int32_t user_value2 = 0;

  XS_HIT_AREA() = default;
  XS_HIT_AREA(int32_t shape, XS_TRANSFORM3 *transform, float size, float height,
              int32_t user_value, int32_t user_value2)
      : shape(shape), size(size), height(height), user_value(user_value),
        transform(transform), user_value2(user_value2) {}

  void set_width(float width) { size = width; }
  void set_height(float h) { height = h; }
  void set_user_value(int32_t value) { user_value = value; }

  // A circle ignores the scale. A rectangle covers the band from position +
  // pivot - (w, h) to position + pivot, scaled and turned with the world
  // transform, cut down to the square of half-size max(w, h) * scale / 2
  // around the world position.
  bool hit_test(float x, float y) const;
};

} // namespace VEX
