/*
 * Pure arithmetic for bonus caps, special-pipe draws, bonus counts and confirm-button placement.
 * No function reads or changes shared state, so they can be called in any order.
 */
#include "game/level/rules/bonus_rules.hpp"

#include <algorithm>

namespace game {

int32_t bonus_cap(int32_t base_cap, int32_t item_level, int32_t item_value) {
  // Example: base cap 5 with item level 2 and value 3 gives 8; at level 0 the value is ignored and
  // the cap stays 5.
  return base_cap + (item_level > 0 ? item_value : 0);
}

int32_t special_pipe_reward(int32_t draw, int32_t p1, int32_t p2) {
  if (draw < p1)
    return REWARD_SCORE;
  // With p1 30 and p2 50, draws 0-29 give score, 30-79 a completion bonus and 80-99 a destruction
  // bonus.
  if (draw < p1 + p2)
    return REWARD_COMPLETION_BONUS;
  return REWARD_DESTRUCTION_BONUS;
}

int32_t count_plus_one_under_cap(int32_t count, int32_t cap) {
  return count < cap ? count + 1 : count;
}

int32_t developer_bonus_gift(int32_t count, int32_t cap, int32_t base_cap) {
  const int32_t gift = count + 10;
  // Count 5 with cap 20 gives 15; count 15 would give 25, past the cap, so base_cap is returned
  // instead.
  return cap < gift ? base_cap : gift;
}

float confirm_button_y(float cell_centre_y, float button_height) {
  constexpr float GAP = 30.0f;
  constexpr float TOP_BAND = 100.0f;
  if (cell_centre_y > TOP_BAND)
    return cell_centre_y - button_height / 2 - GAP;
  return cell_centre_y + button_height / 2 + GAP;
}

VEX::XS_VECTOR2 keep_on_screen(const VEX::XS_VECTOR2 &wanted,
                               const VEX::XS_VECTOR2 &low,
                               const VEX::XS_VECTOR2 &high, float width,
                               float height) {
  const auto within = [](float at, float below, float above, float size) {
    // Width 800 with offsets -50 and 50 holds x in 50..750. When size - above is below -below,
    // std::max wins, so the left or top edge stays on screen.
    return std::max(std::min(at, size - above), -below);
  };
  return VEX::XS_VECTOR2(within(wanted.x, low.x, high.x, width),
                         within(wanted.y, low.y, high.y, height));
}

} // namespace game
