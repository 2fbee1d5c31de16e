/*
 * Drives the curve moves. start() records the position and settles duration and speed from the
 * chord length. After the delay, update() adds the curve's progress over one tick's share of t.
 */
#include "bots/xc_bot_curve_move.hpp"

#include "bots/bot_timing.hpp"

namespace VEX {

XC_BOT_CURVE_MOVE::XC_BOT_CURVE_MOVE(const char *name, XS_TRANSFORM3 *transform,
                                     const XS_VECTOR3 &end_point,
                                     float duration, float speed, float delay)
    : XC_BOT(name, ANSWERS_ALL), transform(transform), end_point(end_point),
      duration(duration), speed(speed), delay(delay) {}

void XC_BOT_CURVE_MOVE::start() {
  start_point = transform->position;
  chord = end_point - start_point;
  const float length = chord.length();
  const XS_TIMING timing = timing_pair(duration, speed, length, length);
  duration = timing.duration;
  speed = timing.speed;
  remaining = duration;
}

int32_t XC_BOT_CURVE_MOVE::update() {
  if (count_down(delay, [this] { start(); }))
    return 0;
  // remaining > 0 implies duration > 0: advance() may divide by it.
  if (!(remaining > 0.0f)) {
    finish();
    return BR_FINISHED;
  }
  advance();
  remaining -= dt();
  return 0;
}

void XC_BOT_CURVE_MOVE::advance() {
  const float next = t + dt() / duration;
  // Only the difference between two curve points is added, so other moves of the transform are
  // kept. For example, t going from 0.5 to 0.6 adds curve_at(0.6) - curve_at(0.5).
  step = curve_at(next) - curve_at(t);
  transform->position += step;
  t = next;
}

void XC_BOT_CURVE_MOVE::finish() {
  remaining = 0.0f;
  fire_finish_event(true);
}

} // namespace VEX
