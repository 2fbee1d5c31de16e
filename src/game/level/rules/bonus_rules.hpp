// The arithmetic of the completion and destruction bonuses that does not
// need the field: the caps the shop raises, what a special pipe gives for a
// random draw, a bonus given back under the cap, the developers' gift of ten,
// and where a confirm button goes beside a selected cell, whole on the
// screen.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"

namespace game {

// The configured base cap plus shop item 8's value at its level k (none at
// k 0). Item 8 raises both caps.
int32_t bonus_cap(int32_t base_cap, int32_t item_level, int32_t item_value);

enum SPECIAL_PIPE_REWARD : int32_t {
  REWARD_SCORE = 0,
  REWARD_COMPLETION_BONUS = 1,
  REWARD_DESTRUCTION_BONUS = 2,
};

// A draw 0-99 against the score probability p1 and the completion-bonus
// probability p2 (percent); the rest of the range gives a destruction bonus.
int32_t special_pipe_reward(int32_t draw, int32_t p1, int32_t p2);

// A bonus count grown by one while below the cap.
int32_t count_plus_one_under_cap(int32_t count, int32_t cap);

// The developers' key adds ten bonuses; a count past the cap falls back to
// the configured base cap, without the shop's addition.
int32_t developer_bonus_gift(int32_t count, int32_t cap, int32_t base_cap);

// A confirm button of height h beside a cell centred at cy: above the cell,
// or below it when the cell is near the top of the screen.
float confirm_button_y(float cell_centre_y, float button_height);

// The point nearest `wanted` at which a button that covers `low` to `high`
// around its point (offsets: low's at most 0, high's at least 0) lies whole
// on a screen of that size. A button wider or higher than the screen keeps
// its left or top edge on it.
VEX::XS_VECTOR2 keep_on_screen(const VEX::XS_VECTOR2 &wanted,
                               const VEX::XS_VECTOR2 &low,
                               const VEX::XS_VECTOR2 &high, float width,
                               float height);

} // namespace game
