// Adds a rate to a float for a time. Without a clamp: the value changes by
// rate x (sum of the frame times of the ticks that changed it), passing the
// total change by less than one frame's share.
#pragma once

#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_CHANGE_FLOAT : public XC_BOT {
public:
  // A zero duration comes from the total change and the rate, a zero rate
  // from the total change and the duration; with neither the total change
  // takes one second. When both are given the total change is not used.
  XC_BOT_CHANGE_FLOAT(float *value, float total_change, float duration,
                      float rate, float delay);

  int32_t update() override;
  // Remaining 0; the record fires.
  void finish() override;

  float *value;
  float rate;
  float remaining;
  float total_change;
  float delay;
};

XC_BOT_CHANGE_FLOAT *create_bot_change_float(float *value, float total_change,
                                             float duration, float rate,
                                             float delay);

} // namespace VEX
