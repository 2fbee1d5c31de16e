/*
 * Counts a delay down by the frame time. On the tick it reaches zero, it writes the value into the
 * target when there is one and fires the finish record, which the constructor set to the given
 * event.
 */
#include "bots/xc_bot_sleep.hpp"

namespace VEX {

XC_BOT_SLEEP::XC_BOT_SLEEP(int32_t *target, XS_CALLBACK *event, float delay,
                           int32_t value)
    : XC_BOT("bot_sleep", ANSWERS_ALL), target(target), value(value),
      delay(delay) {
  finish_event = event;
}

int32_t XC_BOT_SLEEP::update() {
  // The frame time is taken off before the check. A delay of 0.5 with frames of 0.25 goes to 0.25,
  // then 0, and ends on the second tick.
  delay -= dt();
  if (delay > 0.0f)
    return 0;
  finish();
  return BR_FINISHED;
}

void XC_BOT_SLEEP::finish() {
  delay = 0.0f;
  if (target)
    *target = value;
  fire_finish_event();
}

XC_BOT_SLEEP *create_bot_sleep(int32_t *target, XS_CALLBACK *event, float delay,
                               int32_t value) {
  return new XC_BOT_SLEEP(target, event, delay, value);
}

} // namespace VEX
