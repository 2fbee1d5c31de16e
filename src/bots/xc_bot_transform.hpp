// Tweens position, rotation and scale of a transform to a target transform
// (the pivot stays). The target is the given transform composed with its
// parent chain at construction; it does not follow the parent afterwards.
// The start is captured when the delay runs out; the bot snaps to the target
// when it ends.
#pragma once

#include "PRIMITIVES/xs_transform3.hpp"
#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_TRANSFORM : public XC_BOT {
public:
  XC_BOT_TRANSFORM(XS_TRANSFORM3 *transform, const XS_TRANSFORM3 &target,
                   float duration, float delay);

  void start();
  int32_t update() override;
  // Position, rotation and scale become the target's, the transform is
  // forgotten and the record fires.
  void finish() override;

  XS_TRANSFORM3 *transform;
  XS_TRANSFORM3 start_state;
  XS_TRANSFORM3 target;
  float delay;
  float elapsed = 0.0f;
  float duration;
};

XC_BOT_TRANSFORM *create_bot_transform(XS_TRANSFORM3 *transform,
                                       const XS_TRANSFORM3 &target,
                                       float duration, float delay);

} // namespace VEX
