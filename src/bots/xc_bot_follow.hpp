// Draws a follower transform toward a leader: each tick closes the share
// speed x dt of the gap, so the follower approaches ever more slowly. Runs
// for the total time, or for ever when that was 0; with stop-when-close it
// ends on the tick after the gap was found shorter than 1.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot_timed.hpp"

namespace VEX {

class XC_BOT_FOLLOW : public XC_BOT_TIMED {
public:
  XC_BOT_FOLLOW(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader, float speed,
                float total_time, uint8_t stop_when_close, float delay);

  int32_t update() override;

  XS_TRANSFORM3 *follower;
  XS_TRANSFORM3 *leader;
  float speed;
  float delay;
  uint8_t stop_when_close;
  XS_VECTOR3 step;
};

XC_BOT_FOLLOW *create_bot_follow(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader,
                                 float speed, float total_time,
                                 uint8_t stop_when_close, float delay);

} // namespace VEX
