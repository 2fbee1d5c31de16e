/*
 * Builds the colour-variable tween; a delay of zero or less reads the start colour from the
 * variable now, a positive one waits until the delay runs out.
 */
#include "bots/xc_bot_color_xs.hpp"

namespace VEX {

XC_BOT_COLOR_XS::XC_BOT_COLOR_XS(XS_COLOR *color, float duration,
                                 uint32_t target, float delay)
    : XC_BOT_COLOR_TWEEN(target, duration, delay), color(color) {
  if (delay <= 0.0f)
    start();
}

XC_BOT_COLOR_XS *create_bot_color_xs(XS_COLOR *color, float duration,
                                     uint32_t target, float delay) {
  return new XC_BOT_COLOR_XS(color, duration, target, delay);
}

} // namespace VEX
