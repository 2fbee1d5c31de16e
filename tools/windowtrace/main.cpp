// windowtrace FILE [FRAME_SECONDS]
//
// Builds the window of a window file through the game's window and window
// manager, with no display, shows it and, once it stands at its target,
// closes it, at a fixed frame time (0.02 s unless given). Every frame prints
// the window's state, pixel position and background colour. Exit status 0
// when the window reached its target and was removed after closing.
#include <cstdio>
#include <iostream>
#include <string>

#include "PRIMITIVES/text_numbers.hpp"
#include "window_trace.hpp"

int main(int argc, char **argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: windowtrace FILE [FRAME_SECONDS]\n");
    return 2;
  }
  const float frame_seconds = argc == 3 ? VEX::text_to_float(argv[2]) : 0.02f;
  if (!(frame_seconds > 0.0f)) {
    std::fprintf(stderr, "the frame time must be above 0\n");
    return 2;
  }
  return windowtrace::trace_window(argv[1], frame_seconds, std::cout);
}
