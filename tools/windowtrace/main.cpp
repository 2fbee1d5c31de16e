// windowtrace: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <iostream>
#include <string>

#include "PRIMITIVES/text_numbers.hpp"
#include "common/tool_help.hpp"
#include "window_trace.hpp"

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: windowtrace FILE [FRAME_SECONDS]\n");
    return 2;
  }
  // The frame time defaults to 0.02 s. The negated test below also refuses NaN, since any
  // comparison with NaN is false.
  const float frame_seconds = argc == 3 ? VEX::text_to_float(argv[2]) : 0.02f;
  if (!(frame_seconds > 0.0f)) {
    std::fprintf(stderr, "the frame time must be above 0\n");
    return 2;
  }
  // trace_window's result becomes the exit status.
  return windowtrace::trace_window(argv[1], frame_seconds, std::cout);
}
