// Moves a transform along a cubic Bezier curve from its position when the
// bot starts, by two control points, to the end point.
#pragma once

#include "bots/xc_bot_curve_move.hpp"

namespace VEX {

class XC_BOT_MOVE_CUBEBEZIER : public XC_BOT_CURVE_MOVE {
public:
  XC_BOT_MOVE_CUBEBEZIER(XS_TRANSFORM3 *transform, const XS_VECTOR3 &control1,
                         const XS_VECTOR3 &control2,
                         const XS_VECTOR3 &end_point, float duration,
                         float speed, float delay);

  XS_VECTOR3 control1;
  XS_VECTOR3 control2;

private:
  XS_VECTOR3 curve_at(float at) const override;
};

XC_BOT_MOVE_CUBEBEZIER *create_bot_move_cubebezier(XS_TRANSFORM3 *transform,
                                                   const XS_VECTOR3 &control1,
                                                   const XS_VECTOR3 &control2,
                                                   const XS_VECTOR3 &end_point,
                                                   float duration, float speed,
                                                   float delay);

} // namespace VEX
