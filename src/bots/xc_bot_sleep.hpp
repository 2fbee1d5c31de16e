// Waits, then writes an int (when given a target) and fires its finish record:
// a window's opened or closed callback after its show or hide effect.
#pragma once

#include <cstdint>

#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_SLEEP : public XC_BOT {
public:
  XC_BOT_SLEEP(int32_t *target, XS_CALLBACK *event, float delay, int32_t value);

  // Ends on the first tick at which the summed frame times reach the delay
  // (a delay of 0 ends on the first tick), writing the value again.
  int32_t update() override;
  // Delay 0, the value written, the record fired.
  void finish() override;

  int32_t *target;
  int32_t value;
  float delay;
};

// target and event may be null.
XC_BOT_SLEEP *create_bot_sleep(int32_t *target, XS_CALLBACK *event, float delay,
                               int32_t value);

} // namespace VEX
