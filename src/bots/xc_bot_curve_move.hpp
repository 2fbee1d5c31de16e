// What the three curve moves share: a transform moved along a curve from its
// position when the bot starts to an end point, timed by a duration and a
// speed measured on the chord (the straight distance, not the curve's
// length). The start is captured when the delay runs out (at construction
// without a delay); BM_FINISH during the delay does not stop the move, whose
// start then sets the time anew.
//
// The moves are incremental: each tick adds the curve's progress to wherever
// the transform is.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_CURVE_MOVE : public XC_BOT {
public:
  // Start point, chord and timing; remaining = the duration.
  virtual void start();
  // The curve from t = 0 to t = 1 overshoots by less than one frame's share
  // and does not snap at the end.
  int32_t update() override;
  // Remaining 0; the record fires with its target object as argument.
  void finish() override;

  XS_TRANSFORM3 *transform;
  XS_VECTOR3 end_point;
  float duration;
  float speed;
  float delay;
  XS_VECTOR3 start_point;
  XS_VECTOR3 chord;
  XS_VECTOR3 step;
  float t = 0.0f;
  float remaining = 0.0f;

protected:
  XC_BOT_CURVE_MOVE(const char *name, XS_TRANSFORM3 *transform,
                    const XS_VECTOR3 &end_point, float duration, float speed,
                    float delay);

  virtual XS_VECTOR3 curve_at(float at) const = 0;
  // Moves by the curve's progress from t to t + dt / duration.
  void advance();
};

} // namespace VEX
