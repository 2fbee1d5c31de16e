/*
 * Holds a transform at a fixed distance from an anchor. Construction and each settling tick
 * measure the gap. After settling, each tick puts the held transform back at that distance, in the
 * direction it now lies from the anchor, until the total time runs out.
 */
#include "bots/xc_bot_distance_joint.hpp"

#include <cmath>

namespace VEX {

XC_BOT_DISTANCE_JOINT::XC_BOT_DISTANCE_JOINT(XS_TRANSFORM3 *held,
                                             XS_TRANSFORM3 *anchor,
                                             float total_time,
                                             float settle_time)
    : XC_BOT_TIMED("bot_distance_joint", ANSWERS_FINISH_EVENT, total_time),
      held(held), anchor(anchor), settle_time(settle_time) {
  measure();
}

void XC_BOT_DISTANCE_JOINT::measure() {
  gap = held->get_position() - anchor->get_position();
  length_and_angle.set(gap.length(), gap.angle());
}

int32_t XC_BOT_DISTANCE_JOINT::update() {
  if (count_down(settle_time)) {
    measure();
    return 0;
  }
  if (time_used_up()) {
    finish();
    return BR_FINISHED;
  }
  // The direction is read fresh every tick, so the held transform may swing round the anchor and
  // only its distance is restored. For example, a distance of 5 at angle 0 puts it at anchor x +
  // 5.
  angle = (held->get_position() - anchor->get_position()).angle();
  const float length = length_and_angle.x;
  offset.set(std::cos(angle) * length, std::sin(angle) * length);
  held->set_position(anchor->position.x + offset.x,
                     anchor->position.y + offset.y, 0.0f);
  total_time -= dt();
  return 0;
}

XC_BOT_DISTANCE_JOINT *create_bot_distance_joint(XS_TRANSFORM3 *held,
                                                 XS_TRANSFORM3 *anchor,
                                                 float total_time,
                                                 float settle_time) {
  return new XC_BOT_DISTANCE_JOINT(held, anchor, total_time, settle_time);
}

} // namespace VEX
