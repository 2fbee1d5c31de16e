// Moves a transform along a quadratic Bezier curve from its position when
// the bot starts, by a control point, to the end point. Unlike the other
// curve moves it stops before the curve's end and lands exactly on the end
// point; its finish record gets no argument.
#pragma once

#include "bots/xc_bot_curve_move.hpp"

namespace VEX {

class XC_BOT_MOVE_QUADBEZIER : public XC_BOT_CURVE_MOVE {
public:
  XC_BOT_MOVE_QUADBEZIER(XS_TRANSFORM3 *transform, const XS_VECTOR3 &control,
                         const XS_VECTOR3 &end_point, float duration,
                         float speed, float delay);

  int32_t update() override;
  // Remaining 0, the position exactly on the end point, the record fired.
  void finish() override;

  XS_VECTOR3 control;

private:
  XS_VECTOR3 curve_at(float at) const override;
};

XC_BOT_MOVE_QUADBEZIER *create_bot_move_quadbezier(XS_TRANSFORM3 *transform,
                                                   const XS_VECTOR3 &control,
                                                   const XS_VECTOR3 &end_point,
                                                   float duration, float speed,
                                                   float delay);

} // namespace VEX
