// Turns a transform toward given angles (radians). The difference is
// measured at construction, so turns made during the delay are not
// accounted for.
#pragma once

#include "bots/xc_bot_rotate.hpp"

namespace VEX {

class XC_BOT_ROTATE_TO : public XC_BOT_ROTATE {
public:
  XC_BOT_ROTATE_TO(XS_TRANSFORM3 *transform, float duration, float speed,
                   float rx, float ry, float rz, float delay);
};

XC_BOT_ROTATE_TO *create_bot_rotate_to(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float rx, float ry,
                                       float rz, float delay);

} // namespace VEX
