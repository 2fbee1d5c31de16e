/*
 * Drives a transform's position, scale and rotation from a captured start toward a fixed target,
 * one linear step per update. With no delay the constructor captures the start at once; otherwise
 * update counts the delay down first. When elapsed passes the duration, finish snaps to the
 * target, drops the transform pointer and fires the record.
 */
#include "bots/xc_bot_transform.hpp"

#include "PRIMITIVES/curves.hpp"

namespace VEX {

XC_BOT_TRANSFORM::XC_BOT_TRANSFORM(XS_TRANSFORM3 *transform,
                                   const XS_TRANSFORM3 &target, float duration,
                                   float delay)
    : XC_BOT("bot_transform", ANSWERS_ALL), transform(transform),
      target(target.world()), delay(delay), duration(duration) {
  if (delay <= 0.0f)
    start();
}

void XC_BOT_TRANSFORM::start() {
  start_state = *transform;
}

int32_t XC_BOT_TRANSFORM::update() {
  // With no transform, whether after finish or never given, only the delay is counted, and
  // BR_FINISHED is reported once count_down answers false.
  if (!transform)
    return count_down(delay) ? 0 : BR_FINISHED;
  if (count_down(delay, [this] { start(); }))
    return 0;
  elapsed += dt();
  // A tween of no length goes straight to the end instead of dividing by 0.
  if (duration > 0.0f && elapsed <= duration) {
    const float t = elapsed / duration;
    XS_TRANSFORM3 &out = *transform;
    out.position.set(lerp(start_state.position.x, target.position.x, t),
                     lerp(start_state.position.y, target.position.y, t),
                     lerp(start_state.position.z, target.position.z, t));
    out.scale.set(lerp(start_state.scale.x, target.scale.x, t),
                  lerp(start_state.scale.y, target.scale.y, t),
                  lerp(start_state.scale.z, target.scale.z, t));
    out.rotation.set(lerp(start_state.rotation.x, target.rotation.x, t),
                     lerp(start_state.rotation.y, target.rotation.y, t),
                     lerp(start_state.rotation.z, target.rotation.z, t));
    return 0;
  }
  finish();
  return BR_FINISHED;
}

void XC_BOT_TRANSFORM::finish() {
  if (transform) {
    transform->position = target.position;
    transform->rotation = target.rotation;
    transform->scale = target.scale;
    transform = nullptr;
  }
  fire_finish_event();
  // Pushing elapsed past duration keeps any later elapsed <= duration test out of the tween
  // branch.
  elapsed = duration + 1.0f;
}

XC_BOT_TRANSFORM *create_bot_transform(XS_TRANSFORM3 *transform,
                                       const XS_TRANSFORM3 &target,
                                       float duration, float delay) {
  return new XC_BOT_TRANSFORM(transform, target, duration, delay);
}

} // namespace VEX
