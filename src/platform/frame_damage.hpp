// What changed on the screen between two frames, as a few rectangles of
// pixels: a device that keeps its picture redraws and shows only those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "platform/frame_coverage.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xs_frame_record.hpp"

namespace VEX {

// The pixels a draw of the record may touch on a width x height target under
// the transform: its vertices' bounding box (a point sprite's with its size)
// widened by a pixel for the rasteriser's rounding, clipped to the target; the
// whole target when a vertex lies behind the eye. Rows count from the bottom.
XS_PIXEL_RECT draw_box(const XS_FRAME_RECORD &record, const XS_FRAME_CALL &call,
                       const XS_MATRIX4 &transform, int32_t width,
                       int32_t height);

// The same for `count` points in clip space, each `half_size` pixels wide
// to either side.
XS_PIXEL_RECT clip_box(const XS_CLIP_POINT *points, size_t count,
                       double half_size, int32_t width, int32_t height);

bool overlap(const XS_PIXEL_RECT &a, const XS_PIXEL_RECT &b);
XS_PIXEL_RECT united(const XS_PIXEL_RECT &a, const XS_PIXEL_RECT &b);

// Changed areas gathered into at most `most` rectangles that do not overlap:
// touching or overlapping areas become one, and past `most` the two whose
// union adds the fewest pixels.
class XC_DAMAGE {
public:
  // Each rectangle is a pass over the frame's calls, but fewer, larger
  // rectangles redraw more pixels between the places that changed: with
  // fewer than six the level's frames (the water's head, the tape, the
  // gauge and the clock changing at once) came out slower.
  static constexpr size_t MOST_RECTANGLES = 6;

  explicit XC_DAMAGE(size_t most = MOST_RECTANGLES) : most(most) {}

  void add(const XS_PIXEL_RECT &area);
  void clear() { list.clear(); }
  const std::vector<XS_PIXEL_RECT> &rects() const { return list; }
  int64_t area() const;

private:
  size_t most;
  std::vector<XS_PIXEL_RECT> list;
};

} // namespace VEX
