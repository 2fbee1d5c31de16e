// Lets a mesh's alpha glide to random values, change after change without a
// gap, in series separated by pauses, until the total time is used up (never
// when forever or when the series length is 0).
//
// The current alpha runs on by the change's speed each tick and is not reset
// to the target when a change ends. Because changes are counted when they
// begin, the last change of a series moves for one tick, holds during the
// pause and continues after it.
#pragma once

#include "bots/xc_bot_random_blink.hpp"

namespace VEX {

class XC_BOT_BLINK_ANALOG : public XC_BOT_RANDOM_BLINK {
public:
  XC_BOT_BLINK_ANALOG(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                      float change_time_min, float change_time_max,
                      int32_t series_length, float pause, uint8_t forever,
                      float total_time, float delay);

  float change_start_alpha;
  float change_target_alpha;
  float current_alpha;
  float change_time_left = 0.0f;
  float alpha_speed = 0.0f;

private:
  void step() override;
};

XC_BOT_BLINK_ANALOG *
create_bot_blink_analog(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                        float change_time_min, float change_time_max,
                        int32_t series_length, float pause, uint8_t forever,
                        float total_time, float delay);

} // namespace VEX
