// Makes a mesh's alpha jump to a random value each time a random hold time
// runs out, in series separated by pauses, until the total time is used up
// (never when forever or when the series length is 0). The first hold time
// is drawn at construction; until it runs out the mesh keeps its own alpha.
#pragma once

#include "bots/xc_bot_random_blink.hpp"

namespace VEX {

class XC_BOT_BLINK_PULSE : public XC_BOT_RANDOM_BLINK {
public:
  XC_BOT_BLINK_PULSE(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                     float hold_time_min, float hold_time_max,
                     int32_t series_length, float pause, uint8_t forever,
                     float total_time, float delay);

  int32_t alpha;
  float hold_time_left;

private:
  void step() override;
};

XC_BOT_BLINK_PULSE *
create_bot_blink_pulse(XC_MESH *mesh, int32_t alpha_min, int32_t alpha_max,
                       float hold_time_min, float hold_time_max,
                       int32_t series_length, float pause, uint8_t forever,
                       float total_time, float delay);

} // namespace VEX
