// An endless back-and-forth move between two points, run as a chain of
// XC_BOT_MOVE legs that the loop owns: B, A, B, ... Each leg waits the delay,
// then moves for the leg's duration (or, with no duration, for as long as
// the speed takes over the leg's distance). Only BM_FINISH ends it: the
// running leg is dropped where it stands and the next tick finishes.
#pragma once

#include <memory>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector3.hpp"
#include "bots/xc_bot.hpp"
#include "bots/xc_bot_move.hpp"

namespace VEX {

class XC_BOT_MOVE_LOOP : public XC_BOT {
public:
  XC_BOT_MOVE_LOOP(XS_TRANSFORM3 *transform, float duration, float speed,
                   float ax, float ay, float az, float bx, float by, float bz,
                   float delay);

  int32_t update() override;
  void finish() override;

  XS_TRANSFORM3 *transform;
  std::unique_ptr<XC_BOT_MOVE> inner_move;
  XS_VECTOR3 point_a;
  XS_VECTOR3 point_b;
  float duration;
  float speed;
  float delay;
};

XC_BOT_MOVE_LOOP *create_bot_move_loop(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float ax, float ay,
                                       float az, float bx, float by, float bz,
                                       float delay);

// A loop between the transform's position and the point `distance` above it
// in the transform's own turned frame (both ends at z 0); null for a null
// transform.
XC_BOT_MOVE_LOOP *create_bot_move_loop_up(XS_TRANSFORM3 *transform,
                                          float duration, float speed,
                                          float distance, float delay);

} // namespace VEX
