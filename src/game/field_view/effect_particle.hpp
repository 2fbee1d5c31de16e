// One particle of a coin or star burst: it waits out a random delay, then
// leaps up and sideways (by its index: 1-4 left, 5 straight, 6-9 right),
// falls back under gravity and fades out over the second half of its life.
// Its random numbers come from the game's generator, in a fixed order.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

namespace game {

class GAME_SERVICES;

class EFFECT_PARTICLE {
public:
  // Pixels per second per second, downwards.
  static constexpr float GRAVITY = 180.0f;

  void setup(int32_t index, int32_t kind, float x, float y, float lifetime);
  // now: the game clock in ms; the move uses the services' frame time.
  // True once the particle has lived its lifetime since it started.
  bool update(int32_t now, const GAME_SERVICES &services);
  void move_by(float dx, float dy);

  int32_t index() const { return index_; }
  int32_t kind() const { return kind_; }
  const VEX::XS_VECTOR2 &position() const { return position_; }
  VEX::XS_COLOR color() const { return color_; }
  float scale() const { return scale_; }
  float sideways_speed() const { return sidewaysSpeed_; }
  float vertical_speed() const { return verticalSpeed_; }
  int32_t direction() const { return direction_; }
  int32_t delay() const { return delay_; }
  bool started() const { return started_; }

private:
  int32_t index_ = 0;
  int32_t kind_ = 0;
  float startX_ = 0.0f, startY_ = 0.0f;
  VEX::XS_VECTOR2 position_;
  VEX::XS_COLOR color_{0xFFFFFFFFu};
  float lifetime_ = 1.0f;
  int32_t startTime_ = 0;
  int32_t creationTime_ = 0;
  float scale_ = 1.0f;
  float sidewaysSpeed_ = 0.0f;
  float verticalSpeed_ = 0.0f;
  int32_t direction_ = 0;
  int32_t delay_ = 0;
  bool started_ = false;
};

} // namespace game
