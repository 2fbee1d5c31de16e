// How a comic frame looks while it fades in and grows: its alpha and the
// share of its texture size, from the frame's start and the clock.
//
// A frame time of 0 or less shows the frame whole at once (no division by
// it).
#pragma once

#include <cstdint>

namespace game {

struct COMIC_FRAME_LOOK {
  int32_t alpha = 255;
  float scale = 1.0f; // of the texture's width and height
};

COMIC_FRAME_LOOK comic_frame_look(int64_t now_ms, int64_t frame_start_ms,
                                  float frame_time_s);

// When the frame after one started at now_ms begins: trunc(1000 x frame
// time + now + 1000 x pause).
int64_t comic_next_frame_time(int64_t now_ms, float frame_time_s,
                              float time_till_next_s);

} // namespace game
