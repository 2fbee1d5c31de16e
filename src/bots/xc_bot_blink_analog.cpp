/*
 * Implements the gliding blink. Whenever the current change's time is spent, step draws a new
 * duration and target and the speed between the old and new targets. Every tick it then moves the
 * alpha by that speed times the frame time. The three alpha fields start at the mesh's own alpha,
 * so the first change glides from there.
 */
#include "bots/xc_bot_blink_analog.hpp"

namespace VEX {

XC_BOT_BLINK_ANALOG::XC_BOT_BLINK_ANALOG(
    XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max, float change_time_min,
    float change_time_max, int32_t series_length, float pause, uint8_t forever,
    float total_time, float delay)
    : XC_BOT_RANDOM_BLINK("bot_blink_analog", mesh, alpha_min, alpha_max,
                          change_time_min, change_time_max, series_length,
                          pause, forever, total_time, delay) {
  const float alpha = float(XS_COLOR(mesh->vertex_array.get_color()).a);
  change_start_alpha = change_target_alpha = current_alpha = alpha;
}

void XC_BOT_BLINK_ANALOG::step() {
  if (change_time_left <= 0.0f) {
    change_time_left = random().range_float(time_min, time_max);
    // The new change starts from the old target, not from current_alpha, so the speed is computed
    // target to target even when the alpha has run past.
    change_start_alpha = change_target_alpha;
    change_target_alpha = float(random().range(alpha_min, alpha_max));
    if (change_time_left > 0.0f) {
      // For example, from 100 to 200 over 0.5 s gives a speed of 200 per second.
      alpha_speed =
          (change_target_alpha - change_start_alpha) / change_time_left;
    } else {
      // A change of no length is a jump, not a division by zero.
      alpha_speed = 0.0f;
      current_alpha = change_target_alpha;
    }
    ++changes_done;
  }
  current_alpha += alpha_speed * dt();
  // The float is truncated, so 150.9 writes 150.
  write_alpha(uint8_t(int32_t(current_alpha)));
  total_time -= dt();
  // The leftover below zero is dropped, because the next change's time is drawn fresh.
  change_time_left -= dt();
}

XC_BOT_BLINK_ANALOG *
create_bot_blink_analog(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                        float change_time_min, float change_time_max,
                        int32_t series_length, float pause, uint8_t forever,
                        float total_time, float delay) {
  return new XC_BOT_BLINK_ANALOG(mesh, alpha_min, alpha_max, change_time_min,
                                 change_time_max, series_length, pause, forever,
                                 total_time, delay);
}

} // namespace VEX
