// Fades a mesh in or out when asked. Idle until armed by blink, set_state,
// toggle or blink_once; then, after an optional delay, runs its blinks (one
// fade and one pause each, the state flipping at the end of each) and goes
// idle again. Never finishes.
//
// A fade stops one tick short of its end colour (the last fraction written
// is below 1) and is not snapped. After the last blink the next fade is
// prepared but not run.
#pragma once

#include <cstdint>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_colorf.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_LAZY_BLINKER : public XC_BOT {
public:
  // Arms nothing: an unarmed blinker stays idle.
  XC_BOT_LAZY_BLINKER(XC_MESH *mesh, int32_t state, float fade_time,
                      float pause, int32_t word);

  // count fades (0: without end) after delay; with no delay the fade is
  // prepared now.
  void blink(int32_t count, float delay);
  void set_state(int32_t new_state, float delay);
  void toggle(float delay);
  void blink_once(float delay);
  // Fade start = the mesh's colour; the end has the same red, green and blue
  // with alpha 1 for state 0 and 0 otherwise.
  void prepare_fade();
  int32_t update() override;

  XC_MESH *mesh;
  float fade_time;
  float pause;
  // 0: fade to opaque; any other value: fade to transparent.
  int32_t state;
  float fade_left;
  float pause_left;
  int32_t blinks_left = 0;
  float blink_delay = 0.0f;
  uint8_t forever = 0;
  XS_COLORF fade_start;
  XS_COLORF fade_change;
  // Kept for the owner; not used by the bot.
  int32_t word;
};

XC_BOT_LAZY_BLINKER *create_bot_lazy_blinker(XC_MESH *mesh, int32_t state,
                                             float fade_time, float pause,
                                             int32_t word);

} // namespace VEX
