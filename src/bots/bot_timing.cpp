/*
 * Resolves a bot's duration and speed, deriving whichever one is zero from the length of the
 * change.
 */
#include "bots/bot_timing.hpp"

namespace VEX {

XS_TIMING timing_pair(float duration, float speed, float length,
                      float default_speed) {
  if (duration != 0.0f && speed != 0.0f)
    return {duration, speed, TIMING_GIVEN};
  if (duration != 0.0f)
    return {duration, length / duration, TIMING_SPEED_DERIVED};
  // For example, duration 0, speed 2 and length 10 give duration 5.
  if (speed != 0.0f)
    return {length / speed, speed, TIMING_DURATION_DERIVED};
  return {1.0f, default_speed, TIMING_DEFAULT};
}

} // namespace VEX
