// A sprite-sheet animation with frames numbered from 1 between a first and a
// last frame, a start delay, a pause before each new cycle and an optional
// cross-fade: while a frame runs out, the next one is drawn beneath it with
// the complementary alpha.
//
// Time advances by xcFRAME_DELTA; the owner sets `playing` and
// `cross_fade`. A set-up with no columns or rows, or with no frames per
// second, is refused with an error (report_error) and changes nothing. The
// cross-fade alpha stays within 0..255 even when a frame has overrun its
// time. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"

namespace VEX {

// What update answers when the frames moved on.
constexpr int32_t FADE_FRAMES_MOVED = -105;

class XC_FADE_ANIMATION : public XC_MESH {
public:
  // An empty quad with its own transform; one column and row, no frames.
  XC_FADE_ANIMATION();
  // The mesh part only; the animation is set up later.
  explicit XC_FADE_ANIMATION(XC_TEXTURE *texture,
                             XS_TRANSFORM3 *transform = nullptr);
  XC_FADE_ANIMATION(XC_TEXTURE *texture, XS_TRANSFORM3 *transform,
                    int32_t columns, int32_t rows, uint32_t first,
                    uint32_t last, float fps, bool forward, bool loop,
                    bool ping_pong, bool flip_u);
  // First frame 1.
  XC_FADE_ANIMATION(XC_TEXTURE *texture, XS_TRANSFORM3 *transform,
                    int32_t columns, int32_t rows, uint32_t last, float fps,
                    bool forward, bool loop, bool ping_pong, bool flip_u);

  // The quad shrinks to one cell of its present size (a second set-up
  // shrinks it again). 1, or -1 when refused.
  int32_t setup(int32_t columns, int32_t rows, uint32_t first, uint32_t last,
                float fps, bool forward, bool loop, bool ping_pong,
                bool flip_u);
  int32_t setup(int32_t columns, int32_t rows, uint32_t last, float fps,
                bool forward, bool loop, bool ping_pong, bool flip_u) {
    return setup(columns, rows, 1, last, fps, forward, loop, ping_pong, flip_u);
  }
  void set_texture(XC_TEXTURE *texture);
  void set_region(const XS_TEXTURE_REGION &region);

  // The frame after f; turns the step at the ends with ping-pong and clears
  // `playing` (answering f) where the animation ends.
  uint32_t next_frame(uint32_t f);
  void set_frame_uv(uint32_t frame);
  // FADE_FRAMES_MOVED when the frames moved on, else 0.
  int32_t update();
  // Through the transform's parent chain.
  void draw();
  // Through the mesh's own transform alone.
  void draw_local();

  // "forward ping-pong loop flip-u columns rows last fps".
  std::string to_str() const;
  // Reads to_str's form with first frame 1. Fewer than eight values: a
  // message box, nothing changed. -1 then or when the set-up is refused.
  int32_t by_str(const std::string &text);

  bool loop = false;
  bool ping_pong = false;
  bool flip_u = false;
  bool flip_v = false;
  bool cross_fade = false;
  bool playing = false;
  int32_t columns = 1, rows = 1;
  uint32_t first_frame = 0, last_frame = 0;
  uint32_t start_frame = 0;
  int8_t direction = 0;
  uint32_t frame = 0, following = 0;
  int8_t step = 0;
  int32_t last_shown = -1;
  float frame_time = 0;
  float remaining = 0;
  float restart_pause = 0;
  float start_delay = 0;

private:
  void draw_frame(bool world);
  bool cycle_ended() const;
};

} // namespace VEX
