// Moves a transform along a Bezier curve of any order: from its position
// when the bot starts, through the control points, to the end point.
#pragma once

#include <vector>

#include "bots/xc_bot_curve_move.hpp"

namespace VEX {

class XC_BOT_MOVE_BEZIER : public XC_BOT_CURVE_MOVE {
public:
  XC_BOT_MOVE_BEZIER(XS_TRANSFORM3 *transform,
                     const std::vector<XS_VECTOR3> &controls,
                     const XS_VECTOR3 &end_point, float duration, float speed,
                     float delay);

  // Also puts the start point in front of the points and the end point
  // behind them.
  void start() override;

  // The control points; the whole curve once the bot has started.
  std::vector<XS_VECTOR3> points;

private:
  XS_VECTOR3 curve_at(float at) const override;
};

XC_BOT_MOVE_BEZIER *create_bot_move_bezier(
    XS_TRANSFORM3 *transform, const std::vector<XS_VECTOR3> &controls,
    const XS_VECTOR3 &end_point, float duration, float speed, float delay);

} // namespace VEX
