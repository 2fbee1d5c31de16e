/*
 * Maps trophy numbers to configuration keys, computes ranks from three thresholds, and changes
 * counters through TROPHY_HOST. add_trophy_progress increments with saturation and pays money for
 * the paying set. set_trophy_progress overwrites and only awards a fixed set. The pack, bonus-use
 * and network helpers apply their own guards before calling these or the host directly.
 */
#include "game/level/rules/trophy_rules.hpp"

#include <algorithm>
#include <limits>

#include "game/field/trophy_ids.hpp"

namespace game {

namespace {

std::string trophy_prefix(int32_t trophy) {
  // Trophy 7 gives "trophy_7", so rank 2's condition key is "trophy_7_rank2_condition".
  return "trophy_" + std::to_string(trophy);
}

bool is_awarded_on_set(int32_t trophy) {
  // Trophies whose counters are overwritten from totals; a rank rise on them is awarded without
  // money.
  return trophy == TROPHY_TOTAL_SCORE || trophy == TROPHY_STARS ||
         trophy == TROPHY_THREE_STAR_LEVELS ||
         trophy == TROPHY_LEVELS_WITH_BONUS ||
         trophy == TROPHY_TWO_OR_THREE_STAR_LEVELS ||
         trophy == TROPHY_LEVELS_WITH_PRESS;
}

bool in_range(int32_t trophy) {
  // Numbers outside 1..TROPHY_COUNT are ignored by both progress functions.
  return trophy >= 1 && trophy <= TROPHY_COUNT;
}

} // namespace

bool trophy_pays_reward(int32_t trophy) {
  return trophy == TROPHY_BOMBS_USED || trophy == TROPHY_MAGIC_PIPES_USED ||
         trophy == TROPHY_PRESS_STEPS || trophy == TROPHY_PIPES_LAID ||
         trophy == TROPHY_BONUS_PIPE_REWARDS;
}

std::string trophy_rank_count_key(int32_t trophy) {
  return trophy_prefix(trophy) + "_numberOfRanks";
}

std::string trophy_condition_key(int32_t trophy, int32_t rank) {
  return trophy_prefix(trophy) + "_rank" + std::to_string(rank) + "_condition";
}

std::string trophy_reward_key(int32_t trophy, int32_t rank) {
  return trophy_prefix(trophy) + "_rank" + std::to_string(rank) + "_reward";
}

int32_t trophy_rank(int32_t value, const std::array<int32_t, 3> &conditions) {
  // Conditions {10, 50, 100}: value 5 gives 0, 60 gives 2, and 100 gives 3, because a condition
  // equal to the value counts as reached.
  for (int32_t r = 0; r < 3; ++r)
    if (conditions[r] > value)
      return r;
  return 3;
}

std::array<int32_t, 3> trophy_conditions(const TROPHY_HOST &host,
                                         int32_t trophy) {
  return {host.config_int(trophy_condition_key(trophy, 1)),
          host.config_int(trophy_condition_key(trophy, 2)),
          host.config_int(trophy_condition_key(trophy, 3))};
}

void add_trophy_progress(TROPHY_HOST &host, int32_t trophy, int32_t amount) {
  if (!in_range(trophy))
    return;
  // -1 counts as +1: every caller passes it.
  const int32_t step = amount == -1 ? 1 : amount;
  const int32_t before = host.trophy_counter(trophy);
  // A counter read from a hand-edited save may already be the largest int.
  const int32_t after = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t(before) + step, 0, std::numeric_limits<int32_t>::max()));
  host.set_trophy_counter(trophy, after);
  if (!trophy_pays_reward(trophy))
    return;
  // Rewards are looked up after the counter is stored, so the host already holds the new value
  // when it is rewarded.
  const std::array<int32_t, 3> conditions = trophy_conditions(host, trophy);
  const int32_t new_rank = trophy_rank(after, conditions);
  if (new_rank <= trophy_rank(before, conditions))
    return;
  host.award_trophy(trophy);
  // A step that jumps two ranks pays only the reward of the rank reached.
  reward_trophy(host, trophy, new_rank);
}

void set_trophy_progress(TROPHY_HOST &host, int32_t trophy, int32_t value) {
  if (!in_range(trophy))
    return;
  const int32_t before = host.trophy_counter(trophy);
  // The value is stored even when it is lower than before; no rank check prevents a drop.
  host.set_trophy_counter(trophy, value);
  if (!is_awarded_on_set(trophy))
    return;
  const std::array<int32_t, 3> conditions = trophy_conditions(host, trophy);
  if (trophy_rank(value, conditions) > trophy_rank(before, conditions))
    host.award_trophy(trophy);
}

void reward_trophy(TROPHY_HOST &host, int32_t trophy, int32_t rank) {
  host.add_player_money(host.config_int(trophy_reward_key(trophy, rank)));
  host.show_trophy_popup(trophy, rank);
  // The money shows now, not at the next change of the counters.
  host.refresh_hud_counters();
}

void award_pack_trophies(TROPHY_HOST &host, int32_t level) {
  if (level % 5 != 0)
    return;
  // Level 10 gives pack 2, and each pack trophy whose rank-1 condition is 2 and whose counter is
  // still 0 goes to 1.
  const int32_t pack = level / 5;
  for (int32_t trophy = TROPHY_MEADOW_PACKS; trophy <= TROPHY_ICE_PACKS;
       ++trophy) {
    if (host.trophy_counter(trophy) == 0 &&
        host.config_int(trophy_condition_key(trophy, 1)) == pack) {
      // These trophies do not pay, so this call only counts; the award comes next.
      add_trophy_progress(host, trophy, -1);
      host.award_trophy(trophy);
    }
  }
}

void raise_bonus_use_trophy(TROPHY_HOST &host, int32_t bonuses_used) {
  constexpr TROPHY_ID TROPHY = TROPHY_BONUSES_ON_ONE_LEVEL;
  const int32_t counter = host.trophy_counter(TROPHY);
  // Condition 5, counter 2 and 4 bonuses used set the counter to 4 and award it. Once the counter
  // reaches 5, nothing changes here.
  if (counter < host.config_int(trophy_condition_key(TROPHY, 1)) &&
      bonuses_used > counter) {
    host.set_trophy_counter(TROPHY, bonuses_used);
    host.award_trophy(TROPHY);
  }
}

void record_network_size(TROPHY_HOST &host, int32_t cells) {
  // Trophy 13 is not in the award-on-set list, so a larger network only stores the size.
  if (cells > host.trophy_counter(TROPHY_NETWORK_CELLS))
    set_trophy_progress(host, TROPHY_NETWORK_CELLS, cells);
}

} // namespace game
