// Swings a float on a sine for ever: the value moves like
// amplitude x sin(time / time scale), added step by step, one full swing
// every 2 pi x time scale seconds. After a delay the phase is applied once;
// without a delay it has no effect.
#pragma once

#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_SWING : public XC_BOT {
public:
  XC_BOT_SWING(float *value, float amplitude, float phase, float time_scale,
               float delay);

  // A time scale of 0 would swing infinitely fast: the value is left alone.
  int32_t update() override;

  float *value;
  float amplitude;
  float phase;
  // Seconds per radian.
  float time_scale;
  // Negative while the delay runs.
  float time;
  float rate;
};

XC_BOT_SWING *create_bot_swing(float *value, float amplitude, float phase,
                               float time_scale, float delay);

} // namespace VEX
