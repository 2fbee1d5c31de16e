#include "platform/xc_fill_meter.hpp"

#include "platform/frame_coverage.hpp"

namespace VEX {
namespace {

// The pixels a triangle draw fills, its corners given by `indices` when set.
double triangle_pixels(const XS_VERTEX *vertices, const uint16_t *indices,
                       uint32_t corners, const XS_MATRIX4 &transform,
                       int32_t width, int32_t height,
                       const XS_PIXEL_RECT *within) {
  double pixels = 0;
  for (uint32_t k = 0; k + 2 < corners; k += 3) {
    XS_CLIP_POINT p[3];
    for (uint32_t j = 0; j < 3; ++j)
      p[j] = to_clip(vertices[indices ? indices[k + j] : k + j], transform);
    pixels += filled_pixels(p[0], p[1], p[2], width, height, within);
  }
  return pixels;
}

} // namespace

void XC_FILL_METER::measure_asked(const XS_FRAME_RECORD &frame,
                                  const XS_DEVICE_STATE &start, int32_t width,
                                  int32_t height) {
  XS_DEVICE_STATE state = start;
  double pixels = 0;
  for (const XS_FRAME_CALL &call : frame.calls) {
    state.follow(call, frame);
    if (call.kind != XS_DEVICE_CALL::DRAW ||
        call.draw_kind != XE_DRAW_KIND::triangles)
      continue;
    pixels += triangle_pixels(
        frame.vertices.data() + call.first,
        call.indexed ? frame.indices.data() + call.first_index : nullptr,
        call.corner_count(), state.transform, width, height, nullptr);
  }
  measuring.asked =
      pixels / double(std::max<int64_t>(1, int64_t(width) * height));
}

bool XC_FILL_METER::reset(int32_t width, int32_t height) {
  if (target == 0) {
    screen_width = width;
    screen_height = height;
  }
  return inner->reset(width, height);
}

bool XC_FILL_METER::begin_scene() {
  if (target == 0)
    measuring = XS_FRAME_FILL();
  return inner->begin_scene();
}

void XC_FILL_METER::set_scissor(const XS_PIXEL_RECT *rect) {
  scissored = rect != nullptr;
  if (rect)
    scissor = *rect;
  inner->set_scissor(rect);
}

void XC_FILL_METER::set_blend(bool on) {
  blend = on;
  inner->set_blend(on);
}

void XC_FILL_METER::set_transform(const XS_MATRIX4 &matrix) {
  transform = matrix;
  inner->set_transform(matrix);
}

bool XC_FILL_METER::set_render_target(uint32_t handle, int32_t width,
                                      int32_t height) {
  const bool set = inner->set_render_target(handle, width, height);
  if (set) {
    target = handle;
    if (handle == 0) {
      screen_width = width;
      screen_height = height;
    }
  }
  return set;
}

bool XC_FILL_METER::draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                         int32_t vertex_count, const uint16_t *indices,
                         int32_t index_count, int32_t count) {
  if (target == 0 && kind == XE_DRAW_KIND::triangles) {
    const double share =
        triangle_pixels(vertices, indices,
                        uint32_t(indices ? index_count : vertex_count),
                        transform, screen_width, screen_height,
                        scissored ? &scissor : nullptr) /
        double(std::max<int64_t>(1, int64_t(screen_width) * screen_height));
    measuring.sent += share;
    if (blend)
      measuring.blended += share;
  }
  return inner->draw(kind, vertices, vertex_count, indices, index_count, count);
}

} // namespace VEX
