// What the two turning bots share ("bot_rotate"): a turn of a transform's
// rotation along a direction, timed by a duration and a speed.
//
// The turn is applied while time remains, so it overshoots the whole change
// by less than one frame's share; there is no snap at the end.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_ROTATE : public XC_BOT {
public:
  int32_t update() override;
  // Remaining 0; the record fires. The next tick ends the bot.
  void finish() override;

  XS_TRANSFORM3 *transform;
  // Turn per unit of speed per second; normalised unless both the duration
  // and the speed were given.
  XS_VECTOR3 direction;
  float remaining;
  float speed;
  float delay;

protected:
  XC_BOT_ROTATE(XS_TRANSFORM3 *transform, float duration, float speed,
                const XS_VECTOR3 &change, float delay);
};

} // namespace VEX
