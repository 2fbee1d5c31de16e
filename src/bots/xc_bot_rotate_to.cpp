/*
 * Turns a transform toward absolute angles. The change handed to the base is the target minus the
 * transform's rotation at construction. The transform is therefore read here and must not be null,
 * and the turn's size is fixed before any delay.
 */
#include "bots/xc_bot_rotate_to.hpp"

namespace VEX {

XC_BOT_ROTATE_TO::XC_BOT_ROTATE_TO(XS_TRANSFORM3 *transform, float duration,
                                   float speed, float rx, float ry, float rz,
                                   float delay)
    : XC_BOT_ROTATE(transform, duration, speed,
                    XS_VECTOR3(rx, ry, rz) - transform->rotation, delay) {}

XC_BOT_ROTATE_TO *create_bot_rotate_to(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float rx, float ry,
                                       float rz, float delay) {
  return new XC_BOT_ROTATE_TO(transform, duration, speed, rx, ry, rz, delay);
}

} // namespace VEX
