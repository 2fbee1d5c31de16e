// The play-and-pause cycle of one sound name: it sounds (looping) for play
// seconds, is silent for pause seconds and starts again, until stopped.
// Times are on the sound manager's own clock.
#pragma once

#include <cstdint>

namespace VEX {

struct XS_SOUND_CYCLE {
  float play_seconds = 0.0f;
  float pause_seconds = 0.0f;
  // The clock when the current phase began; 0: not begun yet (the next
  // update begins it).
  float phase_start = 0.0f;
  // In the silent phase.
  uint8_t pausing = 0;
  uint8_t active = 0;
};

} // namespace VEX
