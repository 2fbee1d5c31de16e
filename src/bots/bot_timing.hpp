// The timing pair of the bots that take both a duration and a speed: a zero
// duration comes from the length of the change and the speed, a zero speed
// from the length and the duration, and when both are zero the change lasts
// one second. Comparisons with zero are exact.
#pragma once

namespace VEX {

enum XE_TIMING {
  TIMING_GIVEN,            // both non-zero: neither changes
  TIMING_SPEED_DERIVED,    // speed = length / duration
  TIMING_DURATION_DERIVED, // duration = length / speed
  TIMING_DEFAULT,          // duration 1, speed = the default given
};

struct XS_TIMING {
  float duration;
  float speed;
  XE_TIMING kind;
};

XS_TIMING timing_pair(float duration, float speed, float length,
                      float default_speed);

} // namespace VEX
