// The few calls the renderer's batching logic ends in.
//
// XC_RENDERER decides what to draw and when; a device only carries it out.
// The game runs on XC_GL_DEVICE; tests and benchmarks run the same logic on
// XC_RECORDING_DEVICE, which keeps a log of every call instead of drawing.
// A device is made by make_render_device and owned by the renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// What clear touches; depth clears to 1.0, stencil to 0.
enum : uint32_t {
  XF_CLEAR_TARGET = 1,
  XF_CLEAR_DEPTH = 2,
  XF_CLEAR_STENCIL = 4,
};

// Stencil comparison of the reference against the stored value: `less`
// passes where reference < stored.
enum class XE_STENCIL_TEST { always, less };
enum class XE_STENCIL_OP { keep, replace };

// One display mode of the first display.
struct XS_DISPLAY_MODE {
  int32_t width = 0, height = 0;
  int32_t refresh_hz = 0;
  // 32-bit pixels of 8-bit red, green and blue without alpha.
  bool xrgb8888 = false;
};

// Pixels [x0, x1) x [y0, y1) of the screen, rows counted from the bottom
// as GL counts them.
struct XS_PIXEL_RECT {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  bool operator==(const XS_PIXEL_RECT &o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
  }
};

// The point-sprite vertex: 20 bytes.
struct XS_POINT_VERTEX {
  float x, y, z;
  float size;
  uint32_t color; // ARGB
};

// The device's state calls: each changes how later draws paint, and is kept
// by a log or a frame record as its kind and up to three 32-bit words (a flag
// as 0 or 1, an enum as its value), from which it can be made again.
//   X(kind, method, (parameters), (arguments))
// A call added here is declared on every device, logged by the recording
// device, held, replayed and followed by the frame filter.
#define FLUMARA_DEVICE_STATE_CALLS(X)                                          \
  X(BLEND, set_blend, (bool on), (on))                                         \
  /* Destination factor ONE when on, one minus source alpha when off; the */   \
  /* source factor is always the source alpha. */                              \
  X(ADDITIVE, set_additive, (bool on), (on))                                   \
  X(DEPTH_TEST, set_depth_test, (bool on), (on))                               \
  X(LIGHTING, set_lighting, (bool on), (on))                                   \
  X(FILTER, set_filter, (XE_FILTER filter), (filter))                          \
  X(POINT_SPRITES, set_point_sprites, (bool on), (on))                         \
  /* Texture addressing: wrap (true) or clamp per axis. */                     \
  X(WRAP, set_wrap, (bool u, bool v, bool w), (u, v, w))                       \
  X(ANTIALIAS, set_antialias, (bool on), (on))                                 \
  X(STENCIL, set_stencil, (bool on), (on))                                     \
  X(STENCIL_TEST, set_stencil_test, (XE_STENCIL_TEST test, uint8_t reference), \
    (test, reference))                                                         \
  /* What a pixel's stored stencil becomes when the test fails or passes. */   \
  X(STENCIL_OPS, set_stencil_ops, (XE_STENCIL_OP fail, XE_STENCIL_OP pass),    \
    (fail, pass))                                                              \
  X(BIND_TEXTURE, bind_texture, (uint32_t texture), (texture))

class XC_RENDER_DEVICE {
public:
  virtual ~XC_RENDER_DEVICE() = default;
  virtual const char *name() const = 0;
  // What draws, as its driver names it (GL_RENDERER); the device's name
  // where there is no driver.
  virtual std::string renderer_string() const { return name(); }

  // Makes the device objects (buffers, program, sampler); false: no device.
  virtual bool create() = 0;
  // Sizes the picture to the target; false leaves the device needing reset.
  virtual bool reset(int32_t target_width, int32_t target_height) = 0;
  virtual XE_DEVICE_STATUS status() = 0;

