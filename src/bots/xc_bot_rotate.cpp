/*
 * Turns a transform's rotation by adding direction times frame time times speed on each tick after
 * the delay, while remaining is above zero. The constructor settles remaining and speed from the
 * change's length through timing_pair.
 */
#include "bots/xc_bot_rotate.hpp"

#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_ROTATE::XC_BOT_ROTATE(XS_TRANSFORM3 *transform, float duration,
                             float speed, const XS_VECTOR3 &change, float delay)
    : XC_BOT("bot_rotate", ANSWERS_ALL), transform(transform),
      direction(change), delay(delay) {
  const float length = change.length();
  const XS_TIMING timing = timing_pair(duration, speed, length, length);
  remaining = timing.duration;
  this->speed = timing.speed;
  // Unless both the duration and the speed were given, the direction is made unit length, so the
  // settled speed alone sets the turn rate.
  if (timing.kind != TIMING_GIVEN)
    direction.normalize();
}

int32_t XC_BOT_ROTATE::update() {
  if (count_down(delay))
    return 0;
  // finish zeroes remaining, so a finish from outside also ends the bot on its next tick.
  if (remaining <= 0.0f) {
    finish();
    return BR_FINISHED;
  }
  transform->rotation += direction * dt() * speed;
  remaining -= dt();
  return 0;
}

void XC_BOT_ROTATE::finish() {
  remaining = 0.0f;
  fire_finish_event();
}

} // namespace VEX
