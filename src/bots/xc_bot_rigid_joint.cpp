/*
 * Keeps one transform at a fixed offset from another. The offset is measured at construction and
 * again on each settling tick. After settling, each tick sets the held position to the anchor's
 * plus the offset and takes the frame time off total_time, until time_used_up ends the bot.
 */
#include "bots/xc_bot_rigid_joint.hpp"

namespace VEX {

XC_BOT_RIGID_JOINT::XC_BOT_RIGID_JOINT(XS_TRANSFORM3 *held,
                                       XS_TRANSFORM3 *anchor, float total_time,
                                       float settle_time)
    : XC_BOT_TIMED("bot_rigid_joint", ANSWERS_ALL, total_time), held(held),
      anchor(anchor), settle_time(settle_time),
      offset(held->position - anchor->position) {}

int32_t XC_BOT_RIGID_JOINT::update() {
  if (count_down(settle_time)) {
    // Measured again while settling, so moves made meanwhile by either transform end up in the
    // offset.
    offset = held->position - anchor->position;
    return 0;
  }
  if (time_used_up()) {
    finish();
    return BR_FINISHED;
  }
  // The held position is set, not added to, so any other move of the held transform is overwritten
  // each tick.
  held->position = anchor->position + offset;
  total_time -= dt();
  return 0;
}

XC_BOT_RIGID_JOINT *create_bot_rigid_joint(XS_TRANSFORM3 *held,
                                           XS_TRANSFORM3 *anchor,
                                           float total_time,
                                           float settle_time) {
  return new XC_BOT_RIGID_JOINT(held, anchor, total_time, settle_time);
}

} // namespace VEX
