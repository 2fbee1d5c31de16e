#include "bots/xc_bot_color.hpp"

namespace VEX {

XC_BOT_COLOR::XC_BOT_COLOR(XS_VERTEX_ARRAY *vertices, float duration,
                           uint32_t target, float delay)
    : XC_BOT_COLOR_TWEEN(target, duration, delay), vertices(vertices) {
  if (delay <= 0.0f)
    start();
}

XC_BOT_COLOR *create_bot_color(XS_VERTEX_ARRAY *vertices, float duration,
                               uint32_t target, float delay) {
  return new XC_BOT_COLOR(vertices, duration, target, delay);
}

} // namespace VEX
