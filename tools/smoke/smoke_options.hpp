// What the smoke program is asked to do: how many frames to draw and the
// rate limits to run at.
//
//   flumara_smoke [--frames N] [--max-ups N] [--max-fps N]
//
// FLUMARA_SMOKE_FRAMES gives the frame count when --frames does not. Without
// either the program runs until its window is closed or Escape is pressed.
// A limit of 0 turns it off.
#pragma once

#include <cstdint>
#include <string>

namespace smoke {

struct SMOKE_OPTIONS {
  // Frames to draw before the loop ends; 0 is no end.
  int32_t frames = 0;
  int32_t max_ups = 60;
  int32_t max_fps = 60;
};

// False, with a message in `error`, for an unknown argument or a value that
// is not a whole number from 0 to 100000000.
bool parse_options(int argc, const char *const *argv,
                   const char *frames_variable, SMOKE_OPTIONS &options,
                   std::string &error);

} // namespace smoke
