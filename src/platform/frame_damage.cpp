/*
 * Turns a draw's vertices into the pixel rectangle it may change, and gathers such rectangles into
 * a short list for redrawing. draw_box and clip_box feed clip-space points through XS_BOUNDS,
 * which projects each point to pixels and grows a min/max box. A point at or behind the eye, or a
 * NaN bound, makes the box the whole target. XC_DAMAGE::add first merges a new rectangle with
 * every rectangle it touches or overlaps. While the list is longer than its limit, add unites the
 * pair that adds the fewest pixels and adds the union back.
 */
#include "platform/frame_damage.hpp"

#include <algorithm>
#include <cmath>

#include "platform/frame_coverage.hpp"

namespace VEX {
namespace {

// Bounds in pixels, rows from the bottom, of the points seen so far.
struct XS_BOUNDS {
  // The reversed starting bounds keep x1 below x0 until a point is added, which rect() reads as an
  // empty box.
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  bool behind = false;

  void add(const XS_CLIP_POINT &p, double half_size, int32_t width,
           int32_t height) {
    // Written as !(w > 0) so that a NaN w also counts: such a point has no place on the target, so
    // the whole target is taken.
    if (!(p.w > 0)) {
      behind = true;
      return;
    }
    // Perspective divide, then clip range -1..1 mapped to 0..width; e.g. width 800 and x/w = 0.5
    // give 600.
    const double x = (double(p.x) / p.w + 1.0) * 0.5 * width;
    const double y = (double(p.y) / p.w + 1.0) * 0.5 * height;
    x0 = std::min(x0, x - half_size);
    x1 = std::max(x1, x + half_size);
    y0 = std::min(y0, y - half_size);
    y1 = std::max(y1, y + half_size);
  }

  XS_PIXEL_RECT rect(int32_t width, int32_t height) const {
    XS_PIXEL_RECT r;
    if (behind) {
      r.x1 = width;
      r.y1 = height;
      return r;
    }
    if (x1 < x0)
      return r;
    // NaN and infinities end at the target's edges.
    auto clamp = [](double v, int32_t most) {
      return int32_t(std::max(0.0, std::min(double(most), v)));
    };
    // One extra pixel on each side, then clamped to the target: x0 = 12.3 gives floor 12, minus 1,
    // so 11.
    r.x0 = clamp(std::floor(x0) - 1, width);
    r.y0 = clamp(std::floor(y0) - 1, height);
    r.x1 = clamp(std::ceil(x1) + 1, width);
    r.y1 = clamp(std::ceil(y1) + 1, height);
    // The sum is NaN if any bound is, and a NaN bound gives no edge worth trusting, so the whole
    // target is damaged.
    if (std::isnan(x0 + x1 + y0 + y1))
      r = XS_PIXEL_RECT{0, 0, width, height};
    return r;
  }
};

} // namespace

XS_PIXEL_RECT draw_box(const XS_FRAME_RECORD &record, const XS_FRAME_CALL &call,
                       const XS_MATRIX4 &transform, int32_t width,
                       int32_t height) {
  XS_BOUNDS bounds;
  // A point's size is its full width, so half of it goes to each side; other draws use half a
  // pixel.
  if (call.kind == XS_DEVICE_CALL::DRAW_POINTS) {
    for (uint32_t k = 0; k < call.count; ++k) {
      const XS_POINT_VERTEX &p = record.points[call.first + k];
      XS_VERTEX v;
      v.set_position(p.x, p.y, p.z);
      bounds.add(to_clip(v, transform), std::fabs(double(p.size)) * 0.5, width,
                 height);
    }
  } else {
    // Every vertex handed with the draw, used or not: a box a little too
    // big costs a little redrawing, one too small a stale pixel.
    for (uint32_t k = 0; k < call.count; ++k)
      bounds.add(to_clip(record.vertices[call.first + k], transform), 0.5,
                 width, height);
  }
  return bounds.rect(width, height);
}

XS_PIXEL_RECT clip_box(const XS_CLIP_POINT *points, size_t count,
                       double half_size, int32_t width, int32_t height) {
  XS_BOUNDS bounds;
  for (size_t k = 0; k < count; ++k)
    bounds.add(points[k], half_size, width, height);
  return bounds.rect(width, height);
}

bool overlap(const XS_PIXEL_RECT &a, const XS_PIXEL_RECT &b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

XS_PIXEL_RECT united(const XS_PIXEL_RECT &a, const XS_PIXEL_RECT &b) {
  return XS_PIXEL_RECT{std::min(a.x0, b.x0), std::min(a.y0, b.y0),
                       std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void XC_DAMAGE::add(const XS_PIXEL_RECT &area) {
  if (area.empty())
    return;
  XS_PIXEL_RECT grown = area;
  // A union can reach further rectangles: take them in until none is left.
  for (bool took = true; took;) {
    took = false;
    for (size_t i = 0; i < list.size(); ++i)
      if (overlap(list[i], grown)) {
        grown = united(grown, list[i]);
        list.erase(list.begin() + std::ptrdiff_t(i));
        took = true;
        break;
      }
  }
  list.push_back(grown);
  // With at least one rectangle allowed, a limit of 0 still lets the loop end.
  while (list.size() > std::max<size_t>(1, most)) {
    size_t best_i = 0, best_j = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        // The pixels the union adds beyond both: 10x10 boxes at x 0 and x 20 unite to 30x10, so
        // 300 - 100 - 100 = 100.
        const int64_t added =
            united(list[i], list[j]).area() - list[i].area() - list[j].area();
        if (added < best) {
          best = added;
          best_i = i;
          best_j = j;
        }
      }
    const XS_PIXEL_RECT merged = united(list[best_i], list[best_j]);
    // The later index goes first, because erasing best_i first would shift best_j down by one.
    list.erase(list.begin() + std::ptrdiff_t(best_j));
    list.erase(list.begin() + std::ptrdiff_t(best_i));
    // Going back through add merges the union with any rectangle it now reaches, and shrinks the
    // list again if needed.
    add(merged);
  }
}

// Rectangles in the list neither overlap nor touch, so this sum counts each damaged pixel once.
int64_t XC_DAMAGE::area() const {
  int64_t sum = 0;
  for (const XS_PIXEL_RECT &r : list)
    sum += r.area();
  return sum;
}

} // namespace VEX
