/*
 * Turns a won level into stars, score and stored records through RESULT_HOST. compute_result first
 * derives the stretched star limits from the shop level and its configured percentage, then awards
 * pack trophies and adds remaining-second points. It then updates the level record, and only after
 * the record is stored sets the trophy counters that read the player's totals. Statistics and the
 * players file are written last.
 */
#include "game/level/rules/level_result.hpp"

#include <algorithm>
#include <string>

#include "game/field/shop_items.hpp"
#include "game/field/trophy_ids.hpp"

namespace game {

float star_stretch(int32_t item_level, int32_t percent) {
  // A configured 25 gives 0.25; at item level 0 the percentage is ignored.
  return item_level > 0 ? float(percent) / 100.0f : 0.0f;
}

int32_t stars_for_water_time(int32_t water_ms, const STAR_LIMITS &limits) {
  const int32_t t3 = limits.timeFor3Stars * 1000;
  const int32_t t2 = limits.timeFor2Stars * 1000;
  // Each limit grows by its own share: t3 30 s with stretch 0.2 gives 36000 ms.
  const float l3 = float(t3) + limits.stretch * float(t3);
  const float l2 = float(t2) + limits.stretch * float(t2);
  // The sum reduces to l2, so the two-star limit sets the three-star bound. With t2 60 s and
  // stretch 0.2, l2 = 72000: 70000 ms gives 3 stars, 100000 gives 2 (below 144000), and 150000
  // gives 1.
  const float limit = (l2 - l3) + l3;
  const float w = float(water_ms);
  if (w < limit)
    return 3;
  if (w < 2.0f * limit)
    return 2;
  return 1;
}

int32_t remaining_seconds(int32_t water_ms, const STAR_LIMITS &limits) {
  const int32_t t3 = limits.timeFor3Stars * 1000;
  const double left =
      (double(t3) + double(limits.stretch) * double(t3) - double(water_ms)) /
      1000.0;
  // The cast truncates toward zero. With a stretched three-star time of 36000 ms and water at
  // 20500 ms, 15.5 s left becomes 15. A negative remainder is clamped to 0.
  const int32_t seconds = int32_t(left);
  return seconds < 0 ? 0 : seconds;
}

void compute_result(RESULT_HOST &host, const WIN_FACTS &facts, bool won,
                    LEVEL_RESULT &result) {
  // A lost or abandoned level writes no record, trophies or statistics.
  if (!won) {
    host.save_players();
    return;
  }
  // The configured percentage is only looked up when the item is bought; at k 0 the key is never
  // read.
  const int32_t k = facts.starItemLevel;
  const STAR_LIMITS limits{
      facts.timeFor3Stars, facts.timeFor2Stars,
      star_stretch(k, k > 0 ? host.config_int(
                                  shop_upgrade_value_key(SHOP_PATIENT_STARS, k))
                            : 0)};
  result.stars = stars_for_water_time(facts.waterMs, limits);
  // Pack trophies depend only on the level number, so they are awarded before scoring.
  award_pack_trophies(host, facts.level);
  // One-star wins earn no time points. With two or more stars, 15 seconds left at 10 points per
  // second add 150.
  if (result.stars > 1)
    result.score += remaining_seconds(facts.waterMs, limits) *
                    host.config_int("numberOfPointsPerRemainingSecond");
  // A faster, shorter route may score less with more stars, a slower one
  // more with fewer: neither takes back what the other won.
  const int32_t recordedStars = host.recorded_stars();
  const int32_t stars = std::max(result.stars, recordedStars);
  // Ties with the best score rewrite the whole record. The usage flags passed are true when any
  // bonus or press was used.
  if (result.score >= result.bestScore)
    host.store_level_result(result.score, stars, result.bonusesUsed != 0,
                            result.piecesPressed != 0);
  else if (stars > recordedStars)
    host.set_level_stars(stars);

  // These counters read totals that store_level_result has just recomputed, so they must follow
  // the record update.
  set_trophy_progress(host, TROPHY_TOTAL_SCORE, host.total_score());
  set_trophy_progress(host, TROPHY_STARS, host.total_stars());
  set_trophy_progress(host, TROPHY_THREE_STAR_LEVELS,
                      host.count_three_star_levels());
  set_trophy_progress(host, TROPHY_LEVELS_WITH_BONUS,
                      host.count_levels_bonuses_used());
  // Recorded before trophy 18 is set, but it has no ordering dependency on the star counters.
  record_network_size(host, host.start_network_size());
  set_trophy_progress(host, TROPHY_TWO_OR_THREE_STAR_LEVELS,
                      host.count_two_star_levels() +
                          host.count_three_star_levels());
  raise_bonus_use_trophy(host, result.bonusesUsed);
  set_trophy_progress(host, TROPHY_LEVELS_WITH_PRESS,
                      host.count_levels_press_used());

  // Level time is reported in whole seconds, truncated: 61999 ms becomes 61.
  host.write_statistics(facts.level, facts.completionUses,
                        facts.destructionUses, facts.pressUses,
                        facts.levelTimeMs / 1000);
  // Saved last, so every change above reaches the players file.
  host.save_players();
}

} // namespace game
