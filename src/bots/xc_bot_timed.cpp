/*
 * Ends a timed bot once; ever-running bots ignore finish entirely.
 */
#include "bots/xc_bot_timed.hpp"

namespace VEX {

void XC_BOT_TIMED::finish() {
  if (forever)
    return;
  total_time = 0.0f;
  fire_finish_event();
}

} // namespace VEX
