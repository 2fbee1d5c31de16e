/*
 * Tests a point against a circle or a rectangle once the area's transform has been resolved to
 * world space for this call. Each shape first rejects cheaply with a square around the world
 * position, then runs the exact test. A missing transform or any other shape answers false.
 */
#include "bots/xs_hit_area.hpp"

#include <algorithm>

#include "PRIMITIVES/point_math.hpp"

namespace VEX {
namespace {

bool hit_circle(const XS_TRANSFORM3 &w, float r, float x, float y) {
  const float cx = w.position.x;
  const float cy = w.position.y;
  if (x > cx + r || x < cx - r || y > cy + r || y < cy - r)
    return false;
  // Strict less-than keeps the rim outside: with radius 10 at (0, 0), the point (10, 0) passes the
  // square, but a distance of 10 is not below 10.
  return distance(x, y, cx, cy) < r;
}

bool hit_rect(const XS_TRANSFORM3 &w, float width, float height, float x,
              float y) {
  const float scaled_w = width * w.scale.x;
  const float scaled_h = height * w.scale.y;
  // Half the larger scaled side bounds the quick square, so a turned rectangle still fits inside
  // it.
  const float half = std::max(scaled_h, scaled_w) / 2.0f;
  const float cx = w.position.x;
  const float cy = w.position.y;
  if (!(cx - half < x && x < cx + half && cy - half < y && y < cy + half))
    return false;
  // After point_to_local, x and y are compared from 0 up to the scaled size, so the rectangle
  // spans local 0..scaled_w by 0..scaled_h with its edges excluded.
  point_to_local(x, y, w);
  return 0.0f < x && x < scaled_w && 0.0f < y && y < scaled_h;
}

} // namespace

bool XS_HIT_AREA::hit_test(float x, float y) const {
  if (!transform || (shape != HIT_CIRCLE && shape != HIT_RECT))
    return false;
  const XS_TRANSFORM3 w = transform->world();
  if (shape == HIT_CIRCLE)
    return hit_circle(w, size, x, y);
  return hit_rect(w, size, height, x, y);
}

} // namespace VEX
