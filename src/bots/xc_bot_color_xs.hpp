// Tweens a colour variable to a target colour, exactly as XC_BOT_COLOR does
// a mesh's vertices.
#pragma once

#include "PRIMITIVES/xs_color.hpp"
#include "bots/xc_bot_color_tween.hpp"

namespace VEX {

class XC_BOT_COLOR_XS : public XC_BOT_COLOR_TWEEN {
public:
  XC_BOT_COLOR_XS(XS_COLOR *color, float duration, uint32_t target,
                  float delay);

  XS_COLOR *color;

private:
  uint32_t read_color() const override { return color->get(); }
  void write_color(uint32_t argb) override { color->set(argb); }
};

XC_BOT_COLOR_XS *create_bot_color_xs(XS_COLOR *color, float duration,
                                     uint32_t target, float delay);

} // namespace VEX
