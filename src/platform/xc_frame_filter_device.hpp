// The device the game draws through: it holds a frame's drawing calls until
// the frame ends, then
//  - shows nothing new when the frame is the one already on screen (same
//    calls, same data, no texture or target changed since, picture not lost):
//    only its state calls go on, so the device keeps the state the renderer
//    believes it has, and the screen is not presented again;
//  - otherwise sends what shows: triangles wholly outside the target are
//    left out, what an opaque quad covering the whole target hides is not
//    drawn (the target's clear included), draws that show only opaque
//    texels and opaque vertex colours go without blending, and anisotropic
//    filtering is asked for only where a texture is shrunk (a magnified or
//    1:1 texture is sampled by the magnification filter, linear either way);
//  - on a device that keeps its picture, redraws and shows only the few
//    rectangles where the frame's draws differ from those of the frame on
//    screen (a draw moved, changed, came or went, or its texture got new
//    pixels), when they are less than most of the screen.
// The picture is the same as sending every call as it came.
//
// Any other call (textures, targets, read-backs, resets) first sends what is
// held, so the order the device sees is never changed.
#pragma once

#include <memory>

#include <set>

#include "platform/frame_damage.hpp"
#include "platform/texture_opacity.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xs_frame_record.hpp"

namespace VEX {

// Pixels filled in a frame, as shares of the target (1.0: once over).
struct XS_FRAME_FILL {
  // As the calls came.
  double asked = 0;
  // As sent to the device, and of that what was blended.
  double sent = 0;
  double blended = 0;
  // The share of the screen drawn again: 1 for a whole frame.
  double redrawn = 0;
};

class XC_FRAME_FILTER_DEVICE : public XC_RENDER_DEVICE {
public:
  explicit XC_FRAME_FILTER_DEVICE(std::unique_ptr<XC_RENDER_DEVICE> inner);

  const char *name() const override { return inner->name(); }
  bool create() override;
  bool reset(int32_t target_width, int32_t target_height) override;
  XE_DEVICE_STATUS status() override { return inner->status(); }
  void release() override;
  void picture_lost() override { changed = true; }

  bool begin_scene() override;
  bool clear(uint32_t flags, uint32_t argb) override;
  void end_scene() override;
  void present() override;
  bool keeps_picture() const override { return inner->keeps_picture(); }
  void set_scissor(const XS_PIXEL_RECT *rect) override {
    inner->set_scissor(rect);
  }
  void present_area(const XS_PIXEL_RECT &rect) override {
    inner->present_area(rect);
  }

  void set_blend(bool on) override;
  void set_additive(bool on) override;
  void set_depth_test(bool on) override;
  void set_lighting(bool on) override;
  void set_filter(XE_FILTER filter) override;
  bool supports_anisotropy() const override {
    return inner->supports_anisotropy();
  }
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

  // The last frame sent to the screen.
  const XS_FRAME_FILL &last_fill() const { return fill; }
  // Frames shown, and frames left as they were on screen.
  int64_t frames_shown() const { return shown; }
  int64_t frames_kept() const { return kept; }

private:
  // The state the held calls leave the device in, as far as what shows.
  struct XS_SENT_STATE {
    bool blend = true, additive = false, depth = false, stencil = false;
    bool wraps = false;
    XE_FILTER filter = XE_FILTER::point;
    uint32_t texture = 0;
    XS_MATRIX4 transform;
    // Every state call's last values, so that two frames can be told to
    // start from the same device state.
    uint32_t last[XS_FRAME_CALL::DRAW][3] = {};
    // The calls made at least once.
    bool known[XS_FRAME_CALL::DRAW] = {};
    bool same_as(const XS_SENT_STATE &other) const;
  };
  // What a frame's picture calls paint with and where: each call's state
  // (as an index into `states`) and the pixels it may touch.
  struct XS_PAINT {
    uint32_t call = 0;
    uint32_t state = 0;
    XS_PIXEL_RECT box;
  };
  struct XS_STATE_KEY {
    uint32_t last[XS_FRAME_CALL::DRAW][3];
    XS_MATRIX4 transform;
  };
  struct XS_PAINTS {
    std::vector<XS_STATE_KEY> states;
    std::vector<XS_PAINT> paints;
  };
  // The draw and first triangle from which on an opaque quad covers the
  // target; none when calls < 0.
  struct XS_COVER {
    int64_t call = -1;
    uint32_t triangle = 0;
  };

