/*
 * Keeps the sleep in force in one file-level function pointer that starts as sleep_ms, which
 * set_loop_sleep swaps.
 */
#include "SERVICE/loop_sleep.hpp"

#include "platform/time_ms.hpp"

namespace VEX {
namespace {

XF_SLEEP g_sleep = sleep_ms;

} // namespace

void loop_sleep_ms(uint32_t milliseconds) {
  g_sleep(milliseconds);
}

XF_SLEEP set_loop_sleep(XF_SLEEP sleep) {
  const XF_SLEEP previous = g_sleep;
  g_sleep = sleep ? sleep : sleep_ms;
  return previous;
}

} // namespace VEX
