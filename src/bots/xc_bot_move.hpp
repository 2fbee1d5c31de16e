// A straight move of a transform's position to a point: windows sliding in
// and out, the switch-style check box's knob.
//
// The start is the position when the delay runs out (at construction for no
// delay). The first moving tick puts the transform on the start, the tick on
// which the elapsed time reaches the duration puts it exactly on the target,
// and the tick after that ends the bot, on the target once more.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_MOVE : public XC_BOT {
public:
  // A zero duration comes from the distance at construction and the speed,
  // or is 1 second without a speed; a non-zero duration drops the speed.
  XC_BOT_MOVE(XS_TRANSFORM3 *transform, float duration, float speed, float x,
              float y, float z, float delay);

  void start();
  int32_t update() override;
  // The transform jumps to the target and is forgotten; the record fires
  // with its own target object as argument. During the delay the bot still
  // waits the delay out before it ends.
  void finish() override;

  XS_TRANSFORM3 *transform;
  XS_VECTOR3 start_point;
  XS_VECTOR3 target;
  float delay;
  float elapsed = 0.0f;
  float duration;
  float inverse_duration;
};

XC_BOT_MOVE *create_bot_move(XS_TRANSFORM3 *transform, float duration,
                             float speed, float x, float y, float z,
                             float delay);

} // namespace VEX
