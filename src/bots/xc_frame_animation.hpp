// A sprite-sheet animation on a mesh: the cells of a grid of columns x rows
// inside the mesh's texture region are shown one after the other at a speed
// in frames per second, forward or backward, once, looped or ping-pong, and
// optionally mirrored.
//
// Time advances by xcFRAME_DELTA; the owner sets `playing`. A grid of no
// columns or rows is refused with an error (report_error) and changes
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"

namespace VEX {

class XC_FRAME_ANIMATION : public XC_MESH {
public:
  enum XE_FLAGS : uint8_t {
    FORWARD = 1,
    PING_PONG = 2,
    LOOP = 4,
    FLIP = 8,
  };

  // The mesh part only; the animation is set up later.
  XC_FRAME_ANIMATION() = default;
  XC_FRAME_ANIMATION(XC_TEXTURE *texture, XS_TRANSFORM3 *transform,
                     int32_t columns, int32_t rows, int32_t frame_count,
                     float speed, bool forward, bool loop, bool ping_pong,
                     bool flip);

  // 1, or -1 when the grid is refused.
  int32_t init_from_texture(XC_TEXTURE *texture, XS_TRANSFORM3 *transform,
                            int32_t columns, int32_t rows, int32_t frame_count,
                            float speed, bool forward, bool loop,
                            bool ping_pong, bool flip);
  // The quad takes the region's whole size, anchored at its middle.
  int32_t init_from_region(const XS_TEXTURE_REGION *region,
                           XS_TRANSFORM3 *transform, int32_t columns,
                           int32_t rows, int32_t frame_count, float speed,
                           bool forward, bool loop, bool ping_pong, bool flip);
  // No rewind. 1, or -1 when the grid is refused.
  int32_t setup(int32_t columns, int32_t rows, int32_t frame_count, float speed,
                bool forward, bool loop, bool ping_pong, bool flip);
  // Sets the direction's start frame; shows nothing.
  void set_flags(uint8_t flags);
  // The quad becomes one cell, anchored at its middle. 1, or -1 (with an
  // error) for fewer than one column or row.
  int32_t set_grid(int32_t columns, int32_t rows);
  void show_frame(int32_t index);
  // Not playing, at the direction's start frame, which is shown.
  void rewind();
  // 1 when a frame was shown, else 0.
  int32_t update();
  void draw() { XC_MESH::draw(); }
  // "forward ping-pong loop flip columns rows frame-count speed". No rewind.
  // 1; -1 (with an error, nothing changed) for fewer than eight values or
  // a refused grid.
  int32_t load_from_text(const std::string &text);

  int32_t shown_frame() const { return shown; }

  uint8_t flags = 0;
  int32_t columns = 1, rows = 1;
  int32_t frame = 0;
  int32_t frame_count = 0;
  int32_t step = 1;
  float speed = 0;
  float time = 0;
  bool playing = false;
  float cell_width = 1, cell_height = 1;

private:
  bool has(uint8_t flag) const { return (flags & flag) != 0; }
  void stop_at_first();
  static uint8_t flags_of(bool forward, bool loop, bool ping_pong, bool flip);

  int32_t shown = -1;
};

} // namespace VEX
