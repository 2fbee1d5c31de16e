// Keeps a held transform at a fixed distance from an anchor, in whatever
// direction it has moved to. While settling, the distance is measured again
// each tick and nothing is held. The held position's z becomes 0. Runs for
// the total time, or for ever when that was 0; BM_FINISH is not answered.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "bots/xc_bot_timed.hpp"

namespace VEX {

class XC_BOT_DISTANCE_JOINT : public XC_BOT_TIMED {
public:
  XC_BOT_DISTANCE_JOINT(XS_TRANSFORM3 *held, XS_TRANSFORM3 *anchor,
                        float total_time, float settle_time);

  int32_t update() override;

  XS_TRANSFORM3 *held;
  XS_TRANSFORM3 *anchor;
  float settle_time;
  XS_VECTOR2 gap;
  XS_VECTOR2 offset;
  // The measured distance (x) and the gap's direction angle (y); only the
  // distance is used after settling.
  XS_VECTOR2 length_and_angle;
  float angle = 0.0f;

private:
  void measure();
};

XC_BOT_DISTANCE_JOINT *create_bot_distance_joint(XS_TRANSFORM3 *held,
                                                 XS_TRANSFORM3 *anchor,
                                                 float total_time,
                                                 float settle_time);

} // namespace VEX
