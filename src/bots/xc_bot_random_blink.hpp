// What the two random blinkers share: the delay, the total time, series of
// changes separated by pauses, and the end, at which the mesh becomes fully
// opaque in its own colour. They store a finish record but never fire it.
//
// Alpha values wrap through the low byte; keeping the range within 0..255
// is the caller's duty.
#pragma once

#include <cstdint>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_random.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_RANDOM_BLINK : public XC_BOT {
public:
  // The delay, the end, the pause between series; then the derived bot's
  // change or jump.
  int32_t update() override;

  XC_MESH *mesh;
  int32_t alpha_min;
  // Never drawn itself.
  int32_t alpha_max;
  // Change or hold times are drawn from this range.
  float time_min;
  float time_max;
  // Changes in a row before a pause; 0: no pauses and no end.
  int32_t series_length;
  float pause;
  float total_time;
  uint8_t forever;
  float delay;
  int32_t changes_done = 0;
  float pause_left;
  // The colour last written (opaque white before the first change).
  XS_COLOR color;

protected:
  XC_BOT_RANDOM_BLINK(const char *name, XC_MESH *mesh, int32_t alpha_min,
                      int32_t alpha_max, float time_min, float time_max,
                      int32_t series_length, float pause, uint8_t forever,
                      float total_time, float delay);

  // The rest of a tick that is neither waiting nor ending.
  virtual void step() = 0;
  // Every vertex gets the first vertex's colour with this alpha byte.
  void write_alpha(uint8_t alpha);
  // The generator behaviours draw from; a private one when the engine has
  // made none.
  static XS_RANDOM &random();
};

} // namespace VEX
