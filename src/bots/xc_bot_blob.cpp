/*
 * Runs the scale animation in phases. An optional pause comes first, then growth from from toward
 * to, then a damped wobble about to, until elapsed passes duration. After that the bot either
 * finishes and fires its record or, when looping, resets to from and pauses again.
 */
#include "bots/xc_bot_blob.hpp"

#include "PRIMITIVES/geometry.hpp"

namespace VEX {

XC_BOT_BLOB::XC_BOT_BLOB(XS_TRANSFORM3 *transform, float duration,
                         float amplitude, float frequency, float damping,
                         float from, float to, float pause, uint8_t loop)
    : XC_BOT("bot_blob", ANSWERS_ALL), duration(duration), frequency(frequency),
      amplitude(amplitude), damping(damping), from(from), to(to), pause(pause),
      loop(loop), transform(transform), pause_left(pause) {
  set_scale(from);
}

int32_t XC_BOT_BLOB::update() {
  if (count_down(pause_left))
    return 0;
  // A run of no length ends at once instead of dividing by its length.
  if (duration > 0.0f && !(elapsed > duration)) {
    const float t = elapsed / duration;
    float v;
    if (!reached) {
      // t times frequency is the share of the growth done, so frequency 2 reaches to at half the
      // run. For example, from 1 to 3 at t 0.25 gives 2.
      v = from + (to - from) * t * frequency;
      // reached stays set until the loop reset, so later ticks only wobble.
      if (v >= to)
        reached = 1;
    } else {
      v = to + damped_oscillation(t, frequency, amplitude, damping);
    }
    set_scale(v);
    // Advanced after the scale is set, so the first tick draws at t 0.
    elapsed += dt();
    return 0;
  }
  if (!loop) {
    finish();
    return BR_FINISHED;
  }
  // The loop resets all run state and never fires the record.
  reached = 0;
  elapsed = 0.0f;
  pause_left = pause;
  set_scale(from);
  return 0;
}

void XC_BOT_BLOB::finish() {
  if (loop)
    return;
  elapsed = duration;
  set_scale(to);
  fire_finish_event();
}

XC_BOT_BLOB *create_bot_blob(XS_TRANSFORM3 *transform, float duration,
                             float amplitude, float frequency, float damping,
                             float from, float to, float pause, uint8_t loop) {
  return new XC_BOT_BLOB(transform, duration, amplitude, frequency, damping,
                         from, to, pause, loop);
}

} // namespace VEX
