// Grows a transform's scale from one value to another and lets it wobble
// about the second on a damped sine; optionally again and again.
//
// The growth reaches the target at 1 / frequency of the run, so a frequency
// of 1 or more grows within the run; from >= to wobbles from the start. The
// scale's z is 0 throughout.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_BLOB : public XC_BOT {
public:
  // Sets the scale to (from, from, 0) at once.
  XC_BOT_BLOB(XS_TRANSFORM3 *transform, float duration, float amplitude,
              float frequency, float damping, float from, float to, float pause,
              uint8_t loop);

  int32_t update() override;
  // Nothing when looping; otherwise elapsed = duration, the scale (to, to, 0)
  // and the record fired.
  void finish() override;

  float duration;
  float frequency;
  float amplitude;
  float damping;
  float from;
  float to;
  float pause;
  uint8_t loop;
  uint8_t reached = 0;
  XS_TRANSFORM3 *transform;
  float elapsed = 0.0f;
  float pause_left;

private:
  void set_scale(float v) { transform->set_scale(v, v, 0.0f); }
};

XC_BOT_BLOB *create_bot_blob(XS_TRANSFORM3 *transform, float duration,
                             float amplitude, float frequency, float damping,
                             float from, float to, float pause, uint8_t loop);

} // namespace VEX
