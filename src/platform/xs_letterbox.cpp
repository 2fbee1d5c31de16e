/*
 * Computes the uniform scale, centring offsets, clip rectangle and picture shares that fit a
 * logical screen inside a target, and maps target points back to logical pixels with the same
 * offsets and scale.
 */
#include "platform/xs_letterbox.hpp"

#include <algorithm>

namespace VEX {

XS_LETTERBOX letterbox_for(int32_t target_width, int32_t target_height,
                           int32_t logical_width, int32_t logical_height) {
  XS_LETTERBOX box;
  box.clip_right = target_width;
  box.clip_bottom = target_height;
  // A logical side of 0 or less, or an exact size match, keeps the identity box: scale 1, no
  // offset, the whole target as clip.
  if (logical_width <= 0 || logical_height <= 0 ||
      (target_width == logical_width && target_height == logical_height))
    return box;

  box.identity = false;
  const float rx = float(target_width) / float(logical_width);
  const float ry = float(target_height) / float(logical_height);
  // The smaller ratio keeps the whole picture inside the target. For example, 1920 x 1080 around
  // 800 x 600 gives rx 2.4, ry 1.8, scale 1.8, offset_x 240, clip 240 to 1680 and picture_x 0.75.
  box.scale = std::min(rx, ry);
  box.offset_x = (float(target_width) - box.scale * float(logical_width)) / 2;
  box.offset_y = (float(target_height) - box.scale * float(logical_height)) / 2;
  box.clip_left = int32_t(box.offset_x);
  box.clip_top = int32_t(box.offset_y);
  box.clip_right = int32_t(float(target_width) - box.offset_x);
  box.clip_bottom = int32_t(float(target_height) - box.offset_y);
  if (rx > ry)
    box.picture_x = ry / rx;
  else if (rx < ry)
    box.picture_y = rx / ry;
  return box;
}

void letterbox_to_logical(const XS_LETTERBOX &box, int32_t x, int32_t y,
                          int32_t &logical_x, int32_t &logical_y) {
  // Truncation toward zero maps a point less than one scale step left of or above the picture to
  // 0, not to -1.
  logical_x = int32_t((float(x) - box.offset_x) / box.scale);
  logical_y = int32_t((float(y) - box.offset_y) / box.scale);
}

} // namespace VEX
