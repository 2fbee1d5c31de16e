/*
 * Builds the mesh colour tween; a delay of zero or less reads the start colour from the mesh now,
 * a positive one waits until the delay runs out.
 */
#include "bots/xc_bot_color.hpp"

namespace VEX {

XC_BOT_COLOR::XC_BOT_COLOR(XC_MESH *mesh, float duration, uint32_t target,
                           float delay)
    : XC_BOT_COLOR_TWEEN(target, duration, delay), mesh(mesh) {
  if (delay <= 0.0f)
    start();
}

XC_BOT_COLOR *create_bot_color(XC_MESH *mesh, float duration, uint32_t target,
                               float delay) {
  return new XC_BOT_COLOR(mesh, duration, target, delay);
}

} // namespace VEX
