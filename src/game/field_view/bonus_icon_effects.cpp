/*
 * Runs rising, fading inscriptions. Each rises by a configured distance over a configured time
 * while its alpha falls from 255 to 0, and is drawn either as a held icon picture or as points
 * printed in a font. The container stores each under the smallest free id, updates them in id
 * order and drops each one in the update that finishes it.
 */
#include "game/field_view/bonus_icon_effects.hpp"

#include <algorithm>
#include <string>

#include "game/field/game_random.hpp"
#include "game/field_view/effect_container.hpp"

namespace game {

BONUS_ICON_EFFECT::BONUS_ICON_EFFECT(const GAME_SERVICES &services,
                                     const FONT_FINDER &fonts)
    : services_(services), fonts_(fonts) {}

void BONUS_ICON_EFFECT::setup(int32_t kind, float x, float y, int32_t value) {
  kind_ = kind;
  startX_ = x;
  startY_ = y;
  value_ = value;
  // Icon kinds get an opaque white tint and a centred sprite. The score kind only looks up its
  // font, which may be null, and then nothing is drawn. Any other kind gets neither.
  if (kind == BONUS_ICON_DESTRUCTION || kind == BONUS_ICON_COMPLETION) {
    color_ = VEX::XS_COLOR(0xFFFFFFFFu);
    icon_ = hold_sprite(kind == BONUS_ICON_DESTRUCTION ? DESTRUCTION_PICTURE
                                                       : COMPLETION_PICTURE);
    icon_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
    icon_->set_position(x, y);
  } else if (kind == BONUS_ICON_SCORE) {
    font_ = fonts_ ? fonts_(SCORE_FONT) : nullptr;
  }
  currentX_ = x;
  currentY_ = y;
  distance_ = services_.config_float(DISTANCE_KEY);
  totalTime_ = services_.config_float(TOTAL_TIME_KEY);
  elapsed_ = 0.0f;
}

// A total time of 0 or less (or one that is not a number) ends the
// inscription at once; the fraction never leaves 0..1, so the alpha and the
// rise stay whole numbers.
bool BONUS_ICON_EFFECT::update() {
  elapsed_ += services_.frame_time();
  const float f =
      totalTime_ > 0.0f ? std::clamp(elapsed_ / totalTime_, 0.0f, 1.0f) : 1.0f;
  currentX_ = startX_;
  // With distance 40, at half the total time the inscription sits 20 pixels above its start with
  // alpha 127.
  currentY_ = startY_ - distance_ * f;
  color_.a = uint8_t(int32_t(255.0f - 255.0f * f));
  return f >= 1.0f;
}

// Digits are counted on the decimal text, minus sign included: 7 shifts by 10, 42 by 15, and -42
// has three characters and shifts by 25. Five or more characters fall back to 10.
int32_t BONUS_ICON_EFFECT::text_shift(int32_t value) {
  switch (std::to_string(value).size()) {
  case 2:
    return 15;
  case 3:
    return 25;
  case 4:
    return 35;
  default:
    return 10;
  }
}

void BONUS_ICON_EFFECT::draw() {
  if (icon_) {
    icon_->set_position(currentX_, currentY_);
    icon_->set_color(color_);
    icon_->draw();
    return;
  }
  if (kind_ != BONUS_ICON_SCORE || !font_)
    return;
  const VEX::XC_MESH *mesh = font_->get_mesh();
  // The first vertex's colour is taken as the font's colour to restore after printing; an empty or
  // missing mesh restores opaque white.
  const uint32_t savedColor =
      mesh && !mesh->is_empty() ? mesh->get_vertex_color(0) : 0xFFFFFFFFu;
  const int32_t savedAlignment = font_->alignment;
  font_->set_color(color_.get());
  font_->alignment = VEX::HS_MID;
  font_->print(int32_t(currentX_) + text_shift(value_), int32_t(currentY_),
               "%i", value_);
  font_->set_color(savedColor);
  font_->alignment = savedAlignment;
}

BONUS_ICON_EFFECTS::BONUS_ICON_EFFECTS(const GAME_SERVICES &services,
                                       FONT_FINDER fonts)
    : services_(services), fonts_(std::move(fonts)) {
  game_random().seed_from_clock();
}

BONUS_ICON_EFFECTS::~BONUS_ICON_EFFECTS() {
  clear();
}

void BONUS_ICON_EFFECTS::add(int32_t kind, float x, float y, int32_t value) {
  const int32_t id = smallest_free_id(effects_);
  auto effect = std::make_unique<BONUS_ICON_EFFECT>(services_, fonts_);
  // The reference is taken before the pointer moves into the map, so setup runs on the stored
  // effect.
  BONUS_ICON_EFFECT &added = *effect;
  effects_[id] = std::move(effect);
  added.setup(kind, x, y, value);
}

void BONUS_ICON_EFFECTS::update(int32_t) {
  update_and_drop(effects_,
                  [](BONUS_ICON_EFFECT &effect) { return effect.update(); });
}

void BONUS_ICON_EFFECTS::draw() {
  for (auto &entry : effects_)
    entry.second->draw();
}

void BONUS_ICON_EFFECTS::move_all(float dx, float dy) {
  for (auto &entry : effects_)
    entry.second->move_by(dx, dy);
}

void BONUS_ICON_EFFECTS::clear() {
  effects_.clear();
}

} // namespace game
