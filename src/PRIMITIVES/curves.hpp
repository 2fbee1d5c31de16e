// Interpolation and Bezier curves of scalars, 2D and 3D points and transform
// bodies, with t last in every call.
//
// Ends: the scalar lerp and every scalar/vector curve evaluate the formula
// for any t (extrapolating outside 0..1); the vector lerps and every body
// function clamp t to 0..1. Body functions write only the twelve body floats
// of their output, never its flags or parent.
#pragma once

#include <vector>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {

float lerp(float a, float b, float t);
XS_VECTOR2 lerp(const XS_VECTOR2 &a, const XS_VECTOR2 &b, float t);
XS_VECTOR3 lerp(const XS_VECTOR3 &a, const XS_VECTOR3 &b, float t);
// Between the ends, a body float that is equal in a and b is left as out had
// it, even when that differs from a's. Kept: blending behaviours rely on
// writing only what they blend.
void lerp(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a, const XS_TRANSFORM3 &b,
          float t);

float quadratic_bezier(float a, float b, float c, float t);
XS_VECTOR2 quadratic_bezier(const XS_VECTOR2 &a, const XS_VECTOR2 &b,
                            const XS_VECTOR2 &c, float t);
XS_VECTOR3 quadratic_bezier(const XS_VECTOR3 &a, const XS_VECTOR3 &b,
                            const XS_VECTOR3 &c, float t);
void quadratic_bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a1,
                      const XS_TRANSFORM3 &a2, const XS_TRANSFORM3 &a3,
                      float t);

float cubic_bezier(float a, float b, float c, float d, float t);
XS_VECTOR2 cubic_bezier(const XS_VECTOR2 &a, const XS_VECTOR2 &b,
                        const XS_VECTOR2 &c, const XS_VECTOR2 &d, float t);
XS_VECTOR3 cubic_bezier(const XS_VECTOR3 &a, const XS_VECTOR3 &b,
                        const XS_VECTOR3 &c, const XS_VECTOR3 &d, float t);
void cubic_bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a1,
                  const XS_TRANSFORM3 &a2, const XS_TRANSFORM3 &a3,
                  const XS_TRANSFORM3 &a4, float t);

// The Bezier curve of order count - 1 through the control points: t == 0
// gives the first point, t == 1 the last. The Bernstein weights are computed
// in double precision, term by term, so that curves of many points stay on
// the curve near t = 1. count must be at least 1.
float bezier(const float *points, int count, float t);
XS_VECTOR2 bezier(const XS_VECTOR2 *points, int count, float t);
XS_VECTOR2 bezier(const std::vector<XS_VECTOR2> &points, float t);
XS_VECTOR3 bezier(const XS_VECTOR3 *points, int count, float t);
XS_VECTOR3 bezier(const std::vector<XS_VECTOR3> &points, float t);
// Clamped at the ends; between them every body float is blended with the
// same weights.
void bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 *transforms, int count,
            float t);

} // namespace VEX
