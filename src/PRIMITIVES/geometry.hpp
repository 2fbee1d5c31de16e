// Point tests against shapes, a clamp and the damped oscillation behind the
// blob behaviour's pulsing scale. Pure functions.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {

// min when min >= v, else max when v >= max, else v.
float clamp(float v, float min, float max);

// Strictly inside: a point on an edge is outside.
bool point_in_rect(const XS_POINT &p, int32_t left, int32_t top, int32_t right,
                   int32_t bottom);

// Even-odd crossing test. Of the edges, those on the right and the bottom
// count as inside, those on the left and the top as outside. An empty list
// gives false. The integer form crosses in integer arithmetic, truncating.
bool point_in_polygon(const std::vector<XS_VECTOR2> &polygon, float x, float y);
bool point_in_polygon(const std::vector<XS_POINT> &polygon, int32_t x,
                      int32_t y);

// point_in_polygon of the point minus the transform's world position
// (truncated first in the integer form); rotation and scale play no part.
bool point_in_polygon_at(const std::vector<XS_VECTOR2> &polygon, float x,
                         float y, const XS_TRANSFORM3 &transform);
bool point_in_polygon_at(const std::vector<XS_POINT> &polygon, int32_t x,
                         int32_t y, const XS_TRANSFORM3 &transform);

// sin(2 pi frequency t) * amplitude / exp(2 pi t damping): a sine whose
// amplitude shrinks by exp(-2 pi damping) per unit of t. 0 when the divisor
// falls below 0.001.
float damped_oscillation(float t, float frequency, float amplitude,
                         float damping);

} // namespace VEX
