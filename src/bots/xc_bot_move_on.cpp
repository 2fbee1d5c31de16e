/*
 * Moves a transform by an x and y offset. Each tick adds offset / duration times the frame time
 * until the remaining time falls below zero. The constructor settles duration and speed from the
 * offset's length with timing_pair. remaining keeps the given duration unless the duration was
 * derived or defaulted, in which case it takes the settled one.
 */
#include "bots/xc_bot_move_on.hpp"

#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_MOVE_ON::XC_BOT_MOVE_ON(XS_TRANSFORM3 *transform, float duration,
                               float speed, float dx, float dy, float, float)
    : XC_BOT(ANSWERS_FINISH_EVENT), transform(transform), offset(dx, dy, 0.0f),
      remaining(duration) {
  const float length = offset.length();
  const XS_TIMING timing = timing_pair(duration, speed, length, length);
  this->duration = timing.duration;
  this->speed = timing.speed;
  if (timing.kind == TIMING_DURATION_DERIVED || timing.kind == TIMING_DEFAULT)
    remaining = timing.duration;
}

int32_t XC_BOT_MOVE_ON::update() {
  // The time is taken off before the check. With a duration of 1 and frames of 0.25, four ticks
  // each move a quarter of the offset and the fifth ends the bot without moving.
  remaining -= dt();
  if (remaining < 0.0f) {
    fire_finish_event();
    return BR_FINISHED;
  }
  // A zero duration only comes with a zero offset: nothing to move.
  if (duration > 0.0f) {
    // The settled duration is divided by, not remaining, so every tick's share is the same for
    // equal frame times.
    transform->position.x += offset.x / duration * dt();
    transform->position.y += offset.y / duration * dt();
  }
  return 0;
}

XC_BOT_MOVE_ON *create_bot_move_on(XS_TRANSFORM3 *transform, float duration,
                                   float speed, float dx, float dy,
                                   float unused1, float unused2) {
  return new XC_BOT_MOVE_ON(transform, duration, speed, dx, dy, unused1,
                            unused2);
}

} // namespace VEX
