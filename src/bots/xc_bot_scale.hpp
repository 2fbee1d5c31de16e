// Tweens a transform's scale to a target scale. The change is measured when
// the bot starts (when the delay runs out, at construction without one); the
// scale grows in shares of the frame time and is set exactly to the target
// when the bot ends.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_SCALE : public XC_BOT {
public:
  XC_BOT_SCALE(XS_TRANSFORM3 *transform, float duration, float speed, float sx,
               float sy, float sz, float delay);

  // Measures the change and settles the timing; with neither a duration nor
  // a speed the change takes one second at speed 1, not normalised.
  void start();
  int32_t update() override;
  // Remaining 0, the target scale set, the record fired. During the delay
  // the bot still waits it out and then runs on a zero change.
  void finish() override;

  XS_TRANSFORM3 *transform;
  XS_VECTOR3 direction;
  float remaining;
  float speed;
  XS_VECTOR3 target;
  float delay;
};

XC_BOT_SCALE *create_bot_scale(XS_TRANSFORM3 *transform, float duration,
                               float speed, float sx, float sy, float sz,
                               float delay);

} // namespace VEX
