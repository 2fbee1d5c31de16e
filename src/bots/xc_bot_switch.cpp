/*
 * Moves a pointed-to transform toward one of two stored states, blending from whatever body it had
 * when switch_to was called. switch_to records that start and the goal and raises update_group to
 * 1. update then advances elapsed and blends until the switch length is reached, when it drops
 * update_group back to 0.
 */
#include "bots/xc_bot_switch.hpp"

#include "PRIMITIVES/curves.hpp"

namespace VEX {

XC_BOT_SWITCH::XC_BOT_SWITCH(XS_TRANSFORM3 *transform, float duration,
                             const XS_TRANSFORM3 &state_a,
                             const XS_TRANSFORM3 &state_b, float pause)
    : XC_BOT("bot_switch", ANSWERS_FINISH_EVENT), transform(transform),
      state_a(state_a), state_b(state_b), duration(duration),
      switch_length(duration), pause(pause), pause_left(pause) {
  update_group = 0;
}

void XC_BOT_SWITCH::switch_to(uint8_t to_b) {
  goal_is_b = to_b != 0;
  from.copy_body_from(*transform);
  // A reversal mid-switch reuses the time already spent as its length: after 0.3 s of a 1 s
  // switch, the way back takes 0.3 s.
  switch_length = switching() ? elapsed : duration;
  elapsed = 0.0f;
  pause_left = pause;
  update_group = 1;
}

void XC_BOT_SWITCH::toggle() {
  switch_to(!goal_is_b);
}

int32_t XC_BOT_SWITCH::update() {
  if (!switching())
    return 0;
  if (count_down(pause_left))
    return 0;
  elapsed += dt();
  float t = 1.0f;
  // Reaching the length blends with t exactly 1, so the goal is met precisely.
  if (elapsed >= switch_length)
    update_group = 0;
  else
    t = elapsed / switch_length;
  lerp(*transform, from, goal(), t);
  return 0;
}

XC_BOT_SWITCH *create_bot_switch(XS_TRANSFORM3 *transform, float duration,
                                 const XS_TRANSFORM3 &state_a,
                                 const XS_TRANSFORM3 &state_b, float pause) {
  return new XC_BOT_SWITCH(transform, duration, state_a, state_b, pause);
}

} // namespace VEX
