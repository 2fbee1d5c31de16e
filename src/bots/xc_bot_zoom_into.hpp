// Zooms a transform toward a point of the logical screen (screen_size.hpp)
// for a duration, then puts it back as it was: a transition, not a lasting
// change. A point in the upper left quarter only grows the scale; points
// right of or below the centre also shift the position. A null target only
// counts its time and fires its record.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_ZOOM_INTO : public XC_BOT {
public:
  XC_BOT_ZOOM_INTO(XS_TRANSFORM3 *target, float x, float y, float duration,
                   XS_CALLBACK *event, float delay);

  // Saves the target and measures zoom and shift against the screen size.
  void start();
  // The zoomed state at elapsed / duration, written to the target's position
  // x, y and scale (x, y, 0).
  void apply();
  int32_t update() override;
  // The full zoom, then pivot x, y, position x, y and scale (x, y, 0) of the
  // target put back; the record fires.
  void finish() override;

  float duration;
  float delay;
  float elapsed = 0.0f;
  float zoom = 0.0f;
  XS_VECTOR2 shift;
  XS_TRANSFORM3 work;
  XS_TRANSFORM3 *target;
  XS_TRANSFORM3 saved;
  XS_VECTOR2 point;
};

// No finish record, no delay.
XC_BOT_ZOOM_INTO *create_bot_zoom_into(XS_TRANSFORM3 *target, float x, float y,
                                       float duration);

} // namespace VEX
