// What the follow and joint bots share: they run for a total time, or for
// ever when the total time given was 0, and their finish operation does
// nothing for ever-running bots.
#pragma once

#include <cstdint>

#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_TIMED : public XC_BOT {
public:
  // Unless forever: total time 0 and the record fired.
  void finish() override;

  float total_time;
  uint8_t forever;

protected:
  XC_BOT_TIMED(const char *name, uint32_t answers, float total_time)
      : XC_BOT(name, answers), total_time(total_time),
        forever(total_time == 0.0f) {}

  bool time_used_up() const { return total_time <= 0.0f && !forever; }
};

} // namespace VEX
