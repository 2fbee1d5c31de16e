// The engine's millisecond clock and its sleep.
//
// time_ms counts milliseconds on a monotonic clock in 32 bits, so it wraps
// after about 49.7 days; readers take differences in unsigned arithmetic. Tests
// replace the clock with set_clock to drive frame times exactly.
#pragma once

#include <cstdint>

namespace VEX {

using XF_CLOCK = uint32_t (*)();

// Milliseconds from the current clock source.
uint32_t time_ms();

// Installs a clock source (null restores the monotonic clock) and answers the
// one it replaces.
XF_CLOCK set_clock(XF_CLOCK source);

// time_ms, also stored into `into` (as the same 32 bits).
uint32_t time_ms_into(int32_t &into);

// Always 0 seconds.
double zero_seconds();

// Blocks the calling thread for at least the given number of milliseconds;
// an interrupted sleep goes on for the rest.
void sleep_ms(uint32_t milliseconds);

} // namespace VEX
