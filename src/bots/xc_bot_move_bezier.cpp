/*
 * Moves a transform along a Bezier curve of any order, built from a list of points. The
 * constructor copies the given control points. start then adds the start point in front and the
 * end point behind them, so curve_at evaluates the whole curve.
 */
#include "bots/xc_bot_move_bezier.hpp"

#include "PRIMITIVES/curves.hpp"

namespace VEX {

XC_BOT_MOVE_BEZIER::XC_BOT_MOVE_BEZIER(XS_TRANSFORM3 *transform,
                                       const std::vector<XS_VECTOR3> &controls,
                                       const XS_VECTOR3 &end_point,
                                       float duration, float speed, float delay)
    : XC_BOT_CURVE_MOVE("bot_move_bezier", transform, end_point, duration,
                        speed, delay),
      points(controls) {
  // Only without a delay does start run here. It must run just once, since each call adds another
  // start point and end point to the list.
  if (delay <= 0.0f)
    start();
}

void XC_BOT_MOVE_BEZIER::start() {
  // The base start runs before the insert, so the start point put in front is the one the base
  // start leaves.
  XC_BOT_CURVE_MOVE::start();
  points.insert(points.begin(), start_point);
  points.push_back(end_point);
}

XS_VECTOR3 XC_BOT_MOVE_BEZIER::curve_at(float at) const {
  return bezier(points, at);
}

XC_BOT_MOVE_BEZIER *create_bot_move_bezier(
    XS_TRANSFORM3 *transform, const std::vector<XS_VECTOR3> &controls,
    const XS_VECTOR3 &end_point, float duration, float speed, float delay) {
  return new XC_BOT_MOVE_BEZIER(transform, controls, end_point, duration, speed,
                                delay);
}

} // namespace VEX