  // Sends the held calls not yet sent; with `pictures` false only their
  // state calls, with `only` the picture calls that may reach it; what
  // the frame asks for is measured when `measure` is set.
  void send(bool pictures, const XS_PIXEL_RECT *only = nullptr,
            bool measure = true);
  // The frame's paints and the state its calls end in.
  void list_paints(XS_PAINTS &out, XS_SENT_STATE &end);
  bool same_paint(size_t shown_index, size_t held_index) const;
  // Gathers where the held frame differs from the one on screen.
  void find_damage();
  // Adds where two paints that differ differ: the changed triangles of two
  // triangle draws with the same state, else both paints whole.
  void add_change(size_t shown_index, size_t held_index);
  // The held frame may be drawn only where it changed: the device keeps its
  // picture, which is whole and the frame's own start, and the device's
  // state can be put back to the frame's start before each rectangle.
  bool may_redraw_part(const XS_SENT_STATE &end) const;
  void redraw_damage();
  // Puts the device back into the state `to`, whose every changed call is
  // known.
  void restore(const XS_SENT_STATE &to);
  XS_COVER find_cover(size_t from) const;
  void follow(const XS_FRAME_CALL &call, XS_SENT_STATE &state) const;
  void send_call(const XS_FRAME_CALL &call);
  // A triangle draw: off-target triangles dropped, and the opaque runs
  // without blending; triangles before `skip` hidden.
  void send_triangles(const XS_FRAME_CALL &call, uint32_t skip,
                      const XS_PIXEL_RECT *only);
  // Every triangle of the draw at most one texel per pixel.
  bool magnified(const XS_VERTEX *vertices,
                 const std::vector<uint16_t> &corners,
                 const XS_SENT_STATE &state) const;
  bool opaque_triangle(const XS_VERTEX *vertices, const uint16_t *corner,
                       const XS_SENT_STATE &state) const;
  void measure_asked(const XS_FRAME_CALL &call);
  int32_t target_width() const { return target ? target_size[0] : screen[0]; }
  int32_t target_height() const { return target ? target_size[1] : screen[1]; }

  std::unique_ptr<XC_RENDER_DEVICE> inner;
  XC_TEXTURE_OPACITY opacity;
  XS_FRAME_RECORD held, previous;
  size_t sent_upto = 0;
  // State as sent so far, where this frame started and where the frame on
  // screen did.
  XS_SENT_STATE sent_state, frame_start, shown_start;
  // The picture's inputs changed since the last frame shown.
  bool changed = true;
  // Pictures of this frame already went to the device.
  bool pictures_sent = false;
  bool scene_on_screen = true;
  bool show = false;
  uint32_t target = 0;
  int32_t target_size[2] = {0, 0};
  int32_t screen[2] = {0, 0};
  XS_FRAME_FILL fill, measuring;
  // The screen's frame and the held one as paints.
  XS_PAINTS shown_paints, held_paints;
  // A draw of the held frame tests depth or stencil.
  bool held_tests_depth = true;
  // Textures given new pixels (or made or given back) since the frame on
  // screen was drawn.
  std::set<uint32_t> rewritten;
  XC_DAMAGE damage;
  // What the next present shows; empty: the whole screen.
  std::vector<XS_PIXEL_RECT> areas;
  int64_t shown = 0, kept = 0;
  std::vector<uint16_t> run;
};

} // namespace VEX
