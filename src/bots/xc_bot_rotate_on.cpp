/*
 * Turns a transform by the given angles themselves. The constructor passes rx, ry and rz unchanged
 * as the change, so the rotation moves relative to whatever it is on each tick, not toward fixed
 * angles.
 */
#include "bots/xc_bot_rotate_on.hpp"

namespace VEX {

XC_BOT_ROTATE_ON::XC_BOT_ROTATE_ON(XS_TRANSFORM3 *transform, float duration,
                                   float speed, float rx, float ry, float rz,
                                   float delay)
    : XC_BOT_ROTATE(transform, duration, speed, XS_VECTOR3(rx, ry, rz), delay) {
}

XC_BOT_ROTATE_ON *create_bot_rotate_on(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float rx, float ry,
                                       float rz, float delay) {
  return new XC_BOT_ROTATE_ON(transform, duration, speed, rx, ry, rz, delay);
}

} // namespace VEX
