/*
 * Runs a temporary zoom on a transform. start snapshots it and derives a scale gain and a position
 * shift from where the point lies on the logical screen. apply writes the interpolated scale and
 * position on each update. finish applies the full zoom, restores the snapshot and fires the
 * record.
 */
#include "bots/xc_bot_zoom_into.hpp"

#include <algorithm>
#include <cmath>

#include "bots/screen_size.hpp"

namespace VEX {
namespace {

// |part| / whole, or 0 for a screen side of no size.
float share(float part, float whole) {
  return whole > 0.0f ? std::fabs(part) / whole : 0.0f;
}

} // namespace

XC_BOT_ZOOM_INTO::XC_BOT_ZOOM_INTO(XS_TRANSFORM3 *target, float x, float y,
                                   float duration, XS_CALLBACK *event,
                                   float delay)
    : XC_BOT(ANSWERS_ALL), duration(duration), delay(delay), target(target),
      point(x, y) {
  finish_event = event;
  if (delay <= 0.0f)
    start();
}

void XC_BOT_ZOOM_INTO::start() {
  if (!target)
    return;
  const XS_POINT screen = logical_screen_size();
  const float w = float(screen.x);
  const float h = float(screen.y);
  saved = *target;
  shift.set(w / 2.0f - point.x, h / 2.0f - point.y);
  // The gain is the larger share of the screen between point and centre: on an 800x600 screen,
  // point (600, 150) gives shift (-200, 150), shares 0.25 and 0.25, so zoom 0.25 and scale up to
  // 1.25.
  zoom = std::max(share(shift.x, w), share(shift.y, h));
  // Only a coordinate past the centre keeps its shift: in the example x stays -200, y becomes 0.
  if (point.x <= w / 2.0f)
    shift.x = 0.0f;
  if (point.y <= h / 2.0f)
    shift.y = 0.0f;
}

void XC_BOT_ZOOM_INTO::apply() {
  // A zoom of no length is at its end at once.
  const float p = duration > 0.0f ? elapsed / duration : 1.0f;
  const float f = zoom * p + 1.0f;
  work.set_scale(f, f, 0.0f);
  work.set_position(saved.position.x + shift.x * p,
                    saved.position.y + shift.y * p, 0.0f);
  if (target) {
    target->position.x = work.position.x;
    target->position.y = work.position.y;
    target->set_scale(work.scale.x, work.scale.y, 0.0f);
  }
}

int32_t XC_BOT_ZOOM_INTO::update() {
  if (count_down(delay, [this] { start(); }))
    return 0;
  // Written as a negation so that a NaN duration also finishes at once.
  if (!(duration > elapsed)) {
    finish();
    return BR_FINISHED;
  }
  apply();
  elapsed += dt();
  return 0;
}

void XC_BOT_ZOOM_INTO::finish() {
  elapsed = duration;
  apply();
  if (target) {
    target->pivot.x = saved.pivot.x;
    target->pivot.y = saved.pivot.y;
    target->position.x = saved.position.x;
    target->position.y = saved.position.y;
    target->set_scale(saved.scale.x, saved.scale.y, 0.0f);
  }
  fire_finish_event();
}

XC_BOT_ZOOM_INTO *create_bot_zoom_into(XS_TRANSFORM3 *target, float x, float y,
                                       float duration) {
  return new XC_BOT_ZOOM_INTO(target, x, y, duration, nullptr, 0.0f);
}

} // namespace VEX
