// Inscriptions that rise from a spot on the field and fade out: the points
// won, or the icon of a bonus received. BONUS_ICON_EFFECTS hands out ids like
// GAME_EFFECTS, updates and draws in id order and deletes an inscription in
// the update that finishes it.
//
// An inscription counts frame time only (the game clock passed to update is
// not used) and stays where it started when the field scrolls. The points
// are printed with the shared font "font_cg_25_orange", whose colour and
// alignment are put back after each print. Every construction of the
// container reseeds the game's generator from its clock. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "PRIMITIVES/xs_color.hpp"
#include "game/field/game_services.hpp"
#include "game/field_view/effect_fonts.hpp"
#include "game/field_view/field_sprite.hpp"

namespace game {

constexpr int32_t BONUS_ICON_SCORE = 0;
constexpr int32_t BONUS_ICON_DESTRUCTION = 1;
constexpr int32_t BONUS_ICON_COMPLETION = 2;

class BONUS_ICON_EFFECT {
public:
  static constexpr const char *DESTRUCTION_PICTURE =
      "graphics/main/interface destruction_icon.png";
  static constexpr const char *COMPLETION_PICTURE =
      "graphics/main/interface completion_icon.png";
  static constexpr const char *SCORE_FONT = "font_cg_25_orange";
  static constexpr const char *DISTANCE_KEY = "fadeEffectDistance";
  static constexpr const char *TOTAL_TIME_KEY = "fadeEffectTotalTime";

  // The services (not owned) must outlive the inscription.
  BONUS_ICON_EFFECT(const GAME_SERVICES &services, const FONT_FINDER &fonts);

  void setup(int32_t kind, float x, float y, int32_t value);
  // True once the elapsed frame time reaches the total time; at once when
  // the total time is 0 or less.
  bool update();
  void draw();
  // Inscriptions stay put when the field scrolls.
  void move_by(float, float) {}

  // The x shift of the printed points by their number of digits.
  static int32_t text_shift(int32_t value);

  int32_t kind() const { return kind_; }
  float current_x() const { return currentX_; }
  float current_y() const { return currentY_; }
  VEX::XS_COLOR color() const { return color_; }
  VEX::XC_MESH *icon() const { return icon_.get(); }
  VEX::XC_FONT *font() const { return font_; }

private:
  const GAME_SERVICES &services_;
  const FONT_FINDER &fonts_;
  HELD_SPRITE icon_;
  float startX_ = -200.0f, startY_ = -200.0f;
  int32_t kind_ = BONUS_ICON_SCORE;
  int32_t value_ = 0;
  float totalTime_ = 0.0f;
  float elapsed_ = 0.0f;
  float distance_ = 0.0f;
  VEX::XC_FONT *font_ = nullptr;
  VEX::XS_COLOR color_{0xFFFFFFFFu};
  float currentX_ = 0.0f, currentY_ = 0.0f;
};

class BONUS_ICON_EFFECTS {
public:
  // Reseeds the game's generator from its clock. Fonts come from the
  // game's font list unless a finder is given.
  explicit BONUS_ICON_EFFECTS(const GAME_SERVICES &services,
                              FONT_FINDER fonts = game_font);
  ~BONUS_ICON_EFFECTS();
  BONUS_ICON_EFFECTS(const BONUS_ICON_EFFECTS &) = delete;
  BONUS_ICON_EFFECTS &operator=(const BONUS_ICON_EFFECTS &) = delete;

  void add(int32_t kind, float x, float y, int32_t value);
  // The clock is not used: inscriptions run on frame time.
  void update(int32_t now);
  void draw();
  void move_all(float dx, float dy);
  void clear();
  size_t count() const { return effects_.size(); }

  const std::map<int32_t, std::unique_ptr<BONUS_ICON_EFFECT>> &effects() const {
    return effects_;
  }

private:
  const GAME_SERVICES &services_;
  FONT_FINDER fonts_;
  std::map<int32_t, std::unique_ptr<BONUS_ICON_EFFECT>> effects_;
};

} // namespace game
