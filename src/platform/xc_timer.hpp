// The frame timer: milliseconds between two ticks, published as seconds.
//
// The engine's frame timer writes every delta to xcFRAME_DELTA through its
// output pointer; the update gate keeps a second timer without output. The
// difference of two clock readings is taken in unsigned 32-bit arithmetic, so
// a wrap of the millisecond counter still gives the small true difference.
#pragma once

#include <cstdint>

namespace VEX {

class XC_TIMER {
public:
  // When set, receives every delta.
  float *output = nullptr;
  uint32_t start_ms;
  uint32_t current_ms;
  uint32_t last_ms;
  // Sum of all deltas, seconds.
  float total = 0.0f;
  // The latest delta, seconds.
  float delta = 0.0f;
  // Upper bound of a delta in seconds; 0 means none.
  float cap = 0.0f;

  XC_TIMER();

  // Seconds since the previous tick (or since construction), capped.
  float tick();
};

} // namespace VEX
