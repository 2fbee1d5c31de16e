/*
 * Moves a transform in a straight line to a fixed target. Construction settles the duration,
 * update sets the position by lerp from the start point, and finish snaps the transform to the
 * target and lets go of it.
 */
#include "bots/xc_bot_move.hpp"

#include "PRIMITIVES/curves.hpp"
#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_MOVE::XC_BOT_MOVE(XS_TRANSFORM3 *transform, float duration, float speed,
                         float x, float y, float z, float delay)
    : XC_BOT("bot_move", ANSWERS_ALL), transform(transform), target(x, y, z),
      delay(delay) {
  const float length = transform->position.distance_to(target);
  this->duration = timing_pair(duration, speed, length, 0.0f).duration;
  // For a zero duration this is infinite; update uses it only when the duration is non-zero.
  inverse_duration = 1.0f / this->duration;
  if (delay <= 0.0f)
    start();
}

void XC_BOT_MOVE::start() {
  start_point = transform->position;
}

int32_t XC_BOT_MOVE::update() {
  if (!transform)
    return count_down(delay) ? 0 : BR_FINISHED;
  if (count_down(delay, [this] { start(); }))
    return 0;
  // The test is strict, so elapsed == duration still writes fraction 1. For example, duration 1
  // with dt 0.5 writes 0, 0.5 and 1, and the next tick finishes.
  if (duration < elapsed) {
    finish();
    return BR_FINISHED;
  }
  // A move of no length (a zero speed-derived duration) lands at once,
  // rather than at the fraction 0 x infinity.
  const float fraction = duration == 0.0f ? 1.0f : elapsed * inverse_duration;
  transform->position = lerp(start_point, target, fraction);
  elapsed += dt();
  return 0;
}

void XC_BOT_MOVE::finish() {
  // With elapsed past the duration, any later update finishes at once.
  elapsed = duration + 1.0f;
  if (transform) {
    transform->position = target;
    transform = nullptr;
  }
  fire_finish_event(true);
}

XC_BOT_MOVE *create_bot_move(XS_TRANSFORM3 *transform, float duration,
                             float speed, float x, float y, float z,
                             float delay) {
  return new XC_BOT_MOVE(transform, duration, speed, x, y, z, delay);
}

} // namespace VEX
