// The frame filter's stage for a device whose pixels are filled by the
// processor, where every pixel not drawn is time saved. It sends the held
// calls so that
//  - triangles wholly outside the target are left out;
//  - what an opaque quad covering the whole target hides is not drawn (the
//    target's clear included);
//  - draws that show only opaque texels and opaque vertex colours go
//    without blending;
//  - anisotropic filtering is asked for only on the triangles where a
//    texture is shrunk beyond the camera's own scale; the rest of the draw
//    goes linear, as a graphics card's anisotropic sampler samples them
//    (its ratio there is one);
//  - on a device that keeps its picture, a frame is redrawn and shown only
//    in the few rectangles where its draws differ from those of the frame
//    on screen (a draw moved, changed, came or went, or its texture got new
//    pixels), when they are less than most of the screen.
// The picture is that of the calls as they came, but for the filtering:
// Mesa's llvmpipe samples anisotropically even a picture drawn 1:1 with a
// blur, which a graphics card does not, so there the pictures that are not
// shrunk come out as a card shows them. A frame redrawn where it changed
// is the same as that frame sent whole through this stage.
#pragma once

#include <vector>

#include "platform/frame_coverage.hpp"
#include "platform/frame_damage.hpp"
#include "platform/texture_opacity.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xs_frame_record.hpp"

namespace VEX {

// How a frame went to the screen.
struct XS_FRAME_SHOWN {
  // Nothing that shows changed: the screen stays as it is.
  bool nothing = false;
  // The rectangles to show; empty: the whole screen.
  std::vector<XS_PIXEL_RECT> areas;
};

class XC_SOFTWARE_FRAME_STAGE {
public:
  // What is known of the textures' pixels (for opaque draws).
  XC_TEXTURE_OPACITY opacity;

  // Sends the held calls not yet sent, their pictures trimmed.
  void send(XS_HELD_FRAMES &frames, XC_RENDER_DEVICE &device);
  // Sends the rest of a held frame on the screen: only where it changed when
  // the device keeps its picture, else whole; nothing when nothing that
  // shows changed (its state calls are then the caller's to send).
  XS_FRAME_SHOWN finish(XS_HELD_FRAMES &frames, XC_RENDER_DEVICE &device);

private:
  // What a frame's picture calls paint with and where: each call's state
  // (as an index into `states`) and the pixels it may touch.
  struct XS_PAINT {
    uint32_t call = 0;
    uint32_t state = 0;
    XS_PIXEL_RECT box;
  };
  struct XS_PAINTS {
    std::vector<XS_DEVICE_STATE> states;
    std::vector<XS_PAINT> paints;
    // A draw tests depth or stencil.
    bool tests_depth = true;
  };
  // The draw and first triangle from which on an opaque quad covers the
  // target; none when call < 0.
  struct XS_COVER {
    int64_t call = -1;
    uint32_t triangle = 0;
  };
  // What a pass over the held calls is sending.
  struct XS_PASS {
    XS_HELD_FRAMES &frames;
    XC_RENDER_DEVICE &device;
    int32_t width, height;
    // Only the picture calls that may reach it, when set.
    const XS_PIXEL_RECT *only;
  };

  void send_pass(const XS_PASS &pass);
  void list_paints(const XS_HELD_FRAMES &frames, XS_PAINTS &out,
                   XS_DEVICE_STATE &end) const;
  // The held frame may be drawn only where it changed: the device keeps its
  // picture, which is whole and the frame's own start, and the device's
  // state can be put back to the frame's start before each rectangle.
  bool may_redraw_part(const XS_HELD_FRAMES &frames, const XS_DEVICE_STATE &end,
                       XC_RENDER_DEVICE &device) const;
  bool same_paint(const XS_HELD_FRAMES &frames, size_t shown_index,
                  size_t held_index) const;
  // Gathers where the held frame differs from the one on screen.
  void find_damage(const XS_HELD_FRAMES &frames);
  // Adds where two paints that differ differ: the changed triangles of two
  // triangle draws with the same state, else both paints whole.
  void add_change(const XS_HELD_FRAMES &frames, size_t shown_index,
                  size_t held_index);
  void redraw_damage(XS_HELD_FRAMES &frames, XC_RENDER_DEVICE &device);
  XS_COVER find_cover(const XS_PASS &pass) const;
  XS_COVER cover_of(const XS_PASS &pass);
  // How a triangle draw goes to the device: its triangles on the target
  // (from `skip` on), each with where it lands and whether it is sampled
  // linearly in place of anisotropically, and whether the draw goes without
  // blending. Blending is decided for the draw as a whole, so that a
  // triangle that did not change is drawn alike whatever else came or went
  // in its draw, and whichever rectangle redraws it; the filter is each
  // triangle's own.
  struct XS_DRAW_PLAN {
    bool opaque = false;
    std::vector<uint16_t> corners;
    std::vector<uint8_t> linear;
    std::vector<XS_PIXEL_RECT> boxes;
  };
  // Boxes only `with_boxes`.
  void plan_draw(const XS_FRAME_RECORD &record, const XS_FRAME_CALL &call,
                 uint32_t skip, const XS_DEVICE_STATE &state, int32_t width,
                 int32_t height, bool with_boxes, XS_DRAW_PLAN &plan) const;
  // The plan of the held call `index` for a redrawn rectangle: worked out
  // once a frame, for the first rectangle that reaches the call.
  const XS_DRAW_PLAN &redraw_plan(const XS_PASS &pass, size_t index,
                                  uint32_t skip);
  // A triangle draw: off-target triangles dropped, the opaque draws without
  // blending, runs of triangles that are not shrunk sampled linearly;
  // triangles before `skip` hidden.
  void send_triangles(const XS_PASS &pass, size_t index, uint32_t skip);
  // The triangle is sampled linearly where the state asks for anisotropy.
  static bool linear_triangle(const XS_CLIP_POINT *three,
                              const XS_VERTEX *const *corner, int32_t width,
                              int32_t height, int32_t texture_width,
                              int32_t texture_height);
  bool opaque_triangle(const XS_VERTEX *vertices, const uint16_t *corner,
                       const XS_DEVICE_STATE &state) const;

  // The screen's frame and the held one as paints.
  XS_PAINTS shown_paints, held_paints;
  XC_DAMAGE damage;
  // While the damage is redrawn: the cover, found for the first rectangle,
  // and the plans of the held draws by call, each once a frame.
  bool redraw_cover_known = false;
  XS_COVER redraw_cover;
  std::vector<XS_DRAW_PLAN> redraw_plans;
  std::vector<uint8_t> redraw_planned;
  // The draw being sent or compared, and the indices of a run sent.
  XS_DRAW_PLAN plan, other;
  std::vector<uint16_t> run;
};

} // namespace VEX
