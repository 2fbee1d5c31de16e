#include "platform/frame_coverage.hpp"

#include <algorithm>
#include <cmath>

namespace VEX {
namespace {

struct XS_SCREEN {
  double x, y;
};

XS_SCREEN to_screen(const XS_CLIP_POINT &p, int32_t width, int32_t height) {
  return {(double(p.x) / p.w + 1.0) * 0.5 * width,
          (double(p.y) / p.w + 1.0) * 0.5 * height};
}

// A convex polygon of at most 7 corners: a triangle clipped by four edges.
struct XS_POLYGON {
  XS_SCREEN p[8];
  int32_t n = 0;
};

// One edge of the target for the polygon clip: keeps the side where
// `inside` holds.
template <typename INSIDE, typename CROSS>
XS_POLYGON clip_edge(const XS_POLYGON &polygon, INSIDE inside, CROSS cross) {
  XS_POLYGON out;
  for (int32_t i = 0; i < polygon.n; ++i) {
    const XS_SCREEN &p = polygon.p[i];
    const XS_SCREEN &q = polygon.p[(i + 1) % polygon.n];
    if (inside(p))
      out.p[out.n++] = p;
    if (inside(p) != inside(q))
      out.p[out.n++] = cross(p, q);
  }
  return out;
}

XS_SCREEN at_x(const XS_SCREEN &p, const XS_SCREEN &q, double x) {
  const double t = (x - p.x) / (q.x - p.x);
  return {x, p.y + t * (q.y - p.y)};
}

XS_SCREEN at_y(const XS_SCREEN &p, const XS_SCREEN &q, double y) {
  const double t = (y - p.y) / (q.y - p.y);
  return {p.x + t * (q.x - p.x), y};
}

} // namespace

XS_CLIP_POINT to_clip(const XS_VERTEX &v, const XS_MATRIX4 &m) {
  XS_CLIP_POINT p;
  p.x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
  p.y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
  p.z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
  p.w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
  return p;
}

bool outside_target(const XS_CLIP_POINT &a, const XS_CLIP_POINT &b,
                    const XS_CLIP_POINT &c) {
  const XS_CLIP_POINT *points[3] = {&a, &b, &c};
  const auto all = [&](auto beyond) {
    return std::all_of(points, points + 3,
                       [&](const XS_CLIP_POINT *p) { return beyond(*p); });
  };
  return all([](const XS_CLIP_POINT &p) { return p.x > p.w; }) ||
         all([](const XS_CLIP_POINT &p) { return p.x < -p.w; }) ||
         all([](const XS_CLIP_POINT &p) { return p.y > p.w; }) ||
         all([](const XS_CLIP_POINT &p) { return p.y < -p.w; });
}

double filled_pixels(const XS_CLIP_POINT &a, const XS_CLIP_POINT &b,
                     const XS_CLIP_POINT &c, int32_t width, int32_t height,
                     const XS_PIXEL_RECT *within) {
  if (a.w <= 0 || b.w <= 0 || c.w <= 0)
    return 0;
  XS_POLYGON polygon;
  polygon.n = 3;
  polygon.p[0] = to_screen(a, width, height);
  polygon.p[1] = to_screen(b, width, height);
  polygon.p[2] = to_screen(c, width, height);
  const XS_PIXEL_RECT box =
      within ? *within : XS_PIXEL_RECT{0, 0, width, height};
  const double x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
  const double x1 = std::min(width, box.x1), y1 = std::min(height, box.y1);
  polygon = clip_edge(
      polygon, [&](const XS_SCREEN &p) { return p.x >= x0; },
      [&](const XS_SCREEN &p, const XS_SCREEN &q) { return at_x(p, q, x0); });
  polygon = clip_edge(
      polygon, [&](const XS_SCREEN &p) { return p.x <= x1; },
      [&](const XS_SCREEN &p, const XS_SCREEN &q) { return at_x(p, q, x1); });
  polygon = clip_edge(
      polygon, [&](const XS_SCREEN &p) { return p.y >= y0; },
      [&](const XS_SCREEN &p, const XS_SCREEN &q) { return at_y(p, q, y0); });
  polygon = clip_edge(
      polygon, [&](const XS_SCREEN &p) { return p.y <= y1; },
      [&](const XS_SCREEN &p, const XS_SCREEN &q) { return at_y(p, q, y1); });
  double twice = 0;
  for (int32_t i = 0; i < polygon.n; ++i) {
    const XS_SCREEN &p = polygon.p[i];
    const XS_SCREEN &q = polygon.p[(i + 1) % polygon.n];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) * 0.5;
}

namespace {

// Per-corner coordinates (texels, or the vertices' own units) against the
// screen: how many of them fall on a pixel.
XS_FOOTPRINT footprint_of(const XS_CLIP_POINT *p, const double *u,
                          const double *v, int32_t width, int32_t height) {
  // A flat picture: every point at the same depth, up to rounding.
  const auto level = [&](const XS_CLIP_POINT &q) {
    return std::fabs(q.w - p[0].w) <= 1e-5f * p[0].w;
  };
  if (p[0].w <= 0 || !level(p[1]) || !level(p[2]))
    return XS_FOOTPRINT();
  XS_SCREEN s[3];
  for (int32_t i = 0; i < 3; ++i)
    s[i] = to_screen(p[i], width, height);
  const double x1 = s[1].x - s[0].x, y1 = s[1].y - s[0].y;
  const double x2 = s[2].x - s[0].x, y2 = s[2].y - s[0].y;
  const double det = x1 * y2 - x2 * y1;
  if (std::fabs(det) < 1e-9)
    return XS_FOOTPRINT();
  const double u1 = u[1] - u[0], v1 = v[1] - v[0];
  const double u2 = u[2] - u[0], v2 = v[2] - v[0];
  // The affine map from screen to texels: its derivatives along x and y.
  const double du_dx = (u1 * y2 - u2 * y1) / det;
  const double dv_dx = (v1 * y2 - v2 * y1) / det;
  const double du_dy = (u2 * x1 - u1 * x2) / det;
  const double dv_dy = (v2 * x1 - v1 * x2) / det;
  const double along_x = std::sqrt(du_dx * du_dx + dv_dx * dv_dx);
  const double along_y = std::sqrt(du_dy * du_dy + dv_dy * dv_dy);
  XS_FOOTPRINT footprint;
  footprint.known = true;
  footprint.major = std::max(along_x, along_y);
  footprint.minor = std::min(along_x, along_y);
  return footprint;
}

} // namespace

XS_FOOTPRINT texture_footprint(const XS_CLIP_POINT *p,
                               const XS_VERTEX *const *uv, int32_t width,
                               int32_t height, int32_t texture_width,
                               int32_t texture_height) {
  double u[3], v[3];
  for (int32_t i = 0; i < 3; ++i) {
    u[i] = double(uv[i]->u) * texture_width;
    v[i] = double(uv[i]->v) * texture_height;
  }
  return footprint_of(p, u, v, width, height);
}

XS_FOOTPRINT unit_footprint(const XS_CLIP_POINT *p,
                            const XS_VERTEX *const *corner, int32_t width,
                            int32_t height) {
  double x[3], y[3];
  for (int32_t i = 0; i < 3; ++i) {
    x[i] = corner[i]->x;
    y[i] = corner[i]->y;
  }
  return footprint_of(p, x, y, width, height);
}

bool covers_target(const XS_CLIP_POINT *six, int32_t width, int32_t height) {
  XS_SCREEN s[6];
  for (int32_t i = 0; i < 6; ++i) {
    if (six[i].w <= 0)
      return false;
    s[i] = to_screen(six[i], width, height);
  }
  // Each point a corner of a box: its x near the smallest or the largest,
  // likewise its y. The camera's turns leave a few millionths of a pixel.
  constexpr double NEAR = 1e-3;
  double min_x = s[0].x, max_x = s[0].x, min_y = s[0].y, max_y = s[0].y;
  for (const XS_SCREEN &p : s) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // The box the quad surely holds: its edges at the innermost corners.
  double left = min_x, right = max_x, top = min_y, bottom = max_y;
  int32_t corner[6];
  for (int32_t i = 0; i < 6; ++i) {
    const XS_SCREEN &p = s[i];
    const bool at_left = p.x - min_x <= NEAR, at_right = max_x - p.x <= NEAR;
    const bool at_top = p.y - min_y <= NEAR, at_bottom = max_y - p.y <= NEAR;
    if (at_left == at_right || at_top == at_bottom)
      return false;
    if (at_left)
      left = std::max(left, p.x);
    else
      right = std::min(right, p.x);
    if (at_top)
      top = std::max(top, p.y);
    else
      bottom = std::min(bottom, p.y);
    corner[i] = (at_right ? 1 : 0) + (at_bottom ? 2 : 0);
  }
  if (left > 0 || top > 0 || right < width || bottom < height)
    return false;
  // The triangles are the two halves of the box along one diagonal: each
  // has three distinct corners, and the corners they lack are opposite.
  int32_t missing[2];
  for (int32_t t = 0; t < 2; ++t) {
    int32_t seen = 0;
    for (int32_t i = 0; i < 3; ++i)
      seen |= 1 << corner[t * 3 + i];
    if (__builtin_popcount(unsigned(seen)) != 3)
      return false;
    missing[t] = __builtin_ctz(unsigned(15 & ~seen));
  }
  // Corner k is (k & 1, k >> 1): its opposite is 3 - k.
  return missing[0] == 3 - missing[1];
}

} // namespace VEX
