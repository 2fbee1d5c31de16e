/*
 * Each tick reads the millisecond clock, turns the difference into capped seconds, publishes it
 * and adds it to total.
 */
#include "platform/xc_timer.hpp"

#include "platform/time_ms.hpp"

namespace VEX {

XC_TIMER::XC_TIMER() {
  const uint32_t now = time_ms();
  start_ms = now;
  current_ms = now;
  last_ms = now;
}

float XC_TIMER::tick() {
  const uint32_t now = time_ms();
  current_ms = now;
  // Last 4294967290, now 6: the difference is 12, so delta is 0.012.
  const uint32_t difference = now - last_ms;
  delta = static_cast<float>(difference / 1000.0);
  last_ms = now;
  if (cap != 0.0f && delta > cap)
    delta = cap;
  if (output)
    *output = delta;
  total += delta;
  return delta;
}

} // namespace VEX
