/*
 * Interpolates floats, 2D and 3D vectors and the body floats of transforms along lines and
 * quadratic, cubic and n-point Bezier curves. The transform forms go through blend_bodies, which
 * copies an end's body outright when t is at or past that end and otherwise blends each body
 * float. The vector lerps clamp t, while the fixed-degree float and vector curves evaluate any t.
 * The n-point forms take their Bernstein weights in double and return the exact end points at t of
 * 0 and 1.
 */
#include "PRIMITIVES/curves.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace VEX {
namespace {

// Writes body(i) for every body float of out from the same float of each
// input, clamping t: the first input's body at t <= 0, the last's at t >= 1.
template <typename Blend>
void blend_bodies(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &first,
                  const XS_TRANSFORM3 &last, float t, Blend blend) {
  if (t <= 0.0f) {
    out.copy_body_from(first);
    return;
  }
  if (t >= 1.0f) {
    out.copy_body_from(last);
    return;
  }
  // Only body floats are written; whatever else out holds stays as it was.
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    blend(i, out.body(i));
}

template <typename T> T quadratic(const T &a, const T &b, const T &c, float t) {
  const float s = 1.0f - t;
  // The weights (1-t)^2, 2t(1-t) and t^2 sum to 1: at t 0.5 the result is a/4 + b/2 + c/4.
  return a * (s * s) + b * (2.0f * t * s) + c * (t * t);
}

template <typename T>
T cubic(const T &a, const T &b, const T &c, const T &d, float t) {
  const float s = 1.0f - t;
  // At t 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
  return a * (s * s * s) + b * (3.0f * t * s * s) + c * (3.0f * t * t * s) +
         d * (t * t * t);
}

// The Bernstein weight of every control point. Each is C(n-1, i) (1-t)^(n-1-i)
// t^i taken directly in double: building the weights from the first one by
// dividing by (1 - t) underflows to 0 near t = 1.
std::vector<double> bernstein_weights(int count, float t) {
  const int n = count - 1;
  const double td = t;
  const double sd = 1.0 - td;
  // A count of 0 or less gives an empty vector, and the loop does not run since n is below 0.
  std::vector<double> weights(std::size_t(count > 0 ? count : 0));
  double binomial = 1.0;
  double t_power = 1.0;
  for (int i = 0; i <= n; ++i) {
    weights[std::size_t(i)] = binomial * std::pow(sd, n - i) * t_power;
    // Each binomial follows from the last: for n 3 they run 1, 3, 3, 1.
    binomial = binomial * (n - i) / (i + 1);
    t_power *= td;
  }
  return weights;
}

// Sum of weight i times value(i), rounded to a float.
template <typename Value>
float weighted_sum(const std::vector<double> &weights, Value value) {
  double sum = 0.0;
  for (std::size_t i = 0; i < weights.size(); ++i)
    sum += weights[i] * double(value(i));
  // Summed in double and rounded to a float only once.
  return float(sum);
}

// Shared by every bezier over points: the exact ends, then make(weights).
template <typename T, typename Make>
T bezier_points(const T *points, int count, float t, Make make) {
  assert(points && count > 0 && "a Bezier curve needs a control point");
  // Exact ends, as the weighted sum at t 0 or 1 could round away from the end point.
  if (t == 0.0f)
    return points[0];
  if (t == 1.0f)
    return points[count - 1];
  return make(bernstein_weights(count, t));
}

} // namespace

float lerp(float a, float b, float t) {
  // Not clamped: t of 2 extrapolates, unlike the vector and transform forms.
  return a + t * (b - a);
}

XS_VECTOR2 lerp(const XS_VECTOR2 &a, const XS_VECTOR2 &b, float t) {
  if (t <= 0.0f)
    return a;
  if (t >= 1.0f)
    return b;
  return a + (b - a) * t;
}

XS_VECTOR3 lerp(const XS_VECTOR3 &a, const XS_VECTOR3 &b, float t) {
  if (t <= 0.0f)
    return a;
  if (t >= 1.0f)
    return b;
  return a + (b - a) * t;
}

