// The eighteen trophies: each has a counter in the player profile that
// events of the game raise or set, up to three ranks whose thresholds and
// money rewards come from the configuration, and a new-trophy flag for the
// menus. This file holds the rank rule and the ways a counter changes; what
// it touches of the player, the configuration and the HUD goes through
// TROPHY_HOST, which the level scene implements.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/field/trophy_ids.hpp"

namespace game {

// Trophies 4, 5, 6, 8 and 12 pay their rank's money reward when a rank is
// reached; every other trophy is only awarded (or only counted), so no text
// may promise money for it.
bool trophy_pays_reward(int32_t trophy);

// Configuration keys of trophy n (1-18) and rank r (1-3).
std::string trophy_rank_count_key(int32_t trophy);
std::string trophy_condition_key(int32_t trophy, int32_t rank);
std::string trophy_reward_key(int32_t trophy, int32_t rank);

// The number of conditions, walked from rank 1, before the first one that
// is greater than the value: 0 to 3.
int32_t trophy_rank(int32_t value, const std::array<int32_t, 3> &conditions);

class TROPHY_HOST {
public:
  virtual ~TROPHY_HOST() = default;

  // An integer of the configuration; 0 for a missing key.
  virtual int32_t config_int(const std::string &key) const = 0;
  // The current player's counter of trophy 1-18.
  virtual int32_t trophy_counter(int32_t trophy) const = 0;
  virtual void set_trophy_counter(int32_t trophy, int32_t value) = 0;
  // Marks the trophy new for the menus and plays its sound.
  virtual void award_trophy(int32_t trophy) = 0;
  virtual void add_player_money(int32_t amount) = 0;
  // Fills and shows the trophy pop-up, when the level has one.
  virtual void show_trophy_popup(int32_t trophy, int32_t rank) = 0;
  // The HUD's money and bonus counters show the player's values again.
  virtual void refresh_hud_counters() = 0;
};

std::array<int32_t, 3> trophy_conditions(const TROPHY_HOST &host,
                                         int32_t trophy);

// Counter n grows by the amount, where -1 (what every caller passes) stands
// for +1. Trophies 4, 5, 6, 8 and 12 are awarded and rewarded when the rank
// rises.
void add_trophy_progress(TROPHY_HOST &host, int32_t trophy, int32_t amount);
// Counter n becomes the value. Trophies 7, 9, 10, 11, 14 and 18 are awarded
// (no money, no pop-up) when the rank rises.
void set_trophy_progress(TROPHY_HOST &host, int32_t trophy, int32_t value);
// Pays the rank's money, shows the pop-up and the new money at once.
void reward_trophy(TROPHY_HOST &host, int32_t trophy, int32_t rank);
// A won pack level: each of trophies 1-3 whose rank-1 condition is the pack
// (level / 5) and whose counter is 0 is counted and awarded.
void award_pack_trophies(TROPHY_HOST &host, int32_t level);
// Trophy 16 follows the most bonuses used on one level while below its
// rank-1 condition, awarded at each rise.
void raise_bonus_use_trophy(TROPHY_HOST &host, int32_t bonuses_used);
// Trophy 13 keeps the largest start network; never awarded here.
void record_network_size(TROPHY_HOST &host, int32_t cells);

} // namespace game
