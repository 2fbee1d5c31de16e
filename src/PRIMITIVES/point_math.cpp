/*
 * Rotates points about a centre in float, integer or double precision, measures distances, and
 * recovers a full-turn angle from a cosine. The float and integer rotations share one helper that
 * writes into separate outputs.
 */
#include "PRIMITIVES/point_math.hpp"

#include <cmath>

namespace VEX {
namespace {

// Inputs arrive by value, so when out_x is the caller's x, writing it cannot change the dx or dy
// used for out_y. Centre (0, 0), point (1, 0) and angle pi/2 give (0, 1).
void turn(float cx, float cy, float x, float y, float angle, float &out_x,
          float &out_y) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float dx = x - cx;
  const float dy = y - cy;
  out_x = cx + dx * c - dy * s;
  out_y = cy + dy * c + dx * s;
}

} // namespace

void rotate_point_about(float cx, float cy, float &x, float &y, float angle) {
  if (angle == 0.0f)
    return;
  turn(cx, cy, x, y, angle, x, y);
}

void rotate_point_about(float cx, float cy, int32_t &x, int32_t &y,
                        float angle) {
  if (angle == 0.0f)
    return;
  float fx;
  float fy;
  turn(cx, cy, float(x), float(y), angle, fx, fy);
  // Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  x = static_cast<int32_t>(fx);
  y = static_cast<int32_t>(fy);
}

XS_VECTOR2 rotate_point(float cx, float cy, float x, float y, float angle) {
  if (angle == 0.0f)
    return {x, y};
  const double c = std::cos(double(angle));
  const double s = std::sin(double(angle));
  const double dx = double(x) - cx;
  const double dy = double(y) - cy;
  return {float(cx + dx * c - dy * s), float(cy + dy * c + dx * s)};
}

float distance(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

float distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // 64 bits so that far-apart points cannot overflow.
  const int64_t dx = int64_t(x1) - x2;
  const int64_t dy = int64_t(y1) - y2;
  return std::sqrt(float(dx * dx + dy * dy));
}

float angle_from_cosine(float d, float side) {
  if (d > 1.0f)
    d = 1.0f;
  else if (d < -1.0f)
    d = -1.0f;
  const float a = std::acos(d);
  // A side of 0 or below takes the second branch: d 0 with side -1 gives 3pi/2, and d 1 with side
  // 0 gives 2pi, not 0.
  return side > 0.0f ? a : TWO_PI - a;
}

} // namespace VEX
