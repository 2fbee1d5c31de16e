/*
 * Idles until an arming call sets a blink count and a delay. Each blink fades the mesh from
 * fade_start over fade_time, waits out the pause, flips state and prepares the next fade.
 * blinks_left counts down unless forever is set.
 */
#include "bots/xc_bot_lazy_blinker.hpp"

namespace VEX {

XC_BOT_LAZY_BLINKER::XC_BOT_LAZY_BLINKER(XC_MESH *mesh, int32_t state,
                                         float fade_time, float pause,
                                         int32_t word)
    : XC_BOT("bot_lazy_blinker", ANSWERS_TICK), mesh(mesh),
      fade_time(fade_time), pause(pause), state(state), fade_left(fade_time),
      pause_left(pause), word(word) {}

void XC_BOT_LAZY_BLINKER::blink(int32_t count, float delay) {
  blinks_left = count;
  blink_delay = delay;
  // A count of 0 sets forever, so update's test of blinks_left never makes the bot idle.
  forever = count == 0;
  if (delay <= 0.0f)
    prepare_fade();
}

void XC_BOT_LAZY_BLINKER::set_state(int32_t new_state, float delay) {
  state = new_state;
  blink(1, delay);
}

void XC_BOT_LAZY_BLINKER::toggle(float delay) {
  state = state == 0 ? 1 : 0;
  blink(1, delay);
}

void XC_BOT_LAZY_BLINKER::blink_once(float delay) {
  blink(1, delay);
}

void XC_BOT_LAZY_BLINKER::prepare_fade() {
  fade_start = XS_COLORF(mesh->vertex_array.get_color());
  XS_COLORF end = fade_start;
  end.a = state == 0 ? 1.0f : 0.0f;
  fade_change = end - fade_start;
}

int32_t XC_BOT_LAZY_BLINKER::update() {
  if (count_down(blink_delay, [this] { prepare_fade(); }))
    return 0;
  if (blinks_left <= 0 && !forever)
    return 0;
  if (fade_left > 0.0f) {
    // fade_left > 0 only ever holds with fade_time > 0.
    const float fraction = (fade_time - fade_left) / fade_time;
    mesh->set_color((fade_start + fade_change * fraction).to_dword());
    fade_left -= dt();
    return 0;
  }
  if (pause_left > 0.0f) {
    pause_left -= dt();
    return 0;
  }
  // state is flipped before prepare_fade, so the next fade goes the other way, starting from
  // whatever colour the mesh has now.
  state = state == 0 ? 1 : 0;
  prepare_fade();
  fade_left = fade_time;
  pause_left = pause;
  --blinks_left;
  return 0;
}

XC_BOT_LAZY_BLINKER *create_bot_lazy_blinker(XC_MESH *mesh, int32_t state,
                                             float fade_time, float pause,
                                             int32_t word) {
  return new XC_BOT_LAZY_BLINKER(mesh, state, fade_time, pause, word);
}

} // namespace VEX
