/*
 * Implements the point tests, clamp and damped oscillation declared in geometry.hpp. Both polygon
 * tests share one even-odd crossing template, built for float and integer points, which calls the
 * crossing_x overload for its point type.
 */
#include "PRIMITIVES/geometry.hpp"

#include <cmath>

#include "PRIMITIVES/point_math.hpp"

namespace VEX {
namespace {

// The x where edge i-j meets the horizontal line at y. Callers reach it only when one end is below
// y and the other at or above it, so j.y - i.y is never zero here.
float crossing_x(const XS_VECTOR2 &i, const XS_VECTOR2 &j, float y) {
  return i.x + (j.x - i.x) * (y - i.y) / (j.y - i.y);
}

// Integer division truncates toward zero: i = (0, 0), j = (3, 2), y = 1 gives 0 + 1 * 3 / 2 = 1,
// not 1.5.
int64_t crossing_x(const XS_POINT &i, const XS_POINT &j, int32_t y) {
  // 64 bits: the product of two coordinate differences may not fit in 32.
  return i.x + (int64_t(y) - i.y) * (int64_t(j.x) - i.x) / (int64_t(j.y) - i.y);
}

template <typename P, typename C>
bool crossing_test(const std::vector<P> &polygon, C x, C y) {
  bool inside = false;
  if (polygon.empty())
    return inside;
  // j starts at the last vertex so that the first edge examined closes the polygon from last to
  // first.
  const P *j = &polygon.back();
  for (const P &i : polygon) {
    // Half-open straddle test: an edge counts when one end has smaller y than the point and the
    // other equal or larger, so a vertex lying on the line is counted by only one of its two
    // edges, and horizontal edges never count; the strict x > test then toggles only for crossings
    // left of the point.
    if ((i.y < y && y <= j->y) || (j->y < y && y <= i.y))
      if (x > crossing_x(i, *j, y))
        inside = !inside;
    j = &i;
  }
  return inside;
}

} // namespace

// min is tested first, so with min above max the answer is min: clamp(5, 10, 2) gives 10.
float clamp(float v, float min, float max) {
  if (min >= v)
    return min;
  if (v >= max)
    return max;
  return v;
}

bool point_in_rect(const XS_POINT &p, int32_t left, int32_t top, int32_t right,
                   int32_t bottom) {
  return left < p.x && p.x < right && top < p.y && p.y < bottom;
}

bool point_in_polygon(const std::vector<XS_VECTOR2> &polygon, float x,
                      float y) {
  return crossing_test(polygon, x, y);
}

bool point_in_polygon(const std::vector<XS_POINT> &polygon, int32_t x,
                      int32_t y) {
  return crossing_test(polygon, x, y);
}

bool point_in_polygon_at(const std::vector<XS_VECTOR2> &polygon, float x,
                         float y, const XS_TRANSFORM3 &transform) {
  const XS_VECTOR3 at = transform.world().position;
  return point_in_polygon(polygon, x - at.x, y - at.y);
}

bool point_in_polygon_at(const std::vector<XS_POINT> &polygon, int32_t x,
                         int32_t y, const XS_TRANSFORM3 &transform) {
  const XS_VECTOR3 at = transform.world().position;
  return point_in_polygon(polygon, x - int32_t(at.x), y - int32_t(at.y));
}

float damped_oscillation(float t, float frequency, float amplitude,
                         float damping) {
  // For damping 0.5 and t = 1 the divisor is exp(pi), about 23.14, so the sine is cut to about a
  // twenty-third; a negative damping shrinks the divisor toward 0 and the check below then returns
  // 0.
  const float e = float(std::exp(double(TWO_PI * t * damping)));
  const float s = std::sin(TWO_PI * frequency * t);
  if (std::fabs(e) < 0.001f)
    return 0.0f;
  return s * amplitude / e;
}

} // namespace VEX
