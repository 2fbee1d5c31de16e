/*
 * After the delay, moves a follower part of the way to its leader on every tick, until the timed
 * base reports the time used up.
 */
#include "bots/xc_bot_follow.hpp"

namespace VEX {

XC_BOT_FOLLOW::XC_BOT_FOLLOW(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader,
                             float speed, float total_time,
                             uint8_t stop_when_close, float delay)
    : XC_BOT_TIMED("bot_follow", ANSWERS_ALL, total_time), follower(follower),
      leader(leader), speed(speed), delay(delay),
      stop_when_close(stop_when_close) {}

int32_t XC_BOT_FOLLOW::update() {
  if (count_down(delay))
    return 0;
  if (time_used_up()) {
    finish();
    return BR_FINISHED;
  }
  const XS_VECTOR3 gap = leader->position - follower->position;
  // With speed 2 and dt 0.1, a gap of 10 closes by 2 this tick.
  step = gap * dt() * speed;
  follower->position += step;
  if (stop_when_close && gap.length() < 1.0f) {
    // Zeroing the time and forever hands the end to time_used_up; the step already taken this tick
    // is kept.
    total_time = 0.0f;
    forever = 0;
  }
  total_time -= dt();
  return 0;
}

XC_BOT_FOLLOW *create_bot_follow(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader,
                                 float speed, float total_time,
                                 uint8_t stop_when_close, float delay) {
  return new XC_BOT_FOLLOW(follower, leader, speed, total_time, stop_when_close,
                           delay);
}

} // namespace VEX
