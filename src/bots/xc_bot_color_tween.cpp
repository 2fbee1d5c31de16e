/*
 * Runs the shared colour tween. start() records the current colour and a signed change for each
 * channel. update() waits out the delay, then writes the start plus the elapsed share of each
 * change on every tick. finish() writes the exact target.
 */
#include "bots/xc_bot_color_tween.hpp"

namespace VEX {
namespace {

// start + elapsed x change / duration in floating point, truncated toward
// zero to 16 bits; the low byte is the channel.
uint8_t channel_at(uint8_t start, int32_t change, float elapsed,
                   float duration) {
  const float v = float(start) + (elapsed * float(change)) / duration;
  // The float is cut toward zero, then to its low byte. For example, start 10, change 240, elapsed
  // 0.25 and duration 1 give 10 + 60 = 70.
  return uint8_t(int16_t(int32_t(v)));
}

} // namespace

XC_BOT_COLOR_TWEEN::XC_BOT_COLOR_TWEEN(uint32_t target, float duration,
                                       float delay)
    : XC_BOT("bot_color", ANSWERS_ALL), target(target), duration(duration),
      remaining(duration), delay(delay) {}

void XC_BOT_COLOR_TWEEN::start() {
  start_color.set(read_color());
  // The changes are signed 32-bit values, so a channel falling from 255 to 0 gives -255 and does
  // not wrap.
  alpha_change = int32_t(target.a) - start_color.a;
  red_change = int32_t(target.r) - start_color.r;
  green_change = int32_t(target.g) - start_color.g;
  blue_change = int32_t(target.b) - start_color.b;
}

int32_t XC_BOT_COLOR_TWEEN::update() {
  if (count_down(delay, [this] { start(); }))
    return 0;
  // remaining > 0 implies duration > 0: the division below is safe.
  if (!(remaining > 0.0f) || !(duration > 0.0f)) {
    finish();
    return BR_FINISHED;
  }
  const XS_COLOR c(channel_at(start_color.a, alpha_change, elapsed, duration),
                   channel_at(start_color.r, red_change, elapsed, duration),
                   channel_at(start_color.g, green_change, elapsed, duration),
                   channel_at(start_color.b, blue_change, elapsed, duration));
  write_color(c.get());
  elapsed += dt();
  remaining -= dt();
  return 0;
}

void XC_BOT_COLOR_TWEEN::finish() {
  remaining = 0.0f;
  write_color(target.get());
  fire_finish_event();
}

} // namespace VEX
