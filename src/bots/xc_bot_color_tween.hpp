// What the two colour tweens share: the timing, the per-channel change and
// the step, over a colour that the derived bot reads and writes (a mesh's
// vertices, or a colour variable).
//
// The first changing tick writes the start colour; interpolation never quite
// reaches the target (its last tick is at elapsed < duration), and the tick
// after the remaining time has run out writes the exact target colour.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_color.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_COLOR_TWEEN : public XC_BOT {
public:
  // Start colour = the colour now; each channel change = target - start.
  void start();
  int32_t update() override;
  // Remaining 0, the target colour written, the record fired. During the
  // delay the bot still waits it out, and the next tick ends it.
  void finish() override;

  XS_COLOR target;
  int32_t red_change = 0;
  int32_t green_change = 0;
  int32_t blue_change = 0;
  int32_t alpha_change = 0;
  XS_COLOR start_color;
  float elapsed = 0.0f;
  float duration;
  float remaining;
  float delay;

protected:
  XC_BOT_COLOR_TWEEN(uint32_t target, float duration, float delay);

  virtual uint32_t read_color() const = 0;
  virtual void write_color(uint32_t argb) = 0;
};

} // namespace VEX
