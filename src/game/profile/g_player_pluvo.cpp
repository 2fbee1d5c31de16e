/*
 * Tracks a player's campaign progress and answers the menus' questions about it. Per-level records
 * sit in a map keyed 1, 2, ..., and most totals walk it from level 1 to last_open_level, the level
 * before the first locked record. Every constructor but the copy one ends in reset, which builds
 * records 1 to 45 with only level 1 open. Trophy counters, shop levels and new-trophy flags are
 * vectors reached through slot, so an out-of-range number is ignored or answered with 0 or false.
 * A win goes through store_level_result, which clamps the stars, folds the usage flags, opens the
 * next level and rebuilds the total score.
 */
#include "game/profile/g_player_pluvo.hpp"

#include <algorithm>

#include "game/profile/saturating_count.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/players.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/game_config.hpp"

namespace game {
namespace {

// Index of trophy or item n in a vector of that many entries; -1 outside.
int32_t slot(const std::vector<int32_t> &values, int32_t number) {
  // Numbers count from 1: with 18 entries, 1 gives index 0 and 18 gives 17, while 0, 19 or any
  // negative number give -1, which each caller below checks before indexing.
  return number >= 1 && number <= static_cast<int32_t>(values.size())
             ? number - 1
             : -1;
}

} // namespace

gPlayer_Pluvo::gPlayer_Pluvo() {
  reset();
}

gPlayer_Pluvo::gPlayer_Pluvo(const std::wstring &name) : gPlayer(name) {
  reset();
}

gPlayer_Pluvo::gPlayer_Pluvo(const pugi::xml_node &element) : gPlayer(element) {
  reset();
}

gPlayer_Pluvo::gPlayer_Pluvo(const gPlayer_Pluvo &other)
    : gPlayer(other), money(other.money), score(other.score),
      completion_bonuses(other.completion_bonuses),
      destruction_bonuses(other.destruction_bonuses),
      lastComicsShowed(other.lastComicsShowed),
      tutorialCompleted(other.tutorialCompleted),
      trophy_counters(other.trophy_counters) {}

gPlayer_Pluvo::~gPlayer_Pluvo() = default;

void gPlayer_Pluvo::reset() {
  const VEX::GAME_CONFIG &config = *VEX::fGetConfig();
  money = 0;
  score = 0;
  // Adding to 0 saturates the configured value, so a negative maximum starts the stock at 0.
  completion_bonuses =
      saturating_add(0, config.get_int("maximumNumberOfCompletionBonus"));
  destruction_bonuses =
      saturating_add(0, config.get_int("maximumNumberOfDestructionBonus"));
  lastComicsShowed = 0;
  tutorialCompleted = false;
  // The vectors must be sized here: while a vector is empty, slot answers -1 for every number.
  trophy_counters.assign(TROPHY_COUNT, 0);
  shop_levels.assign(SHOP_ITEM_COUNT, 0);
  new_trophies.assign(TROPHY_COUNT, 0);
  // Clearing first makes complete_level_records start from level 1 and build all 45 records.
  levels.clear();
  complete_level_records();
  // Cleared so that is_new_game judges the fresh records again.
  new_game_latch = false;
}

std::unique_ptr<PLAYER_LEVEL_RECORD>
gPlayer_Pluvo::fresh_level_record(int32_t level) {
  auto record = std::make_unique<PLAYER_LEVEL_RECORD>();
  record->id = level;
  record->lock = level != 1;
  return record;
}

void gPlayer_Pluvo::complete_level_records() {
  // This assumes keys 1 .. size with no gaps, as reset and load build them. A file of 10 records
  // gets fresh, locked records 11 to 45; a file of 45 or more records gets none.
  for (int32_t level = static_cast<int32_t>(levels.size()) + 1;
       level <= LEVEL_COUNT; ++level)
    levels[level] = fresh_level_record(level);
}

// ---- queries ------------------------------------------------------------

int32_t gPlayer_Pluvo::world_count() const {
  // Counts whole worlds only: 45 records give 3, and 14 give 0, as does a copied profile with no
  // records.
  return static_cast<int32_t>(levels.size()) / LEVELS_PER_WORLD;
}

int32_t gPlayer_Pluvo::last_open_level() const {
  const int32_t records = static_cast<int32_t>(levels.size());
  if (gAllLevelsOpen || records == 0)
    return records;
  // The map runs in ascending level order, so the first locked record ends the run. Open levels
  // 1-3 with level 4 locked give 3, and a locked level 1 gives 0.
  for (const auto &[level, record] : levels)
    if (record->lock)
      return level - 1;
  return records;
}

bool gPlayer_Pluvo::is_world_open(int32_t world) const {
  // World w counts as open once the run reaches its first level: world 2 needs a last_open_level
  // of at least 16.
  return gAllLevelsOpen || last_open_level() > (world - 1) * LEVELS_PER_WORLD;
}

bool gPlayer_Pluvo::is_level_locked(int32_t level) const {
  if (gAllLevelsOpen)
    return false;
  const PLAYER_LEVEL_RECORD *record = level_record(level);
  // A level without a record counts as unlocked.
  return record && record->lock;
}

int32_t gPlayer_Pluvo::level_score(int32_t level) const {
  const PLAYER_LEVEL_RECORD *record = level_record(level);
  return record ? record->score : 0;
}

int32_t gPlayer_Pluvo::level_stars(int32_t level) const {
  const PLAYER_LEVEL_RECORD *record = level_record(level);
  return record ? record->stars : 0;
}

template <typename TEST>
int32_t gPlayer_Pluvo::count_open_levels(TEST test) const {
  int32_t count = 0;
  const int32_t last = last_open_level();
  for (int32_t level = 1; level <= last; ++level)
    if (const PLAYER_LEVEL_RECORD *record = level_record(level))
      count += test(*record) ? 1 : 0;
  return count;
}

int32_t gPlayer_Pluvo::total_score() const {
  int32_t total = 0;
  const int32_t last = last_open_level();
  for (int32_t level = 1; level <= last; ++level)
    total = saturating_add(total, level_score(level));
  return total;
}

int32_t gPlayer_Pluvo::total_stars() const {
  int32_t total = 0;
  const int32_t last = last_open_level();
  for (int32_t level = 1; level <= last; ++level)
    total += level_stars(level);
  return total;
}

int32_t gPlayer_Pluvo::count_two_star_levels() const {
  return count_open_levels(
      [](const PLAYER_LEVEL_RECORD &record) { return record.stars == 2; });
}

int32_t gPlayer_Pluvo::count_three_star_levels() const {
  return count_open_levels(
      [](const PLAYER_LEVEL_RECORD &record) { return record.stars == 3; });
}

// An open level not yet won still has the flags' starting values: only a
// won level counts.
int32_t gPlayer_Pluvo::count_levels_bonuses_used() const {
  return count_open_levels([](const PLAYER_LEVEL_RECORD &record) {
    return is_won(record) && record.bonusesUsed;
  });
}

int32_t gPlayer_Pluvo::count_levels_press_used() const {
  return count_open_levels([](const PLAYER_LEVEL_RECORD &record) {
    return is_won(record) && record.pressUsed;
  });
}

int32_t gPlayer_Pluvo::world_stars(int32_t world) const {
  int32_t total = 0;
  // World w covers levels (w - 1) * 15 + 1 to w * 15, for example 16 to 30 for world 2; locked
  // levels add nothing.
  for (int32_t level = (world - 1) * LEVELS_PER_WORLD + 1;
       level <= world * LEVELS_PER_WORLD; ++level)
    if (!is_level_locked(level))
      total += level_stars(level);
  return total;
}

int32_t gPlayer_Pluvo::world_medals(int32_t world) const {
  // A profile of fewer than 15 levels has no world: no medals rather than a
  // division by zero.
  const int32_t worlds = world_count();
  if (worlds == 0)
    return 0;
  // With 3 worlds a medal costs 15 stars: 40 stars give 40 / 15 = 2.67, cut to 2, and a full 45
  // give 3.
  const double stars_per_medal = 45.0 / worlds;
  return static_cast<int32_t>(world_stars(world) / stars_per_medal);
}

bool gPlayer_Pluvo::has_new_trophies() const {
  for (int32_t flag : new_trophies)
    if (flag != 0)
      return true;
  return false;
}

int32_t gPlayer_Pluvo::current_pack() const {
  // Packs are five levels wide: a last open level of 7 gives 7 / 5 + 1 = 2, 10 gives 3, and 0
  // gives 1.
  return last_open_level() / 5 + 1;
}

bool gPlayer_Pluvo::is_new_game() const {
  // The latch is mutable so this const query can keep its answer; only reset clears it.
  if (!new_game_latch)
    new_game_latch = last_open_level() == 1 && level_score(1) == 0;
  return new_game_latch;
}

PLAYER_LEVEL_RECORD *gPlayer_Pluvo::level_record(int32_t level) const {
  // find, not operator[], so asking about level 0 or 46 adds no entry.
  const auto found = levels.find(level);
  return found == levels.end() ? nullptr : found->second.get();
}

PLAYER_LEVEL_RECORD *gPlayer_Pluvo::current_level_record() const {
  return level_record(gCurrentLevel);
}

// ---- updates ------------------------------------------------------------

void gPlayer_Pluvo::clear_new_trophies() {
  new_trophies.assign(TROPHY_COUNT, 0);
}

void gPlayer_Pluvo::award_trophy(int32_t trophy) {
  // The sound plays before the number is checked, so an out-of-range trophy still plays it but
  // marks nothing.
  VEX_GF::fGetSoundManager()->play("sound_get_trophy", false, 0.0f, 0.0f);
  const int32_t index = slot(new_trophies, trophy);
  if (index >= 0)
    new_trophies[index] = 1;
}

int32_t gPlayer_Pluvo::store_level_result(int32_t level_score,
                                          int32_t level_stars,
                                          bool bonuses_used, bool press_used) {
  set_level_stars(level_stars);
  if (PLAYER_LEVEL_RECORD *record = current_level_record()) {
    // Adding to 0 stores a negative score as 0.
    record->score = saturating_add(0, level_score);
    // The AND keeps a cleared flag cleared: once one win reports false, later wins that report
    // true leave it false.
    record->bonusesUsed = record->bonusesUsed && bonuses_used;
    record->pressUsed = record->pressUsed && press_used;
  }
  // Only a level below the record count opens a successor, so a win on level 45 of 45 opens
  // nothing.
  if (gCurrentLevel < static_cast<int32_t>(levels.size()))
    if (PLAYER_LEVEL_RECORD *next = level_record(gCurrentLevel + 1))
      next->lock = false;
  // score is rebuilt from the open levels' scores, which replaces whatever add_score had added.
  score = total_score();
  return score;
}

void gPlayer_Pluvo::set_level_stars(int32_t level_stars) {
  if (PLAYER_LEVEL_RECORD *record = current_level_record())
    record->stars = std::clamp(level_stars, 0, MAX_STARS);
}

void gPlayer_Pluvo::add_collected_coin(int32_t x, int32_t y) {
  PLAYER_LEVEL_RECORD *record = current_level_record();
  if (!record)
    return;
  // Takes the next number after the highest so far: an empty log gives 1, and keys 1-3 give 4.
  const int32_t next =
      record->coins.empty() ? 1 : record->coins.rbegin()->first + 1;
  record->coins[next] = COIN_RECORD{x, y};
}

void gPlayer_Pluvo::add_money(int64_t amount) {
  money = saturating_add(money, amount);
}

void gPlayer_Pluvo::add_score(int64_t amount) {
  score = saturating_add(score, amount);
}

void gPlayer_Pluvo::add_completion_bonuses(int64_t amount) {
  completion_bonuses = saturating_add(completion_bonuses, amount);
}

void gPlayer_Pluvo::add_destruction_bonuses(int64_t amount) {
  destruction_bonuses = saturating_add(destruction_bonuses, amount);
}

void gPlayer_Pluvo::add_trophy_progress(int32_t trophy, int64_t amount) {
  const int32_t index = slot(trophy_counters, trophy);
  if (index >= 0)
    trophy_counters[index] = saturating_add(trophy_counters[index], amount);
}

int32_t gPlayer_Pluvo::trophy_progress(int32_t trophy) const {
  const int32_t index = slot(trophy_counters, trophy);
  return index >= 0 ? trophy_counters[index] : 0;
}

int32_t gPlayer_Pluvo::shop_level(int32_t item) const {
  const int32_t index = slot(shop_levels, item);
  return index >= 0 ? shop_levels[index] : 0;
}

void gPlayer_Pluvo::set_shop_level(int32_t item, int32_t level) {
  const int32_t index = slot(shop_levels, item);
  // A negative level is stored as 0.
  if (index >= 0)
    shop_levels[index] = std::max(level, 0);
}

bool gPlayer_Pluvo::is_trophy_new(int32_t trophy) const {
  const int32_t index = slot(new_trophies, trophy);
  return index >= 0 && new_trophies[index] != 0;
}

std::unique_ptr<gPlayer_Pluvo> make_profile(const std::wstring &name) {
  return std::make_unique<gPlayer_Pluvo>(name);
}

gPlayer_Pluvo *current_profile() {
  return fGetPlayers().current;
}

} // namespace game
