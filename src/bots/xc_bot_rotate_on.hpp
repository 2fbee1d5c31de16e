// Turns a transform by given angles (radians).
#pragma once

#include "bots/xc_bot_rotate.hpp"

namespace VEX {

// Adds only a public constructor over the base's protected one. The change is the angles as given,
// with nothing measured from the transform.
class XC_BOT_ROTATE_ON : public XC_BOT_ROTATE {
public:
  XC_BOT_ROTATE_ON(XS_TRANSFORM3 *transform, float duration, float speed,
                   float rx, float ry, float rz, float delay);
};

XC_BOT_ROTATE_ON *create_bot_rotate_on(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float rx, float ry,
                                       float rz, float delay);

} // namespace VEX
