/*
 * Moves a transform along a cubic Bezier curve, kept as two control points beside the base's
 * start_point and end_point. curve_at evaluates the cubic for a curve parameter. start is the
 * base's own. Without a delay, start runs in the constructor, so the curve begins at the
 * transform's position at that moment.
 */
#include "bots/xc_bot_move_cubebezier.hpp"

#include "PRIMITIVES/curves.hpp"

namespace VEX {

XC_BOT_MOVE_CUBEBEZIER::XC_BOT_MOVE_CUBEBEZIER(XS_TRANSFORM3 *transform,
                                               const XS_VECTOR3 &control1,
                                               const XS_VECTOR3 &control2,
                                               const XS_VECTOR3 &end_point,
                                               float duration, float speed,
                                               float delay)
    : XC_BOT_CURVE_MOVE("bot_move_cubebezier", transform, end_point, duration,
                        speed, delay),
      control1(control1), control2(control2) {
  // With a zero or negative delay the move starts at construction. Otherwise start is left to the
  // end of the delay.
  if (delay <= 0.0f)
    start();
}

XS_VECTOR3 XC_BOT_MOVE_CUBEBEZIER::curve_at(float at) const {
  // Unlike the any-order move, no point list is built. start_point and end_point are read on every
  // evaluation, so whatever start last set for start_point is used.
  return cubic_bezier(start_point, control1, control2, end_point, at);
}

XC_BOT_MOVE_CUBEBEZIER *create_bot_move_cubebezier(XS_TRANSFORM3 *transform,
                                                   const XS_VECTOR3 &control1,
                                                   const XS_VECTOR3 &control2,
                                                   const XS_VECTOR3 &end_point,
                                                   float duration, float speed,
                                                   float delay) {
  return new XC_BOT_MOVE_CUBEBEZIER(transform, control1, control2, end_point,
                                    duration, speed, delay);
}

} // namespace VEX
