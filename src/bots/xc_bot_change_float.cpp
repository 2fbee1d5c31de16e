/*
 * After an optional delay, adds rate times the frame time to an outside float each tick until the
 * derived duration runs out, then fires the finish record.
 */
#include "bots/xc_bot_change_float.hpp"

#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_CHANGE_FLOAT::XC_BOT_CHANGE_FLOAT(float *value, float total_change,
                                         float duration, float rate,
                                         float delay)
    : XC_BOT("bot_blink_change_float", ANSWERS_ALL), value(value),
      total_change(total_change), delay(delay) {
  const XS_TIMING timing =
      timing_pair(duration, rate, total_change, total_change);
  this->rate = timing.speed;
  remaining = timing.duration;
}

int32_t XC_BOT_CHANGE_FLOAT::update() {
  if (count_down(delay))
    return 0;
  if (remaining > 0.0f) {
    *value += rate * dt();
    remaining -= dt();
    return 0;
  }
  finish();
  return BR_FINISHED;
}

void XC_BOT_CHANGE_FLOAT::finish() {
  remaining = 0.0f;
  fire_finish_event();
}

XC_BOT_CHANGE_FLOAT *create_bot_change_float(float *value, float total_change,
                                             float duration, float rate,
                                             float delay) {
  return new XC_BOT_CHANGE_FLOAT(value, total_change, duration, rate, delay);
}

} // namespace VEX
