/*
 * Moves one burst particle. Setup draws its jitter, scale, speeds and delay from the game's
 * generator. Each update first waits out the delay on the game clock, then moves the particle by
 * frame time and fades it by clock time.
 */
#include "game/field_view/effect_particle.hpp"

#include <algorithm>

#include "game/field/game_random.hpp"
#include "game/field/game_services.hpp"

namespace game {

void EFFECT_PARTICLE::setup(int32_t index, int32_t kind, float x, float y,
                            float lifetime) {
  GAME_RANDOM &random = game_random();
  index_ = index;
  kind_ = kind;
  startX_ = x;
  startY_ = y;
  lifetime_ = lifetime;
  // Separate statements: the draws must come in this order.
  const float jitterX = float(random() % 10 - 5);
  const float jitterY = float(random() % 10 - 5);
  position_ = VEX::XS_VECTOR2(x + jitterX, y + jitterY);
  // With non-negative draws, the scale lies in 0.76 to 1.00, the sideways speed in 10 to 29, the
  // upward speed in 100 to 159 and the delay in 0 to 249 ms.
  scale_ = float(100 - random() % 25) / 100.0f;
  startTime_ = 0;
  creationTime_ = 0;
  direction_ = index < 5 ? -1 : index == 5 ? 0 : 1;
  sidewaysSpeed_ = float(random() % 20 + 10);
  verticalSpeed_ = float(-100 - random() % 60);
  delay_ = random() % 250;
  started_ = false;
}

bool EFFECT_PARTICLE::update(int32_t now, const GAME_SERVICES &services) {
  // The first update stamps the creation time, so the delay counts from then, not from setup; a
  // clock of exactly 0 leaves the stamp at 0, and it is taken again at the next update.
  if (creationTime_ == 0)
    creationTime_ = now;
  if (!started_) {
    if (now <= creationTime_ + delay_)
      return false;
    startTime_ = now;
    started_ = true;
  }
  const float dt = services.frame_time();
  const float t = float(now - startTime_) / 1000.0f / lifetime_;
  position_.x += float(direction_) * sidewaysSpeed_ * dt;
  position_.y += verticalSpeed_ * dt;
  verticalSpeed_ += GRAVITY * dt;
  // A late update can land past the end: the fade stops at transparent.
  const float fade = t < 0.5f ? 255.0f : 255.0f - 2.0f * (t - 0.5f) * 255.0f;
  // At t 0.75 the fade is 255 - 0.5 * 255 = 127.5, giving alpha 127.
  color_.a = uint8_t(std::clamp(int32_t(fade), 0, 255));
  return float(now) >= float(startTime_) + lifetime_ * 1000.0f;
}

void EFFECT_PARTICLE::move_by(float dx, float dy) {
  position_.x += dx;
  position_.y += dy;
}

} // namespace game
