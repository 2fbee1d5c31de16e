#include "bots/xc_bot_random_blink.hpp"

namespace VEX {

XC_BOT_RANDOM_BLINK::XC_BOT_RANDOM_BLINK(const char *name, XC_MESH *mesh,
                                         int32_t alpha_min, int32_t alpha_max,
                                         float time_min, float time_max,
                                         int32_t series_length, float pause,
                                         uint8_t forever, float total_time,
                                         float delay)
    : XC_BOT(name, ANSWERS_FINISH_EVENT), mesh(mesh), alpha_min(alpha_min),
      alpha_max(alpha_max), time_min(time_min), time_max(time_max),
      series_length(series_length), pause(pause), total_time(total_time),
      forever(forever), delay(delay), pause_left(pause) {}

int32_t XC_BOT_RANDOM_BLINK::update() {
  if (count_down(delay))
    return 0;
  if (total_time <= 0.0f && !forever && series_length != 0) {
    // Opaque in the mesh's own colour as it is now: the colour last written
    // is opaque white when the time ran out before the first change.
    XS_COLOR own(mesh->vertex_array.get_color());
    own.a = 255;
    color = own;
    mesh->set_color(color.get());
    return BR_FINISHED;
  }
  if (series_length != 0 && changes_done == series_length) {
    if (pause_left > 0.0f) {
      pause_left -= dt();
      total_time -= dt();
      return 0;
    }
    changes_done = 0;
    pause_left = pause;
  }
  step();
  return 0;
}

void XC_BOT_RANDOM_BLINK::write_alpha(uint8_t alpha) {
  color.set(mesh->vertex_array.get_color());
  color.a = alpha;
  mesh->set_color(color.get());
}

XS_RANDOM &XC_BOT_RANDOM_BLINK::random() {
  if (XS_RANDOM::current)
    return *XS_RANDOM::current;
  // Constructing a generator makes it current; this one only stands in
  // until the engine makes its own.
  static XS_RANDOM fallback(0);
  XS_RANDOM::current = nullptr;
  return fallback;
}

} // namespace VEX