void lerp(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a, const XS_TRANSFORM3 &b,
          float t) {
  blend_bodies(out, a, b, t, [&](int i, float &o) {
    if (a.body(i) != b.body(i))
      o = lerp(a.body(i), b.body(i), t);
  });
}

float quadratic_bezier(float a, float b, float c, float t) {
  return quadratic(a, b, c, t);
}

XS_VECTOR2 quadratic_bezier(const XS_VECTOR2 &a, const XS_VECTOR2 &b,
                            const XS_VECTOR2 &c, float t) {
  return quadratic(a, b, c, t);
}

XS_VECTOR3 quadratic_bezier(const XS_VECTOR3 &a, const XS_VECTOR3 &b,
                            const XS_VECTOR3 &c, float t) {
  return quadratic(a, b, c, t);
}

void quadratic_bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a1,
                      const XS_TRANSFORM3 &a2, const XS_TRANSFORM3 &a3,
                      float t) {
  blend_bodies(out, a1, a3, t, [&](int i, float &o) {
    o = quadratic(a1.body(i), a2.body(i), a3.body(i), t);
  });
}

float cubic_bezier(float a, float b, float c, float d, float t) {
  return cubic(a, b, c, d, t);
}

XS_VECTOR2 cubic_bezier(const XS_VECTOR2 &a, const XS_VECTOR2 &b,
                        const XS_VECTOR2 &c, const XS_VECTOR2 &d, float t) {
  return cubic(a, b, c, d, t);
}

XS_VECTOR3 cubic_bezier(const XS_VECTOR3 &a, const XS_VECTOR3 &b,
                        const XS_VECTOR3 &c, const XS_VECTOR3 &d, float t) {
  return cubic(a, b, c, d, t);
}

void cubic_bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 &a1,
                  const XS_TRANSFORM3 &a2, const XS_TRANSFORM3 &a3,
                  const XS_TRANSFORM3 &a4, float t) {
  blend_bodies(out, a1, a4, t, [&](int i, float &o) {
    o = cubic(a1.body(i), a2.body(i), a3.body(i), a4.body(i), t);
  });
}

float bezier(const float *points, int count, float t) {
  return bezier_points(points, count, t, [&](const std::vector<double> &w) {
    return weighted_sum(w, [&](std::size_t i) { return points[i]; });
  });
}

XS_VECTOR2 bezier(const XS_VECTOR2 *points, int count, float t) {
  return bezier_points(points, count, t, [&](const std::vector<double> &w) {
    return XS_VECTOR2(
        weighted_sum(w, [&](std::size_t i) { return points[i].x; }),
        weighted_sum(w, [&](std::size_t i) { return points[i].y; }));
  });
}

XS_VECTOR2 bezier(const std::vector<XS_VECTOR2> &points, float t) {
  // The size is taken as an int for the pointer form.
  return bezier(points.data(), int(points.size()), t);
}

XS_VECTOR3 bezier(const XS_VECTOR3 *points, int count, float t) {
  return bezier_points(points, count, t, [&](const std::vector<double> &w) {
    return XS_VECTOR3(
        weighted_sum(w, [&](std::size_t i) { return points[i].x; }),
        weighted_sum(w, [&](std::size_t i) { return points[i].y; }),
        weighted_sum(w, [&](std::size_t i) { return points[i].z; }));
  });
}

XS_VECTOR3 bezier(const std::vector<XS_VECTOR3> &points, float t) {
  return bezier(points.data(), int(points.size()), t);
}

void bezier(XS_TRANSFORM3 &out, const XS_TRANSFORM3 *transforms, int count,
            float t) {
  assert(transforms && count > 0 && "a Bezier curve needs a control point");
  // Weights are taken once for all body floats; at or past an end blend_bodies copies that end
  // instead and the weights go unused.
  const std::vector<double> weights = bernstein_weights(count, t);
  blend_bodies(
      out, transforms[0], transforms[count - 1], t, [&](int k, float &o) {
        // Body float k is summed over every control transform with the same weights.
        o = weighted_sum(weights,
                         [&](std::size_t i) { return transforms[i].body(k); });
      });
}

} // namespace VEX
