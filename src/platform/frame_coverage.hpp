// Where a draw's triangles land on a width x height target, worked out on the
// CPU from the device transform the way the rasteriser does it: what lies
// wholly outside the target, how many pixels a triangle fills, and whether a
// quad covers the whole target.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"

namespace VEX {

// A vertex in clip space (before the division by w).
struct XS_CLIP_POINT {
  float x = 0, y = 0, z = 0, w = 1;
};

XS_CLIP_POINT to_clip(const XS_VERTEX &vertex, const XS_MATRIX4 &transform);

// All three points beyond one of the four side planes: nothing of the
// triangle reaches the target.
bool outside_target(const XS_CLIP_POINT &a, const XS_CLIP_POINT &b,
                    const XS_CLIP_POINT &c);

// The triangle's area inside the target, or inside `within` of it (rows from
// the bottom), in pixels; 0 when a point lies behind the eye (such a
// triangle is not measured).
double filled_pixels(const XS_CLIP_POINT &a, const XS_CLIP_POINT &b,
                     const XS_CLIP_POINT &c, int32_t width, int32_t height,
                     const XS_PIXEL_RECT *within = nullptr);

// Texels per pixel of a texture on a triangle, along the screen axis where
// it is largest (the scale by which a sampler chooses to magnify or to
// minify) and along the other; unknown for a point behind the eye, a
// depth-varying w or a triangle without area.
struct XS_FOOTPRINT {
  bool known = false;
  double major = 0, minor = 0;
};
XS_FOOTPRINT texture_footprint(const XS_CLIP_POINT *three,
                               const XS_VERTEX *const *uv, int32_t width,
                               int32_t height, int32_t texture_width,
                               int32_t texture_height);
// The camera's own scale at a triangle: how many units of its vertices' x
// and y fall on a pixel, as texture_footprint counts texels. A picture
// drawn 1:1 (a texel a unit) has the same footprint as its triangle.
XS_FOOTPRINT unit_footprint(const XS_CLIP_POINT *three,
                            const XS_VERTEX *const *corner, int32_t width,
                            int32_t height);

// The two triangles (a, b, c) and (d, e, f) are the halves of one
// axis-aligned rectangle that reaches every edge of the target.
bool covers_target(const XS_CLIP_POINT *six, int32_t width, int32_t height);

} // namespace VEX
