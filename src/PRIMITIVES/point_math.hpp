// Turning points about a centre and measuring distances: the free functions
// that go with the vector and point types.
//
// Angles are radians. With y growing downwards on the screen, a positive
// angle turns clockwise as seen.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {

constexpr float PI = 3.14159265f;
constexpr float TWO_PI = 6.2831855f;
// Layouts and levels give angles in degrees.
constexpr float RADIANS_PER_DEGREE = 0.017453292f;
constexpr float DEGREES_PER_RADIAN = 57.295776f;

// Turns (x, y) about (cx, cy) by angle, in 32-bit floats; nothing when the
// angle is 0.
void rotate_point_about(float cx, float cy, float &x, float &y, float angle);
// The same for an integer point, each result truncated toward zero.
void rotate_point_about(float cx, float cy, int32_t &x, int32_t &y,
                        float angle);
// (x, y) turned about (cx, cy), computed in double precision.
XS_VECTOR2 rotate_point(float cx, float cy, float x, float y, float angle);

float distance(float x1, float y1, float x2, float y2);
// Differences and squares in integers, the root as a float.
float distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// acos of the cosine d (clamped to [-1, 1]: a float quotient of parallel
// vectors can land just outside it) when side > 0, else 2*pi minus it.
float angle_from_cosine(float d, float side);

} // namespace VEX
