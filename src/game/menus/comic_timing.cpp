/*
 * Turns the clock into a comic frame's fade and growth, and gives the time the frame after it
 * begins.
 */
#include "game/menus/comic_timing.hpp"

#include <algorithm>

namespace game {

COMIC_FRAME_LOOK comic_frame_look(int64_t now_ms, int64_t frame_start_ms,
                                  float frame_time_s) {
  COMIC_FRAME_LOOK look;
  const double duration_ms = 1000.0 * frame_time_s;
  // Past the frame's end, or with no duration, the default look (alpha 255, scale 1) is kept; 500
  // ms into a 2 s frame gives share 0.25, alpha 63 and scale 0.25.
  if (duration_ms <= 0.0 ||
      static_cast<double>(now_ms) > frame_start_ms + duration_ms)
    return look;
  const double share =
      static_cast<double>(now_ms - frame_start_ms) / duration_ms;
  look.alpha = share > 1.0 ? 255 : static_cast<int32_t>(255.0 * share);
  look.scale = static_cast<float>(std::clamp(share, 0.0, 1.0));
  return look;
}

int64_t comic_next_frame_time(int64_t now_ms, float frame_time_s,
                              float time_till_next_s) {
  return static_cast<int64_t>(1000.0 * frame_time_s +
                              static_cast<double>(now_ms) +
                              1000.0 * time_till_next_s);
}

} // namespace game
