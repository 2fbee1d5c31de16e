// A device that hands every call on to the device it wraps: the base of the
// layers put between the renderer and a device, each of which overrides
// only the calls it has to see.
#pragma once

#include <memory>
#include <vector>

#include "platform/xc_render_device.hpp"

namespace VEX {

class XC_FORWARDING_DEVICE : public XC_RENDER_DEVICE {
public:
  explicit XC_FORWARDING_DEVICE(std::unique_ptr<XC_RENDER_DEVICE> wrapped)
      : inner(std::move(wrapped)) {}

  const char *name() const override { return inner->name(); }
  bool create() override { return inner->create(); }
  bool reset(int32_t width, int32_t height) override {
    return inner->reset(width, height);
  }
  XE_DEVICE_STATUS status() override { return inner->status(); }
  void release() override { inner->release(); }
  void picture_lost() override { inner->picture_lost(); }
  bool begin_scene() override { return inner->begin_scene(); }
  bool clear(uint32_t flags, uint32_t argb) override {
    return inner->clear(flags, argb);
  }
  void end_scene() override { inner->end_scene(); }
  void present() override { inner->present(); }
  bool keeps_picture() const override { return inner->keeps_picture(); }
  void set_scissor(const XS_PIXEL_RECT *rect) override {
    inner->set_scissor(rect);
  }
  void present_area(const XS_PIXEL_RECT &rect) override {
    inner->present_area(rect);
  }
  void present_areas(const std::vector<XS_PIXEL_RECT> &rects) override {
    inner->present_areas(rects);
  }
  std::string renderer_string() const override {
    return inner->renderer_string();
  }
  bool rasterises_on_cpu() const override { return inner->rasterises_on_cpu(); }
  bool supports_anisotropy() const override {
    return inner->supports_anisotropy();
  }
  void set_transform(const XS_MATRIX4 &matrix) override {
    inner->set_transform(matrix);
  }
#define FLUMARA_FORWARD_STATE_CALL(kind, method, parameters, arguments)        \
  void method parameters override {                                            \
    inner->method arguments;                                                   \
  }
  FLUMARA_DEVICE_STATE_CALLS(FLUMARA_FORWARD_STATE_CALL)
#undef FLUMARA_FORWARD_STATE_CALL
  uint32_t create_render_target(uint32_t texture, int32_t width,
                                int32_t height) override {
    return inner->create_render_target(texture, width, height);
  }
  void destroy_render_target(uint32_t target) override {
    inner->destroy_render_target(target);
  }
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override {
    return inner->set_render_target(target, width, height);
  }
  uint32_t create_vertex_buffer(size_t bytes) override {
    return inner->create_vertex_buffer(bytes);
  }
  void destroy_vertex_buffer(uint32_t buffer) override {
    inner->destroy_vertex_buffer(buffer);
  }
  std::vector<XS_DISPLAY_MODE> display_modes() override {
    return inner->display_modes();
  }
  uint32_t create_texture(int32_t width, int32_t height, XE_PIXEL_ORDER order,
                          const void *pixels) override {
    return inner->create_texture(width, height, order, pixels);
  }
  bool write_texture(uint32_t texture, int32_t width, int32_t height,
                     XE_PIXEL_ORDER order, const void *pixels) override {
    return inner->write_texture(texture, width, height, order, pixels);
  }
  bool read_texture(uint32_t texture, int32_t width, int32_t height,
                    XE_PIXEL_ORDER order, void *pixels) override {
    return inner->read_texture(texture, width, height, order, pixels);
  }
  void destroy_texture(uint32_t texture) override {
    inner->destroy_texture(texture);
  }
  bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices, int32_t vertex_count,
            const uint16_t *indices, int32_t index_count,
            int32_t count) override {
    return inner->draw(kind, vertices, vertex_count, indices, index_count,
                       count);
  }
  bool draw_points(const XS_POINT_VERTEX *points, int32_t count) override {
    return inner->draw_points(points, count);
  }
  bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   void *rgba) override {
    return inner->read_pixels(x, y, width, height, rgba);
  }

  XC_RENDER_DEVICE &wrapped() const {
    return *inner;
  }

protected:
  std::unique_ptr<XC_RENDER_DEVICE> inner;
};

} // namespace VEX
