/*
 * Implements the water strip: load cuts the numbered water frames from the elements atlas into a
 * map keyed 1 to FRAMES, and update advances the current frame on a millisecond timer. Only the
 * shown frame carries OPAQUE in its colour; show toggles it, and draw repeats the current sprite
 * COPIES times.
 */
#include "game/field_view/water_animation.hpp"

#include <string>

#include "game/field_view/atlas_sprite.hpp"

namespace game {

namespace {

constexpr uint32_t WHITE = 0x00ffffffu;
constexpr uint32_t OPAQUE = 0xff000000u;

} // namespace

WATER_ANIMATION::~WATER_ANIMATION() {
  release();
}

void WATER_ANIMATION::load(const FIELD_HOST &host) {
  // Earlier sprites go back first, so a second load returns the old texture references before
  // taking new ones.
  release();
  x = FIRST_X;
  y = 0.0f;
  const ELEMENT_ATLAS atlas = read_data_atlas(ELEMENTS_ATLAS_FILE);
  for (int32_t i = 1; i <= FRAMES; ++i) {
    FIELD_SPRITE sprite = take_sprite(ELEMENTS_ATLAS_PICTURE);
    set_sprite_atlas_rect(
        atlas.find("main_animations_water_" + std::to_string(i)), *sprite);
    sprite->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    sprite->set_color(WHITE);
    frames_[i] = std::move(sprite);
  }
  frameTime_ = host.config_float(FRAME_TIME_KEY);
  reset();
}

void WATER_ANIMATION::reset() {
  show(currentFrame_, false);
  currentFrame_ = 1;
  show(currentFrame_, true);
  nextStepTime_ = 0;
}

void WATER_ANIMATION::update(int32_t now) {
  if (now == -1)
    return;
  if (nextStepTime_ == 0)
    nextStepTime_ = int32_t(1000.0 * double(frameTime_) + double(now));
  if (now < nextStepTime_)
    return;
  show(currentFrame_, false);
  // Frame 15 wraps to 1; every other frame advances by one.
  currentFrame_ = currentFrame_ % FRAMES + 1;
  show(currentFrame_, true);
  nextStepTime_ = int32_t(double(now) + 1000.0 * double(frameTime_));
}

void WATER_ANIMATION::draw() {
  VEX::XC_MESH *sprite = frame_sprite(currentFrame_);
  if (!sprite)
    return;
  for (int32_t k = 0; k < COPIES; ++k) {
    // Copies start at x, x + 172 and so on up to x + 1204; with FIRST_X that runs from -7 to 1197.
    sprite->set_position(x + COPY_STEP * float(k), y, 0.0f);
    sprite->draw();
  }
}

void WATER_ANIMATION::release() {
  std::map<int32_t, FIELD_SPRITE> frames;
  frames.swap(frames_);
  for (auto &frame : frames)
    give_back_sprite(frame.second);
}

VEX::XC_MESH *WATER_ANIMATION::frame_sprite(int32_t frame) const {
  const auto found = frames_.find(frame);
  return found == frames_.end() ? nullptr : found->second.get();
}

void WATER_ANIMATION::show(int32_t frame, bool visible) {
  if (VEX::XC_MESH *sprite = frame_sprite(frame))
    sprite->set_color(WHITE | (visible ? OPAQUE : 0u));
}

} // namespace game
