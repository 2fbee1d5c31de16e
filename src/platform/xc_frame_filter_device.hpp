// The device the game draws through: it holds a frame's drawing calls until
// the frame ends, then shows nothing new when the frame is the one already
// on screen (same calls, same data, no texture or target changed since,
// picture not lost): only its state calls go on, so the device keeps the
// state the renderer believes it has, and the screen is not presented again.
// Otherwise the frame goes on as it came, or, where the pixels are filled by
// the processor, trimmed by XC_SOFTWARE_FRAME_STAGE, which also samples
// linearly what is not shrunk: there the picture is a graphics card's, not
// llvmpipe's anisotropic blur of the calls as they came. The mode is chosen
// once the device exists (frame_filter_mode.hpp).
//
// Any other call (textures, targets, read-backs, resets) first sends what is
// held, so the order the device sees is never changed.
#pragma once

#include <memory>

#include "platform/frame_filter_mode.hpp"
#include "platform/software_frame_stage.hpp"
#include "platform/xc_fill_meter.hpp"
#include "platform/xc_forwarding_device.hpp"
#include "platform/xs_frame_record.hpp"

namespace VEX {

class XC_FRAME_FILTER_DEVICE : public XC_FORWARDING_DEVICE {
public:
  explicit XC_FRAME_FILTER_DEVICE(std::unique_ptr<XC_RENDER_DEVICE> inner);

  bool create() override;
  bool reset(int32_t target_width, int32_t target_height) override;
  void release() override;
  void picture_lost() override { frames.changed = true; }

  bool begin_scene() override;
  bool clear(uint32_t flags, uint32_t argb) override;
  void end_scene() override;
  void present() override;

  void set_transform(const XS_MATRIX4 &matrix) override;
#define FLUMARA_HOLD_STATE_CALL(kind, method, parameters, arguments)           \
  void method parameters override {                                            \
    hold_state(XS_DEVICE_CALL::kind, call_words arguments);                    \
  }
  FLUMARA_DEVICE_STATE_CALLS(FLUMARA_HOLD_STATE_CALL)
#undef FLUMARA_HOLD_STATE_CALL

  uint32_t create_render_target(uint32_t texture, int32_t width,
                                int32_t height) override;
  void destroy_render_target(uint32_t target) override;
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override;
  uint32_t create_vertex_buffer(size_t bytes) override;
  void destroy_vertex_buffer(uint32_t buffer) override;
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
                   void *rgba) override;

  XE_FRAME_FILTER mode() const {
    return filter_mode;
  }
  // Puts a fill meter between the filter and its device (once), so that
  // last_fill() tells the pixels too.
  void install_fill_meter();
  // The last frame shown: the share drawn again, and with a fill meter the
  // pixels filled.
  const XS_FRAME_FILL &last_fill() const {
    return fill;
  }
  // Frames shown, and frames left as they were on screen.
  int64_t frames_shown() const {
    return shown;
  }
  int64_t frames_kept() const {
    return kept;
  }

private:
  void hold_state(XS_DEVICE_CALL::XE_KIND kind, const XS_CALL_WORDS &words);
  // Sends the held calls not yet sent; with `pictures` false only their
  // state calls.
  void send_held(bool pictures);
  // Sends what is held before a call that must go at once; `changes` when
  // the call changes an input of later frames' pictures.
  void before_direct_call(bool changes);

  XE_FRAME_FILTER filter_mode = XE_FRAME_FILTER::skip;
  // Only in full mode.
  std::unique_ptr<XC_SOFTWARE_FRAME_STAGE> stage;
  XC_FILL_METER *fill_meter = nullptr;
  XS_HELD_FRAMES frames;
  bool scene_on_screen = true;
  // What the next present shows: nothing, the whole screen (no areas) or
  // the areas.
  bool show = false;
  std::vector<XS_PIXEL_RECT> areas;
  XS_FRAME_FILL fill;
  int64_t shown = 0, kept = 0;
};

} // namespace VEX
