/*
 * Moves a transform along a quadratic Bezier from start_point by control to end_point, replacing
 * the base's update and finish. After the delay, update takes each frame time off remaining and
 * calls advance while time is left. On the tick that brings remaining to zero or below it skips
 * advance and calls finish. finish puts the position exactly on end_point and fires the finish
 * record.
 */
#include "bots/xc_bot_move_quadbezier.hpp"

#include "PRIMITIVES/curves.hpp"

namespace VEX {

XC_BOT_MOVE_QUADBEZIER::XC_BOT_MOVE_QUADBEZIER(XS_TRANSFORM3 *transform,
                                               const XS_VECTOR3 &control,
                                               const XS_VECTOR3 &end_point,
                                               float duration, float speed,
                                               float delay)
    : XC_BOT_CURVE_MOVE("bot_move_quadbezier", transform, end_point, duration,
                        speed, delay),
      control(control) {
  // Without a delay start runs now; with one, update hands start to count_down.
  if (delay <= 0.0f)
    start();
}

int32_t XC_BOT_MOVE_QUADBEZIER::update() {
  // Ticks spent waiting return here, so the timing below only runs after the delay.
  if (count_down(delay, [this] { start(); }))
    return 0;
  if (remaining > 0.0f) {
    remaining -= dt();
    // Checked again after the subtraction: with 0.1 left and a frame of 0.25, remaining goes to
    // -0.15 and the tick skips advance and finishes.
    if (remaining > 0.0f) {
      advance();
      return 0;
    }
  }
  // Every way out runs finish, so the transform lands on end_point even when the last advance
  // stopped short of it.
  finish();
  return BR_FINISHED;
}

void XC_BOT_MOVE_QUADBEZIER::finish() {
  // With remaining at 0, any later tick goes straight back to finish.
  remaining = 0.0f;
  transform->position = end_point;
  fire_finish_event();
}

XS_VECTOR3 XC_BOT_MOVE_QUADBEZIER::curve_at(float at) const {
  return quadratic_bezier(start_point, control, end_point, at);
}

XC_BOT_MOVE_QUADBEZIER *create_bot_move_quadbezier(XS_TRANSFORM3 *transform,
                                                   const XS_VECTOR3 &control,
                                                   const XS_VECTOR3 &end_point,
                                                   float duration, float speed,
                                                   float delay) {
  return new XC_BOT_MOVE_QUADBEZIER(transform, control, end_point, duration,
                                    speed, delay);
}

} // namespace VEX
