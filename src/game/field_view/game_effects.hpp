// Short-lived effects over the field and some menus: coin and star bursts of
// nine particles sharing one sprite, and explosions of nine frames cut from
// the element atlas. GAME_EFFECTS hands out ids (the smallest free from 1),
// updates, draws and moves its effects in id order and deletes each one in
// the update that finds it finished.
//
// Every sprite gives its texture reference back when its effect goes. The
// explosion frames' atlas rectangles are read once per container, at its
// first explosion. Frame time and configuration come from the services;
// random numbers from the game's generator, which every construction
// reseeds from its clock. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "game/field/element_atlas.hpp"
#include "game/field/field_host.hpp"
#include "game/field_view/effect_particle.hpp"
#include "game/field_view/field_sprite.hpp"

namespace game {

// The third kind beside the field's EFFECT_COIN and EFFECT_EXPLOSION; only
// the menus start it.
constexpr int32_t EFFECT_STAR = 1;

// The atlas rectangles of the explosion's frames 1 to 9 (index 0 unused).
using EXPLOSION_FRAMES = std::array<ATLAS_RECT, 10>;

class GAME_EFFECT {
public:
  static constexpr int32_t PARTICLE_COUNT = 9;
  static constexpr int32_t FRAME_COUNT = 9;
  static constexpr const char *COIN_PICTURE =
      "graphics/main/interface coin.png";
  static constexpr const char *STAR_PICTURE =
      "graphics/main/interface star.png";
  static constexpr const char *FRAME_TIME_KEY = "explosionAnimationFrameTime";

  // The services (not owned) must outlive the effect; the explosion frames
  // are only read by setup.
  GAME_EFFECT(const GAME_SERVICES &services,
              const EXPLOSION_FRAMES &explosionFrames);

  void setup(int32_t kind, float x, float y);
  // now: the game clock in ms. True once the effect has finished.
  bool update(int32_t now);
  void draw();
  // The particles or frame sprites move; the start point stays.
  void move_by(float dx, float dy);

  int32_t kind() const { return kind_; }
  float x() const { return x_; }
  float y() const { return y_; }
  const std::map<int32_t, std::unique_ptr<EFFECT_PARTICLE>> &particles() const {
    return particles_;
  }
  // The sprite the nine particles share; null for an explosion.
  VEX::XC_MESH *particle_sprite() const { return particleSprite_.get(); }
  // Explosion frames 1 to 9; null for a burst.
  VEX::XC_MESH *frame(int32_t number) const;
  int32_t current_frame() const { return currentFrame_; }
  int32_t next_step_time() const { return nextStepTime_; }
  float frame_time() const { return frameTime_; }

private:
  bool is_burst() const { return kind_ == EFFECT_COIN || kind_ == EFFECT_STAR; }
  void setup_burst();
  void setup_explosion();
  bool update_burst(int32_t now);
  bool update_explosion(int32_t now);

  const GAME_SERVICES &services_;
  const EXPLOSION_FRAMES &explosionFrames_;
  HELD_SPRITE particleSprite_;
  float x_ = 0.0f, y_ = 0.0f;
  int32_t kind_ = EFFECT_COIN;
  std::map<int32_t, std::unique_ptr<EFFECT_PARTICLE>> particles_;
  std::map<int32_t, HELD_SPRITE> frames_;
  float frameTime_ = 0.0f;
  int32_t currentFrame_ = 1;
  int32_t nextStepTime_ = 0;
};

class GAME_EFFECTS {
public:
  // Reseeds the game's generator from its clock.
  explicit GAME_EFFECTS(const GAME_SERVICES &services);
  ~GAME_EFFECTS();
  GAME_EFFECTS(const GAME_EFFECTS &) = delete;
  GAME_EFFECTS &operator=(const GAME_EFFECTS &) = delete;

  void add(int32_t kind, float x, float y);
  // now: the game clock in ms.
  void update(int32_t now);
  void draw();
  void move_all(float dx, float dy);
  void clear();
  size_t count() const { return effects_.size(); }

  const std::map<int32_t, std::unique_ptr<GAME_EFFECT>> &effects() const {
    return effects_;
  }

private:
  const GAME_SERVICES &services_;
  std::map<int32_t, std::unique_ptr<GAME_EFFECT>> effects_;
  EXPLOSION_FRAMES explosionFrames_{};
  bool explosionFramesRead_ = false;
};

} // namespace game
