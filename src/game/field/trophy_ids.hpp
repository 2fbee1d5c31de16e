// The eighteen trophies by the numbers the data gives them: the counters in
// players.xml, the configuration's "trophy_<n>_..." keys and the strings'
// "trophy_item<n>_..." keys all count from 1 in this order.
#pragma once

#include <cstdint>

namespace game {

enum TROPHY_ID : int32_t {
  // Completed packs of the meadow, the red canyon and the frozen peaks.
  TROPHY_MEADOW_PACKS = 1,
  TROPHY_CANYON_PACKS = 2,
  TROPHY_ICE_PACKS = 3,
  TROPHY_BOMBS_USED = 4,
  TROPHY_MAGIC_PIPES_USED = 5,
  // Two steps for each piece the press takes.
  TROPHY_PRESS_STEPS = 6,
  TROPHY_TOTAL_SCORE = 7,
  TROPHY_PIPES_LAID = 8,
  TROPHY_STARS = 9,
  TROPHY_THREE_STAR_LEVELS = 10,
  TROPHY_LEVELS_WITH_BONUS = 11,
  TROPHY_BONUS_PIPE_REWARDS = 12,
  TROPHY_NETWORK_CELLS = 13,
  TROPHY_TWO_OR_THREE_STAR_LEVELS = 14,
  TROPHY_SHOP_PURCHASES = 15,
  TROPHY_BONUSES_ON_ONE_LEVEL = 16,
  TROPHY_OBSTACLES_BLOWN_UP = 17,
  TROPHY_LEVELS_WITH_PRESS = 18,
};

constexpr int32_t TROPHY_COUNT = TROPHY_LEVELS_WITH_PRESS;

} // namespace game
