// A relative move of a transform's position by an offset: the items of a
// page list sliding by one page.
//
// Incremental and without a final snap: the offset is added to wherever the
// transform is, in shares of the frame time, so the moves of several bots on
// one transform add up; the sum falls short of the offset by less than one
// frame's share. No delay: the move starts on the first tick.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_MOVE_ON : public XC_BOT {
public:
  // The last two floats have no effect (callers pass 0).
  XC_BOT_MOVE_ON(XS_TRANSFORM3 *transform, float duration, float speed,
                 float dx, float dy, float unused1, float unused2);

  // Ends, without moving, on the tick that takes the remaining time below 0.
  int32_t update() override;

  XS_TRANSFORM3 *transform;
  XS_VECTOR3 offset;
  float remaining;
  float speed;
  float duration;
};

XC_BOT_MOVE_ON *create_bot_move_on(XS_TRANSFORM3 *transform, float duration,
                                   float speed, float dx, float dy,
                                   float unused1, float unused2);

} // namespace VEX
