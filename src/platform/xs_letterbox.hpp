// The letterbox rule: how a logical screen sits inside a larger target while
// keeping its aspect ratio.
//
// The mouse mapping of the main window and the renderer's picture scaling both
// come from this one rule, so a pointer maps to what the player sees. Pure
// arithmetic: no window, no device.
#pragma once

#include <cstdint>

namespace VEX {

struct XS_LETTERBOX {
  // Target pixels per logical pixel.
  float scale = 1.0f;
  // Top-left corner of the picture in the target.
  float offset_x = 0.0f;
  float offset_y = 0.0f;
  // The picture in target pixels (right and bottom exclusive), truncated.
  int32_t clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;
  // True when the logical size equals the target: nothing is mapped.
  bool identity = true;
  // The picture's share of the target along x and y, applied after the
  // projection about the centre (1, 1 when no bars are needed).
  float picture_x = 1.0f;
  float picture_y = 1.0f;
};

XS_LETTERBOX letterbox_for(int32_t target_width, int32_t target_height,
                           int32_t logical_width, int32_t logical_height);

// A target point to logical pixels, each coordinate truncated toward zero.
void letterbox_to_logical(const XS_LETTERBOX &box, int32_t x, int32_t y,
                          int32_t &logical_x, int32_t &logical_y);

} // namespace VEX
