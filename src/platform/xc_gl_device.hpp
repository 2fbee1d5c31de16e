// The render device of the game: OpenGL 3.3 core on the main window.
//
// One small shader pair stands for the fixed-function pipeline (vertex colour
// times the texture sample, or the vertex colour alone without a texture) and
// one sampler object for the device-wide sampler state. The 36-byte vertex
// goes to the buffer as it is. GL has no lost device: status is always ready.
// Render targets are framebuffer objects with a depth and stencil buffer of
// their own; the picture is turned upside down into them so that their
// texture has its top row first, like every other texture.
#pragma once

#include <memory>

#include "platform/xc_render_device.hpp"

namespace VEX {

class XC_GL_DEVICE : public XC_RENDER_DEVICE {
public:
  explicit XC_GL_DEVICE(XC_MAIN_WINDOW *window);
  ~XC_GL_DEVICE() override;

  const char *name() const override { return "OpenGL 3.3"; }
  std::string renderer_string() const override;
  bool create() override;
  bool reset(int32_t target_width, int32_t target_height) override;
  XE_DEVICE_STATUS status() override { return XE_DEVICE_STATUS::ready; }
  void release() override;
  bool begin_scene() override;
  bool clear(uint32_t flags, uint32_t argb) override;
  void end_scene() override {}
  // Swaps, or where the back buffer is kept (a software rasteriser on X)
  // copies it to the window.
  void present() override;
  bool keeps_picture() const override;
  // Mesa's llvmpipe, softpipe or swrast, by GL_RENDERER.
  bool rasterises_on_cpu() const override;
  void set_scissor(const XS_PIXEL_RECT *rect) override;
  void present_area(const XS_PIXEL_RECT &rect) override;
  void present_areas(const std::vector<XS_PIXEL_RECT> &rects) override;
  void set_blend(bool on) override;
  void set_additive(bool on) override;
  void set_depth_test(bool on) override;
  // Fixed-function lighting has no counterpart in the shader pair; the flag
  // is kept and ignored.
  void set_lighting(bool on) override {}
  void set_filter(XE_FILTER filter) override;
  bool supports_anisotropy() const override;
  void set_point_sprites(bool on) override;
  void set_wrap(bool u, bool v, bool w) override;
  void set_antialias(bool on) override;
  void set_transform(const XS_MATRIX4 &matrix) override;
  void set_stencil(bool on) override;
  void set_stencil_test(XE_STENCIL_TEST test, uint8_t reference) override;
  void set_stencil_ops(XE_STENCIL_OP fail, XE_STENCIL_OP pass) override;
  uint32_t create_render_target(uint32_t texture, int32_t width,
                                int32_t height) override;
  void destroy_render_target(uint32_t target) override;
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override;
  uint32_t create_vertex_buffer(size_t bytes) override;
  void destroy_vertex_buffer(uint32_t buffer) override;
  std::vector<XS_DISPLAY_MODE> display_modes() override;
  uint32_t create_texture(int32_t width, int32_t height, XE_PIXEL_ORDER order,
                          const void *pixels) override;
  bool write_texture(uint32_t texture, int32_t width, int32_t height,
                     XE_PIXEL_ORDER order, const void *pixels) override;
  bool read_texture(uint32_t texture, int32_t width, int32_t height,
                    XE_PIXEL_ORDER order, void *pixels) override;
  void destroy_texture(uint32_t texture) override;
  void bind_texture(uint32_t texture) override;
  bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices, int32_t vertex_count,
            const uint16_t *indices, int32_t index_count,
            int32_t count) override;
  bool draw_points(const XS_POINT_VERTEX *points, int32_t count) override;
  bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   void *rgba) override;

private:
  struct XS_GL;
  std::unique_ptr<XS_GL> gl;
};

} // namespace VEX
