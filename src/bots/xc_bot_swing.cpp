/*
 * Swings a float in place by adding the change of amplitude times sin(time / time_scale) step by
 * step: cos(time / time_scale) times rate times frame time, where rate is amplitude / time_scale.
 * time starts at minus the delay and counts up. The tick that brings it to zero or above sets it
 * to phase and adds a one-off shift instead of a step.
 */
#include "bots/xc_bot_swing.hpp"

#include <cmath>

namespace VEX {

XC_BOT_SWING::XC_BOT_SWING(float *value, float amplitude, float phase,
                           float time_scale, float delay)
    : XC_BOT("bot_swing", ANSWERS_TICK), value(value), amplitude(amplitude),
      phase(phase), time_scale(time_scale), time(-delay),
      rate(time_scale != 0.0f ? amplitude / time_scale : 0.0f) {}

int32_t XC_BOT_SWING::update() {
  if (time < 0.0f) {
    time += dt();
    if (time < 0.0f)
      return 0;
    // Without a delay, time starts at 0, not below it, so this branch and the phase never run.
    time = phase;
    if (time_scale != 0.0f)
      *value += (phase / time_scale) * amplitude * 0.85;
    return 0;
  }
  time += dt();
  if (time_scale != 0.0f)
    *value += std::cos(time / time_scale) * rate * dt();
  return 0;
}

XC_BOT_SWING *create_bot_swing(float *value, float amplitude, float phase,
                               float time_scale, float delay) {
  return new XC_BOT_SWING(value, amplitude, phase, time_scale, delay);
}

} // namespace VEX
