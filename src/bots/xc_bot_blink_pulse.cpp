/*
 * Implements the pulse blink. step jumps the mesh's alpha to a random value in the alpha range
 * whenever the hold time drawn for the previous value runs out, and counts each jump in
 * changes_done. Between jumps it only counts total_time and the hold time down by the frame time.
 */
#include "bots/xc_bot_blink_pulse.hpp"

namespace VEX {

XC_BOT_BLINK_PULSE::XC_BOT_BLINK_PULSE(XC_MESH *mesh, int32_t alpha_min,
                                       int32_t alpha_max, float hold_time_min,
                                       float hold_time_max,
                                       int32_t series_length, float pause,
                                       uint8_t forever, float total_time,
                                       float delay)
    : XC_BOT_RANDOM_BLINK("bot_blink_pulse", mesh, alpha_min, alpha_max,
                          hold_time_min, hold_time_max, series_length, pause,
                          forever, total_time, delay),
      alpha(XS_COLOR(mesh->vertex_array.get_color()).a),
      hold_time_left(random().range_float(hold_time_min, hold_time_max)) {}

void XC_BOT_BLINK_PULSE::step() {
  // The jump comes on the tick after the hold crosses zero, and the overshoot is dropped. For
  // example, hold 0.02 with dt 0.05 leaves -0.03, and the next step jumps and draws a fresh hold.
  if (hold_time_left <= 0.0f) {
    hold_time_left = random().range_float(time_min, time_max);
    alpha = random().range(alpha_min, alpha_max);
    // alpha keeps the int value, and the mesh gets it as a byte.
    write_alpha(uint8_t(alpha));
    ++changes_done;
  }
  total_time -= dt();
  hold_time_left -= dt();
}

XC_BOT_BLINK_PULSE *
create_bot_blink_pulse(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                       float hold_time_min, float hold_time_max,
                       int32_t series_length, float pause, uint8_t forever,
                       float total_time, float delay) {
  return new XC_BOT_BLINK_PULSE(mesh, alpha_min, alpha_max, hold_time_min,
                                hold_time_max, series_length, pause, forever,
                                total_time, delay);
}

} // namespace VEX
