// A layer in front of a device that measures how many pixels each frame
// fills: the benchmarks install it (XC_FRAME_FILTER_DEVICE::install_fill_meter)
// to report overdraw; the game never pays for it.
#pragma once

#include <algorithm>

#include "platform/xc_forwarding_device.hpp"
#include "platform/xs_frame_record.hpp"

namespace VEX {

// Pixels filled in a frame, as shares of the screen (1.0: once over).
struct XS_FRAME_FILL {
  // As the renderer asked for them: what a device without the frame filter
  // fills.
  double asked = 0;
  // As sent to the device (within the scissor), and of that what was
  // blended.
  double sent = 0;
  double blended = 0;
  // The share of the screen drawn again: 1 for a whole frame (the frame
  // filter's own figure, kept with or without a meter).
  double redrawn = 0;
};

class XC_FILL_METER : public XC_FORWARDING_DEVICE {
public:
  using XC_FORWARDING_DEVICE::XC_FORWARDING_DEVICE;

  // Put in front of a device already in use: the screen's size, the target
  // drawn into and the state the device was last sent.
  void start_at(int32_t width, int32_t height, uint32_t drawn_into,
                const XS_DEVICE_STATE &sent) {
    screen_width = width;
    screen_height = height;
    target = drawn_into;
    blend = sent.blend();
    transform = sent.transform;
  }
  // The pixels of the frame drawn since the screen's scene began.
  const XS_FRAME_FILL &frame_fill() const { return measuring; }
  // Measures the triangles of a frame's record as it came, from the state
  // `start`, on a width x height screen.
  void measure_asked(const XS_FRAME_RECORD &frame, const XS_DEVICE_STATE &start,
                     int32_t width, int32_t height);

  bool reset(int32_t width, int32_t height) override;
  bool begin_scene() override;
  void set_scissor(const XS_PIXEL_RECT *rect) override;
  void set_blend(bool on) override;
  void set_transform(const XS_MATRIX4 &matrix) override;
  bool set_render_target(uint32_t target, int32_t width,
                         int32_t height) override;
  bool draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices, int32_t vertex_count,
            const uint16_t *indices, int32_t index_count,
            int32_t count) override;

private:
  XS_FRAME_FILL measuring;
  int32_t screen_width = 0, screen_height = 0;
  uint32_t target = 0;
  bool blend = true;
  bool scissored = false;
  XS_PIXEL_RECT scissor;
  XS_MATRIX4 transform;
};

} // namespace VEX
