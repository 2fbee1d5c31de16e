// Switches a transform between two stored states whenever asked (switch_to,
// toggle), blending the twelve body floats over the duration after a pause.
// Flags and parent of the transform stay.
//
// The switching flag is the update group: 0 while idle, 1 while switching,
// so a container with the default filter ticks the bot only while it
// switches. A reversal in the middle takes as long as the way back. The bot
// never finishes; it stores a finish record but never fires it.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_SWITCH : public XC_BOT {
public:
  XC_BOT_SWITCH(XS_TRANSFORM3 *transform, float duration,
                const XS_TRANSFORM3 &state_a, const XS_TRANSFORM3 &state_b,
                float pause);

  void switch_to(uint8_t to_b);
  void toggle();
  int32_t update() override;

  bool switching() const { return update_group == 1; }
  const XS_TRANSFORM3 &goal() const { return goal_is_b ? state_b : state_a; }

  XS_TRANSFORM3 *transform;
  XS_TRANSFORM3 state_a;
  XS_TRANSFORM3 state_b;
  // The transform's body when the running switch began.
  XS_TRANSFORM3 from;
  bool goal_is_b = false;
  float duration;
  float elapsed = 0.0f;
  float switch_length;
  float pause;
  float pause_left;
};

XC_BOT_SWITCH *create_bot_switch(XS_TRANSFORM3 *transform, float duration,
                                 const XS_TRANSFORM3 &state_a,
                                 const XS_TRANSFORM3 &state_b, float pause);

} // namespace VEX
