// The sleep the update gate idles with, replaceable so that a test can run
// the main loop on a fake clock and record what it would have slept.
#pragma once

#include <cstdint>

namespace VEX {

using XF_SLEEP = void (*)(uint32_t milliseconds);

// Sleeps through the sleep in force (sleep_ms unless replaced).
void loop_sleep_ms(uint32_t milliseconds);

// Installs a sleep (null restores sleep_ms) and answers the one it replaces.
XF_SLEEP set_loop_sleep(XF_SLEEP sleep);

} // namespace VEX
