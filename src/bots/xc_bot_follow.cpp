#include "bots/xc_bot_follow.hpp"

namespace VEX {

XC_BOT_FOLLOW::XC_BOT_FOLLOW(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader,
                             float speed, float total_time,
                             uint8_t stop_when_close, float delay)
    : XC_BOT("bot_follow", ANSWERS_ALL), follower(follower), leader(leader),
      speed(speed), delay(delay), total_time(total_time),
      forever(total_time == 0.0f), stop_when_close(stop_when_close) {}

int32_t XC_BOT_FOLLOW::update() {
  if (count_down(delay))
    return 0;
  if (!forever && total_time <= 0.0f) {
    finish();
    return BR_FINISHED;
  }
  const XS_VECTOR3 gap = leader->position - follower->position;
  step = gap * dt() * speed;
  follower->position += step;
  if (stop_when_close && gap.length() < 1.0f) {
    total_time = 0.0f;
    forever = 0;
  }
  total_time -= dt();
  return 0;
}

void XC_BOT_FOLLOW::finish() {
  if (forever)
    return;
  total_time = 0.0f;
  fire_finish_event();
}

XC_BOT_FOLLOW *create_bot_follow(XS_TRANSFORM3 *follower, XS_TRANSFORM3 *leader,
                                 float speed, float total_time,
                                 uint8_t stop_when_close, float delay) {
  return new XC_BOT_FOLLOW(follower, leader, speed, total_time, stop_when_close,
                           delay);
}

} // namespace VEX
