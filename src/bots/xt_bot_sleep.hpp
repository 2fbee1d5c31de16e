// Waits, then copies a stored value into a target: a page list sets its
// current page (T = int) and puts an item's whole transform in place
// (T = XS_TRANSFORM3, flags and parent included) when a page turn ends.
#pragma once

#include "bots/xc_bot.hpp"

namespace VEX {

template <typename T> class XT_BOT_SLEEP : public XC_BOT {
public:
  // target may be null.
  XT_BOT_SLEEP(T *target, float delay, const T &value)
      : XC_BOT("bot_sleep_template", ANSWERS_FINISH_EVENT), target(target),
        value(value), delay(delay) {}

  int32_t update() override {
    delay -= dt();
    if (delay > 0.0f)
      return 0;
    if (target)
      *target = value;
    fire_finish_event();
    return BR_FINISHED;
  }

  T *target;
  T value;
  float delay;
};

} // namespace VEX
