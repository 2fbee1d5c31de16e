// Winning a level: the stars from the water timer, the score of the
// remaining seconds, and the record of a won level - the player's best score
// and stars, the trophies that follow the records, the statistics file and
// the players file, all written before the water animation plays so that
// leaving during it keeps the result. What this touches of the player goes
// through RESULT_HOST, which the level scene implements.
#pragma once

#include <cstdint>

#include "game/level/rules/trophy_rules.hpp"

namespace game {

// The result the finish window reads, seven ints in this order.
struct LEVEL_RESULT {
  int32_t moneyOnLevel = 0;
  int32_t moneyCollected = 0;
  int32_t score = 0;
  int32_t bestScore = 0;
  // 0 until the level is won.
  int32_t stars = 0;
  int32_t bonusesUsed = 0;
  int32_t piecesPressed = 0;
};

// The level's star limits in whole seconds and the share q (0 when shop item
// 6 is not bought) by which the shop stretches them.
struct STAR_LIMITS {
  int32_t timeFor3Stars = 0;
  int32_t timeFor2Stars = 0;
  float stretch = 0.0f;
};

// q of shop item 6 at level k (0 for none): the configured percentage / 100.
float star_stretch(int32_t item_level, int32_t percent);
// Three stars below the stretched two-star limit, two below twice it, else
// one: the two-star limit decides three stars, as the game always has.
int32_t stars_for_water_time(int32_t water_ms, const STAR_LIMITS &limits);
// Whole seconds left of the stretched three-star time, 0 when past it.
int32_t remaining_seconds(int32_t water_ms, const STAR_LIMITS &limits);

struct WIN_FACTS {
  int32_t level = 1;
  int32_t waterMs = 0;
  int32_t levelTimeMs = 0;
  int32_t timeFor3Stars = 0;
  int32_t timeFor2Stars = 0;
  // The player's level of shop item 6.
  int32_t starItemLevel = 0;
  int32_t completionUses = 0;
  int32_t destructionUses = 0;
  int32_t pressUses = 0;
};

class RESULT_HOST : public TROPHY_HOST {
public:
  // The stars on the won level's record.
  virtual int32_t recorded_stars() const = 0;
  // Stores the score and stars given in the level's record (its usage flags
  // can only clear), unlocks the next level and recomputes the player's
  // totals. What to store is compute_result's to decide.
  virtual void store_level_result(int32_t score, int32_t stars,
                                  bool bonuses_used, bool press_used) = 0;
  // Sets the record's stars to those given; nothing else changes.
  virtual void set_level_stars(int32_t stars) = 0;
  virtual int32_t total_score() const = 0;
  virtual int32_t total_stars() const = 0;
  virtual int32_t count_two_star_levels() const = 0;
  virtual int32_t count_three_star_levels() const = 0;
  virtual int32_t count_levels_bonuses_used() const = 0;
  virtual int32_t count_levels_press_used() const = 0;
  // Cells of the won field's start network.
  virtual int32_t start_network_size() const = 0;
  virtual void write_statistics(int32_t level, int32_t completion_uses,
                                int32_t destruction_uses, int32_t press_uses,
                                int32_t seconds) = 0;
  virtual void save_players() = 0;
};

// The stars, the score of the remaining seconds, the record, the trophies,
// the statistics and the players file, for a won level; any other state only
// saves the players. The record keeps the best score and the most stars,
// each on its own: a win at or above the best score stores the whole record
// with the more stars of the two, a win below it only raises the stars.
void compute_result(RESULT_HOST &host, const WIN_FACTS &facts, bool won,
                    LEVEL_RESULT &result);

} // namespace game
