// Keeps a held transform at a fixed offset from an anchor, so that it moves
// with it. While settling, the offset is measured again each tick and
// nothing is held. Runs for the total time, or for ever when that was 0.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot_timed.hpp"

namespace VEX {

class XC_BOT_RIGID_JOINT : public XC_BOT_TIMED {
public:
  XC_BOT_RIGID_JOINT(XS_TRANSFORM3 *held, XS_TRANSFORM3 *anchor,
                     float total_time, float settle_time);

  int32_t update() override;

  XS_TRANSFORM3 *held;
  XS_TRANSFORM3 *anchor;
  float settle_time;
  XS_VECTOR3 offset;
};

XC_BOT_RIGID_JOINT *create_bot_rigid_joint(XS_TRANSFORM3 *held,
                                           XS_TRANSFORM3 *anchor,
                                           float total_time, float settle_time);

} // namespace VEX
