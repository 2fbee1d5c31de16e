// The figures --figures prints: the time from the program's start to its
// first frame, and the CPU time (every thread) per frame of the game phase.
#pragma once

#include <cstdint>

namespace game {

class FRAME_FIGURES {
public:
  // Starts the clock; made first thing in main.
  FRAME_FIGURES();
  // After each drawn frame.
  void frame_drawn(bool game_phase);
  // One line on stdout.
  void print() const;

private:
  double start_seconds;
  double first_frame_seconds = -1.0;
  double game_start_cpu_seconds = -1.0;
  double last_cpu_seconds = 0.0;
  int32_t frames = 0;
  int32_t game_frames = 0;
};

} // namespace game
