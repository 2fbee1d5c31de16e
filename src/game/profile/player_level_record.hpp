// One level's progress inside a player profile: its lock, best result, the
// two usage flags and a log of the coins that have paid out. Nothing reads
// the log: a replay of the level pays its coins again.
#pragma once

#include <cstdint>
#include <map>

namespace game {

// The field cell of a coin that has paid out.
struct COIN_RECORD {
  int32_t x = 0;
  int32_t y = 0;
};

struct PLAYER_LEVEL_RECORD {
  // Stored and saved as read; lookups go by the profile's map key.
  int32_t id = 0;
  bool lock = true;
  int32_t score = 0;
  // 0 to 3; a won level has at least 1: the most stars of any win.
  int32_t stars = 0;
  // Start true (as players.xml has them for a level never won, which the
  // counts pass over); a win at or above the best score without bonuses (or
  // press) clears them for good.
  bool bonusesUsed = true;
  bool pressUsed = true;
  // By running number 1, 2, ... in collection order.
  std::map<int32_t, COIN_RECORD> coins;
};

inline bool is_won(const PLAYER_LEVEL_RECORD &record) {
  return record.stars > 0;
}

} // namespace game