  // Gives back everything the device made; a later create starts afresh.
  virtual void release() = 0;
  // The window's picture was lost (uncovered, resized, restored): a device
  // that keeps an unchanged frame from being drawn again draws the next.
  virtual void picture_lost() {}

  virtual bool begin_scene() = 0;
  // Clears what the XF_CLEAR_ flags name of the current target.
  virtual bool clear(uint32_t flags, uint32_t argb) = 0;
  virtual void end_scene() = 0;
  virtual void present() = 0;

  // A device whose present copies the back buffer to the window, which so
  // keeps the frame's picture: the next frame may redraw only what changed
  // and show only that.
  virtual bool keeps_picture() const { return false; }
  // Draws and clears reach only the rectangle (GL window coordinates, rows
  // from the bottom) until the scissor is lifted with nullptr.
  virtual void set_scissor(const XS_PIXEL_RECT *rect) {}
  // Shows only the rectangle of the back buffer.
  virtual void present_area(const XS_PIXEL_RECT &rect) { present(); }
  // Shows the rectangles of one frame, as present_area each in turn.
  virtual void present_areas(const std::vector<XS_PIXEL_RECT> &rects) {
    for (const XS_PIXEL_RECT &rect : rects)
      present_area(rect);
  }

  // Whether the pixels are filled by the processor (a software rasteriser):
  // there each pixel drawn costs processor time, so a frame is worth
  // trimming on the CPU before it is sent.
  virtual bool rasterises_on_cpu() const { return false; }

  virtual bool supports_anisotropy() const = 0;
  // World x view x projection, for row vectors.
  virtual void set_transform(const XS_MATRIX4 &matrix) = 0;

#define FLUMARA_DECLARE_STATE_CALL(kind, method, parameters, arguments)        \
  virtual void method parameters = 0;
  FLUMARA_DEVICE_STATE_CALLS(FLUMARA_DECLARE_STATE_CALL)
#undef FLUMARA_DECLARE_STATE_CALL

  // A target drawn into instead of the screen, with its own depth and
  // stencil, whose picture lands in `texture` (made by create_texture) with
  // row 0 at the top, as in any other texture. Handles are the device's
  // own; 0 is none.
  virtual uint32_t create_render_target(uint32_t texture, int32_t width,
                                        int32_t height) = 0;
  // The texture stays; it is given back on its own.
  virtual void destroy_render_target(uint32_t target) = 0;
  // Draws and clears go to the target (0: the screen) and the viewport
  // covers it whole.
  virtual bool set_render_target(uint32_t target, int32_t width,
                                 int32_t height) = 0;

  // A vertex store of the given size whose contents the caller writes.
  virtual uint32_t create_vertex_buffer(size_t bytes) = 0;
  virtual void destroy_vertex_buffer(uint32_t buffer) = 0;

  // Every mode the first display offers, in the system's order.
  virtual std::vector<XS_DISPLAY_MODE> display_modes() = 0;

  // Texture handles are the device's own; 0 is none.
  virtual uint32_t create_texture(int32_t width, int32_t height,
                                  XE_PIXEL_ORDER order, const void *pixels) = 0;
  virtual bool write_texture(uint32_t texture, int32_t width, int32_t height,
                             XE_PIXEL_ORDER order, const void *pixels) = 0;
  virtual bool read_texture(uint32_t texture, int32_t width, int32_t height,
                            XE_PIXEL_ORDER order, void *pixels) = 0;
  virtual void destroy_texture(uint32_t texture) = 0;

  // One draw call. Indices, when given, refer to the vertices handed with
  // them; `count` is the number of primitives.
  virtual bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                    int32_t vertex_count, const uint16_t *indices,
                    int32_t index_count, int32_t count) = 0;
  virtual bool draw_points(const XS_POINT_VERTEX *points, int32_t count) = 0;

  // The picture drawn so far into the current target, rows from the top,
  // RGBA; false when the device cannot read back.
  virtual bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                           void *rgba) = 0;
};

} // namespace VEX
