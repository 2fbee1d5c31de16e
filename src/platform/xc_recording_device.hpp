// A device that draws nothing and writes down every call: the renderer's
// logic runs on it in tests and benchmarks, with no window and no GL.
//
// It behaves like a real device where the logic depends on it: a scene
// cannot begin twice, a reset is needed after the status says so, a target
// must exist to be drawn into, and the results of create, reset, status,
// begin_scene and clear can be set to fail. Geometry of
// each draw is kept when `keep_geometry` is set (the default).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xs_device_call.hpp"

namespace VEX {

class XC_RECORDING_DEVICE : public XC_RENDER_DEVICE {
public:
  const char *name() const override { return "recording"; }

  bool create() override;
  bool reset(int32_t target_width, int32_t target_height) override;
  XE_DEVICE_STATUS status() override;
  void release() override;
  bool begin_scene() override;
  // Logs the colour, whether it succeeded and the flags.
  bool clear(uint32_t flags, uint32_t argb) override;
  void end_scene() override;
  void present() override;
  bool keeps_picture() const override { return keeps; }
  // Logs the rectangle (x0, y0, x1, y1), or -1s when lifted.
  void set_scissor(const XS_PIXEL_RECT *rect) override;
  // Logs the rectangle (x0, y0, x1, y1).
  void present_area(const XS_PIXEL_RECT &rect) override;
  bool rasterises_on_cpu() const override { return on_cpu; }
  bool supports_anisotropy() const override { return anisotropy; }
  void set_transform(const XS_MATRIX4 &matrix) override;
  // Each state call logs its arguments.
#define FLUMARA_LOG_STATE_CALL(kind, method, parameters, arguments)            \
  void method parameters override {                                            \
    log_words(XS_DEVICE_CALL::kind, call_words arguments);                     \
  }
  FLUMARA_DEVICE_STATE_CALLS(FLUMARA_LOG_STATE_CALL)
#undef FLUMARA_LOG_STATE_CALL
  // Logs (texture, width, height) and answers a handle of its own.
  uint32_t create_render_target(uint32_t texture, int32_t width,
                                int32_t height) override;
  void destroy_render_target(uint32_t target) override;
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override;
  uint32_t create_vertex_buffer(size_t bytes) override;
  void destroy_vertex_buffer(uint32_t buffer) override;
  std::vector<XS_DISPLAY_MODE> display_modes() override {
    return modes;
  }

  uint32_t create_texture(int32_t width, int32_t height, XE_PIXEL_ORDER order,
                          const void *pixels) override;
  bool write_texture(uint32_t texture, int32_t width, int32_t height,
                     XE_PIXEL_ORDER order, const void *pixels) override;
  bool read_texture(uint32_t texture, int32_t width, int32_t height,
                    XE_PIXEL_ORDER order, void *pixels) override;
  void destroy_texture(uint32_t texture) override;

  bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices, int32_t vertex_count,
            const uint16_t *indices, int32_t index_count,
            int32_t count) override;
  bool draw_points(const XS_POINT_VERTEX *points, int32_t count) override;
  bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   void *rgba) override {
    return false;
  }

  // Calls of one kind, in order.
  std::vector<XS_DEVICE_CALL> calls_of(XS_DEVICE_CALL::XE_KIND kind) const;
  size_t count_of(XS_DEVICE_CALL::XE_KIND kind) const;
  void forget() {
    calls.clear(), draws.clear();
  }

  // Behaviour to play back.
  bool fail_create = false;
  bool fail_reset = false;
  bool fail_clear = false;
  bool fail_begin = false;
  // Textures, render targets and vertex buffers cannot be made.
  bool fail_texture = false;
  bool anisotropy = true;
  // Plays a device whose present keeps the picture.
  bool keeps = false;
  // Plays a software rasteriser.
  bool on_cpu = false;
  // Statuses answered in turn; `ready` once they run out. A failed reset
  // keeps answering `needs_reset`.
  std::vector<XE_DEVICE_STATUS> statuses;
  bool keep_geometry = true;
  std::vector<XS_DISPLAY_MODE> modes;

  std::vector<XS_DEVICE_CALL> calls;
  struct XS_DRAW {
    std::vector<XS_VERTEX> vertices;
    std::vector<uint16_t> indices;
    // The transform the draw was made under.
    XS_MATRIX4 transform;
  };
  std::vector<XS_DRAW> draws;
  XS_MATRIX4 last_transform;
  std::map<uint32_t, std::vector<uint8_t>> textures;
  // Render targets and vertex buffers alive, by handle, with their sizes.
  std::map<uint32_t, std::pair<int32_t, int32_t>> targets;
  std::map<uint32_t, size_t> buffers;
  uint32_t current_target = 0;
  int32_t draw_calls = 0;
  int64_t vertices_drawn = 0;
  bool in_scene = false;

private:
  void log(XS_DEVICE_CALL::XE_KIND kind, int32_t a = 0, int32_t b = 0,
           int32_t c = 0, int32_t d = 0);
  void log_words(XS_DEVICE_CALL::XE_KIND kind, const XS_CALL_WORDS &words) {
    log(kind, int32_t(words[0]), int32_t(words[1]), int32_t(words[2]));
  }
  bool needs_reset = false;
  uint32_t next_texture = 1;
  uint32_t next_target = 1;
  uint32_t next_buffer = 1;
};

} // namespace VEX
