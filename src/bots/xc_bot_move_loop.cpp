/*
 * Runs an endless back-and-forth between point_a and point_b as a chain of XC_BOT_MOVE legs owned
 * through inner_move. The first leg, built in the constructor, heads for point_b. Each tick
 * forwards BM_TICK to the running leg. When that leg reports BR_FINISHED, a new leg toward the
 * other point replaces it, with the same duration, speed and delay. finish drops the leg, and the
 * next tick then returns BR_FINISHED.
 */
#include "bots/xc_bot_move_loop.hpp"

#include "PRIMITIVES/point_math.hpp"

namespace VEX {

XC_BOT_MOVE_LOOP::XC_BOT_MOVE_LOOP(XS_TRANSFORM3 *transform, float duration,
                                   float speed, float ax, float ay, float az,
                                   float bx, float by, float bz, float delay)
    : XC_BOT("bot_move_loop", ANSWERS_ALL), transform(transform),
      inner_move(std::make_unique<XC_BOT_MOVE>(transform, duration, speed, bx,
                                               by, bz, delay)),
      point_a(ax, ay, az), point_b(bx, by, bz), duration(duration),
      speed(speed), delay(delay) {}

int32_t XC_BOT_MOVE_LOOP::update() {
  // inner_move is null only after finish, so the tick after a finish ends the loop.
  if (!inner_move)
    return BR_FINISHED;
  // Any answer other than BR_FINISHED means the leg is still waiting or moving.
  if (inner_move->message(BM_TICK, 0, 0, 0, 0) != BR_FINISHED)
    return 0;
  // The leg has just put the transform exactly on its target.
  const XS_VECTOR3 next = transform->position == point_a ? point_b : point_a;
  // The position is compared exactly with point_a: equal gives point_b, anything else gives
  // point_a. With A (0,0,0) and B (0,-10,0), a leg ending on B sends the next toward A, then
  // toward B again. Each new leg waits the delay again.
  inner_move = std::make_unique<XC_BOT_MOVE>(transform, duration, speed, next.x,
                                             next.y, next.z, delay);
  return 0;
}

void XC_BOT_MOVE_LOOP::finish() {
  if (!inner_move)
    return;
  // The leg is dropped without calling its finish, so the transform stays where it is. A second
  // finish does nothing.
  inner_move.reset();
  fire_finish_event();
}

XC_BOT_MOVE_LOOP *create_bot_move_loop(XS_TRANSFORM3 *transform, float duration,
                                       float speed, float ax, float ay,
                                       float az, float bx, float by, float bz,
                                       float delay) {
  return new XC_BOT_MOVE_LOOP(transform, duration, speed, ax, ay, az, bx, by,
                              bz, delay);
}

XC_BOT_MOVE_LOOP *create_bot_move_loop_up(XS_TRANSFORM3 *transform,
                                          float duration, float speed,
                                          float distance, float delay) {
  if (!transform)
    return nullptr;
  // One unit up the screen (y grows downwards), turned with the transform.
  const XS_VECTOR2 up =
      rotate_point(0.0f, 0.0f, 0.0f, -1.0f, transform->rotation.z) * distance;
  // Only x and y are taken, so both ends of the loop lie at z 0 whatever z the transform has.
  const XS_VECTOR2 p = transform->get_position();
  return new XC_BOT_MOVE_LOOP(transform, duration, speed, p.x, p.y, 0.0f,
                              p.x + up.x, p.y + up.y, 0.0f, delay);
}

} // namespace VEX
