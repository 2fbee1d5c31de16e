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

namespace VEX {

struct XS_DEVICE_CALL {
  enum XE_KIND {
    CREATE,
    RESET,
    BEGIN_SCENE,
    CLEAR,
    END_SCENE,
    PRESENT,
    BLEND,
    ADDITIVE,
    DEPTH_TEST,
    LIGHTING,
    FILTER,
    POINT_SPRITES,
    WRAP,
    ANTIALIAS,
    TRANSFORM,
    CREATE_TEXTURE,
    WRITE_TEXTURE,
    READ_TEXTURE,
    DESTROY_TEXTURE,
    BIND_TEXTURE,
    DRAW,
    DRAW_POINTS,
    RELEASE,
    STENCIL,
    STENCIL_TEST,
    STENCIL_OPS,
    CREATE_TARGET,
    DESTROY_TARGET,
    SET_TARGET,
    CREATE_BUFFER,
    DESTROY_BUFFER,
    SCISSOR,
    PRESENT_AREA,
  };
  XE_KIND kind;
  // Arguments in the order of the call: a flag as 0 or 1, a filter or draw
  // kind as its enum value, sizes and counts as given.
  int32_t a = 0, b = 0, c = 0, d = 0;
};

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
  void set_blend(bool on) override { log(XS_DEVICE_CALL::BLEND, on); }
  void set_additive(bool on) override { log(XS_DEVICE_CALL::ADDITIVE, on); }
  void set_depth_test(bool on) override { log(XS_DEVICE_CALL::DEPTH_TEST, on); }
  void set_lighting(bool on) override { log(XS_DEVICE_CALL::LIGHTING, on); }
  void set_filter(XE_FILTER filter) override {
    log(XS_DEVICE_CALL::FILTER, int32_t(filter));
  }
  bool supports_anisotropy() const override { return anisotropy; }
  void set_point_sprites(bool on) override {
    log(XS_DEVICE_CALL::POINT_SPRITES, on);
  }
  void set_wrap(bool u, bool v, bool w) override {
    log(XS_DEVICE_CALL::WRAP, u, v, w);
  }
  void set_antialias(bool on) override { log(XS_DEVICE_CALL::ANTIALIAS, on); }
  void set_transform(const XS_MATRIX4 &matrix) override;
  void set_stencil(bool on) override { log(XS_DEVICE_CALL::STENCIL, on); }
  void set_stencil_test(XE_STENCIL_TEST test, uint8_t reference) override {
    log(XS_DEVICE_CALL::STENCIL_TEST, int32_t(test), reference);
  }
  void set_stencil_ops(XE_STENCIL_OP fail, XE_STENCIL_OP pass) override {
    log(XS_DEVICE_CALL::STENCIL_OPS, int32_t(fail), int32_t(pass));
  }
  // Logs (texture, width, height) and answers a handle of its own.
  uint32_t create_render_target(uint32_t texture, int32_t width,
                                int32_t height) override;
  void destroy_render_target(uint32_t target) override;
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override;
  uint32_t create_vertex_buffer(size_t bytes) override;
  void destroy_vertex_buffer(uint32_t buffer) override;
  std::vector<XS_DISPLAY_MODE> display_modes() override { return modes; }

  uint32_t create_texture(int32_t width, int32_t height, XE_PIXEL_ORDER order,
                          const void *pixels) override;
  bool write_texture(uint32_t texture, int32_t width, int32_t height,
                     XE_PIXEL_ORDER order, const void *pixels) override;
  bool read_texture(uint32_t texture, int32_t width, int32_t height,
                    XE_PIXEL_ORDER order, void *pixels) override;
  void destroy_texture(uint32_t texture) override;
  void bind_texture(uint32_t texture) override {
    log(XS_DEVICE_CALL::BIND_TEXTURE, int32_t(texture));
  }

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
  void forget() { calls.clear(), draws.clear(); }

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
  bool needs_reset = false;
  uint32_t next_texture = 1;
  uint32_t next_target = 1;
  uint32_t next_buffer = 1;
};

} // namespace VEX
