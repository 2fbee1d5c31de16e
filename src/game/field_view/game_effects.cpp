/*
 * Runs short-lived visual effects: GAME_EFFECTS keeps each effect under the smallest free id, sets
 * it up after storing it, updates them through update_and_drop, and draws or shifts them all. An
 * effect's update returns true once it is finished: a burst when its particle map is empty, an
 * explosion after its last frame. A burst draws one shared sprite once per started particle; an
 * explosion shows a single atlas frame by making only the current one opaque. Explosion frame
 * rects are read from the elements atlas on the first explosion and handed to every later effect.
 */
#include "game/field_view/game_effects.hpp"

#include <string>

#include "game/field/game_random.hpp"
#include "game/field_view/atlas_sprite.hpp"
#include "game/field_view/effect_container.hpp"

namespace game {

namespace {

// The two colours differ only in the top byte; frames switch between them to show or hide.
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
constexpr uint32_t CLEAR_WHITE = 0x00FFFFFFu;
constexpr float BURST_LIFETIME = 1.0f;
// The shared particle sprite waits at (-300, -300) until draw moves it onto each particle.
constexpr float PARKED = -300.0f;
constexpr const char *EXPLOSION_ID = "main_animations_explosion_";

} // namespace

GAME_EFFECT::GAME_EFFECT(const GAME_SERVICES &services,
                         const EXPLOSION_FRAMES &explosionFrames)
    : services_(services), explosionFrames_(explosionFrames) {}

void GAME_EFFECT::setup(int32_t kind, float x, float y) {
  kind_ = kind;
  x_ = x;
  y_ = y;
  if (is_burst())
    setup_burst();
  else if (kind == EFFECT_EXPLOSION)
    setup_explosion();
}

void GAME_EFFECT::setup_burst() {
  // Coin bursts use the coin picture and every other burst kind the star picture; particles are
  // keyed 1 to PARTICLE_COUNT.
  particleSprite_ =
      hold_sprite(kind_ == EFFECT_COIN ? COIN_PICTURE : STAR_PICTURE);
  particleSprite_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  particleSprite_->set_position(PARKED, PARKED);
  for (int32_t index = 1; index <= PARTICLE_COUNT; ++index) {
    auto particle = std::make_unique<EFFECT_PARTICLE>();
    particle->setup(index, kind_, x_, y_, BURST_LIFETIME);
    particles_[index] = std::move(particle);
  }
}

void GAME_EFFECT::setup_explosion() {
  for (int32_t n = 1; n <= FRAME_COUNT; ++n) {
    // Each frame holds its own texture reference, given back by its deleter when the effect goes.
    HELD_SPRITE sprite = hold_sprite(ELEMENTS_ATLAS_PICTURE);
    set_sprite_atlas_rect(explosionFrames_[size_t(n)], *sprite);
    sprite->set_position(x_, y_);
    sprite->set_color(CLEAR_WHITE);
    frames_[n] = std::move(sprite);
  }
  frameTime_ = services_.config_float(FRAME_TIME_KEY);
  currentFrame_ = 1;
  frames_[1]->set_color(OPAQUE_WHITE);
  // A step time of 0 makes the first update start the timer.
  nextStepTime_ = 0;
}

VEX::XC_MESH *GAME_EFFECT::frame(int32_t number) const {
  const auto found = frames_.find(number);
  return found == frames_.end() ? nullptr : found->second.get();
}

bool GAME_EFFECT::update(int32_t now) {
  return kind_ == EFFECT_EXPLOSION ? update_explosion(now) : update_burst(now);
}

bool GAME_EFFECT::update_burst(int32_t now) {
  update_and_drop(particles_, [&](EFFECT_PARTICLE &particle) {
    return particle.update(now, services_);
  });
  return particles_.empty();
}

// Each step is timed from the update that made it, so late updates stretch
// the animation instead of skipping frames.
bool GAME_EFFECT::update_explosion(int32_t now) {
  // With a frame time of 0.05 s and a first update at now = 1000, the next step falls due at 1050.
  if (nextStepTime_ == 0)
    nextStepTime_ = int32_t(float(now) + frameTime_ * 1000.0f);
  if (now < nextStepTime_)
    return false;
  // Past FRAME_COUNT, frame() finds nothing, so draw shows nothing until the effect is dropped.
  if (++currentFrame_ > FRAME_COUNT)
    return true;
  frames_[currentFrame_ - 1]->set_color(CLEAR_WHITE);
  frames_[currentFrame_]->set_color(OPAQUE_WHITE);
  nextStepTime_ = int32_t(float(now) + frameTime_ * 1000.0f);
  return false;
}

void GAME_EFFECT::draw() {
  if (kind_ == EFFECT_EXPLOSION) {
    if (VEX::XC_MESH *sprite = frame(currentFrame_))
      sprite->draw();
    return;
  }
  for (const auto &entry : particles_) {
    const EFFECT_PARTICLE &particle = *entry.second;
    if (!particle.started())
      continue;
    // One sprite serves every particle, repositioned, tinted and scaled before each draw.
    particleSprite_->set_position(particle.position().x, particle.position().y);
    particleSprite_->set_color(particle.color());
    particleSprite_->set_scale(particle.scale(), particle.scale(), 1.0f);
    particleSprite_->draw();
  }
}

void GAME_EFFECT::move_by(float dx, float dy) {
  for (auto &entry : particles_)
    entry.second->move_by(dx, dy);
  for (auto &entry : frames_) {
    // Adds the offset to each frame's current position; the shared particle sprite needs no shift,
    // since draw places it anew.
    const VEX::XS_TRANSFORM3 *transform = entry.second->get_transform();
    entry.second->set_position(transform->position.x + dx,
                               transform->position.y + dy);
  }
}

GAME_EFFECTS::GAME_EFFECTS(const GAME_SERVICES &services)
    : services_(services) {
  // Each new GAME_EFFECTS reseeds the shared random source from the clock.
  game_random().seed_from_clock();
}

GAME_EFFECTS::~GAME_EFFECTS() {
  clear();
}

void GAME_EFFECTS::add(int32_t kind, float x, float y) {
  // The atlas description is read only once, on the first explosion added.
  if (kind == EFFECT_EXPLOSION && !explosionFramesRead_) {
    const ELEMENT_ATLAS atlas = read_data_atlas(ELEMENTS_ATLAS_FILE);
    for (int32_t n = 1; n <= GAME_EFFECT::FRAME_COUNT; ++n)
      explosionFrames_[size_t(n)] =
          atlas.find(EXPLOSION_ID + std::to_string(n));
    explosionFramesRead_ = true;
  }
  const int32_t id = smallest_free_id(effects_);
  // The effect is stored before setup, so setup runs on the object already held in the map.
  auto effect = std::make_unique<GAME_EFFECT>(services_, explosionFrames_);
  GAME_EFFECT &added = *effect;
  effects_[id] = std::move(effect);
  added.setup(kind, x, y);
}

void GAME_EFFECTS::update(int32_t now) {
  update_and_drop(effects_,
                  [now](GAME_EFFECT &effect) { return effect.update(now); });
}

void GAME_EFFECTS::draw() {
  for (auto &entry : effects_)
    entry.second->draw();
}

void GAME_EFFECTS::move_all(float dx, float dy) {
  for (auto &entry : effects_)
    entry.second->move_by(dx, dy);
}

void GAME_EFFECTS::clear() {
  effects_.clear();
}

} // namespace game
