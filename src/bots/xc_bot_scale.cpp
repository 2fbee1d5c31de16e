/*
 * Tweens a transform's scale toward a target. start measures the change from the current scale and
 * settles remaining and speed with timing_pair. After the delay, update adds direction times frame
 * time times speed while remaining is above zero. finish then sets the scale exactly on the
 * target.
 */
#include "bots/xc_bot_scale.hpp"

#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_SCALE::XC_BOT_SCALE(XS_TRANSFORM3 *transform, float duration,
                           float speed, float sx, float sy, float sz,
                           float delay)
    : XC_BOT("bot_scale", ANSWERS_ALL), transform(transform),
      remaining(duration), speed(speed), target(sx, sy, sz), delay(delay) {
  if (delay <= 0.0f)
    start();
}

void XC_BOT_SCALE::start() {
  // remaining and speed still hold the constructor's arguments here and start overwrites them, so
  // start must run only once.
  direction = target - transform->scale;
  const XS_TIMING timing =
      timing_pair(remaining, speed, direction.length(), 1.0f);
  remaining = timing.duration;
  speed = timing.speed;
  // Only a derived speed or duration makes the direction unit length. A given pair or the default
  // keeps the raw change, so speed then scales the whole change per second.
  if (timing.kind == TIMING_SPEED_DERIVED ||
      timing.kind == TIMING_DURATION_DERIVED)
    direction.normalize();
}

int32_t XC_BOT_SCALE::update() {
  if (count_down(delay, [this] { start(); }))
    return 0;
  // The tick after the last step comes here, and finish replaces any overshoot with the exact
  // target.
  if (remaining <= 0.0f) {
    finish();
    return BR_FINISHED;
  }
  transform->scale += direction * (dt() * speed);
  remaining -= dt();
  return 0;
}

void XC_BOT_SCALE::finish() {
  remaining = 0.0f;
  transform->scale = target;
  fire_finish_event();
}

XC_BOT_SCALE *create_bot_scale(XS_TRANSFORM3 *transform, float duration,
                               float speed, float sx, float sy, float sz,
                               float delay) {
  return new XC_BOT_SCALE(transform, duration, speed, sx, sy, sz, delay);
}

} // namespace VEX
