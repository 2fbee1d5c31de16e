// The few calls the renderer's batching logic ends in.
//
// XC_RENDERER decides what to draw and when; a device only carries it out.
// The game runs on XC_GL_DEVICE; tests and benchmarks run the same logic on
// XC_RECORDING_DEVICE, which keeps a log of every call instead of drawing.
// A device is made by make_render_device and owned by the renderer.
#pragma once

#include <cstdint>
#include <memory>

namespace VEX {

struct XS_MATRIX4;
struct XS_VERTEX;
class XC_MAIN_WINDOW;

enum class XE_DEVICE_STATUS {
  ready,       // draws
  lost,        // cannot draw now; ask again next frame
  needs_reset, // can draw again once reset
};

enum class XE_FILTER { point, linear, anisotropic };

enum class XE_DRAW_KIND { points, lines, triangles };

// Byte order of 32-bit pixels in memory. Images decoded from files are RGBA;
// blank textures are BGRA, the order of an XS_COLOR word in memory, so
// colours upload unchanged.
enum class XE_PIXEL_ORDER { rgba, bgra };

// The point-sprite vertex: 20 bytes.
struct XS_POINT_VERTEX {
  float x, y, z;
  float size;
  uint32_t color; // ARGB
};

class XC_RENDER_DEVICE {
public:
  virtual ~XC_RENDER_DEVICE() = default;
  virtual const char *name() const = 0;

  // Makes the device objects (buffers, program, sampler); false: no device.
  virtual bool create() = 0;
  // Sizes the picture to the target; false leaves the device needing reset.
  virtual bool reset(int32_t target_width, int32_t target_height) = 0;
  virtual XE_DEVICE_STATUS status() = 0;

  virtual bool begin_scene() = 0;
  virtual bool clear(uint32_t argb) = 0;
  virtual void end_scene() = 0;
  virtual void present() = 0;

  virtual void set_blend(bool on) = 0;
  // Destination factor ONE when on, one minus source alpha when off; the
  // source factor is always the source alpha.
  virtual void set_additive(bool on) = 0;
  virtual void set_depth_test(bool on) = 0;
  virtual void set_lighting(bool on) = 0;
  virtual void set_filter(XE_FILTER filter) = 0;
  virtual bool supports_anisotropy() const = 0;
  virtual void set_point_sprites(bool on) = 0;
  // Texture addressing: wrap (true) or clamp per axis.
  virtual void set_wrap(bool u, bool v, bool w) = 0;
  virtual void set_antialias(bool on) = 0;
  // World x view x projection, for row vectors.
  virtual void set_transform(const XS_MATRIX4 &matrix) = 0;

  // Texture handles are the device's own; 0 is none.
  virtual uint32_t create_texture(int32_t width, int32_t height,
                                  XE_PIXEL_ORDER order, const void *pixels) = 0;
  virtual bool write_texture(uint32_t texture, int32_t width, int32_t height,
                             XE_PIXEL_ORDER order, const void *pixels) = 0;
  virtual bool read_texture(uint32_t texture, int32_t width, int32_t height,
                            XE_PIXEL_ORDER order, void *pixels) = 0;
  virtual void destroy_texture(uint32_t texture) = 0;
  virtual void bind_texture(uint32_t texture) = 0;

  // One draw call. Indices, when given, refer to the vertices handed with
  // them; `count` is the number of primitives.
  virtual bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                    int32_t vertex_count, const uint16_t *indices,
                    int32_t index_count, int32_t count) = 0;
  virtual bool draw_points(const XS_POINT_VERTEX *points, int32_t count) = 0;

  // The picture drawn so far, rows from the top, RGBA; false when the device
  // cannot read back.
  virtual bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                           void *rgba) = 0;
};

} // namespace VEX
