/*
 * Builds the candidate list from types 1 to 17, rising, when the choice is made, then turns
 * generator draws into a mirrored value and walks the scaled cumulative weights to a type.
 */
#include "game/level/tape_pipe_choice.hpp"

namespace game {

namespace {
constexpr int32_t LAST_PIPE_TYPE = 17;
constexpr int32_t VALUE_RANGE = 10000;
} // namespace

TAPE_PIPE_CHOICE::TAPE_PIPE_CHOICE(const std::map<int32_t, bool> &available,
                                   const std::map<int32_t, double> &weights) {
  for (int32_t type = 1; type <= LAST_PIPE_TYPE; ++type) {
    const auto allowed = available.find(type);
    if (allowed == available.end() || !allowed->second)
      continue;
    const auto weight = weights.find(type);
    // A type the level allows but without a weight stays a candidate with weight 0; for a value of
    // 0 or more it never becomes the first entry above r.
    const double w = weight == weights.end() ? 0.0 : weight->second;
    candidates_.push_back({type, w});
    total_ += w;
  }
}

int32_t TAPE_PIPE_CHOICE::draw_value(const RANDOM_DRAW &draw) {
  // For k = 0 the value and the flip come from single draws, three in all; otherwise the value is
  // the last of k draws and the flip the last of k more, 2k + 3 in all.
  const int32_t k = draw() % 20;
  const int32_t first = draw();
  int32_t value = 0;
  int32_t flip = 0;
  if (k == 0) {
    value = first % VALUE_RANGE;
    flip = draw() & 1;
  } else {
    // The tuning was made with this exact sequence of draws: k draws for the
    // value, one that is spent, k for the flip.
    for (int32_t i = 0; i < k; ++i)
      value = draw() % VALUE_RANGE;
    draw();
    for (int32_t i = 0; i < k; ++i)
      flip = draw() & 1;
  }
  // Flip 1 mirrors the value, so 0 becomes 9999 and 9999 becomes 0.
  return flip == 1 ? VALUE_RANGE - 1 - value : value;
}

int32_t TAPE_PIPE_CHOICE::pick(int32_t value) const {
  if (!(total_ > 0.0))
    return 1;
  // Scaling makes the weights sum to 10000: weights 2 and 6 give bands of 2500 and 7500, so r of 0
  // to 2499 picks the first type and 2500 to 9999 the second.
  const double scale = double(VALUE_RANGE) / total_;
  double cumulative = 0.0;
  for (const CANDIDATE &candidate : candidates_) {
    cumulative += scale * candidate.weight;
    if (cumulative > double(value))
      return candidate.type;
  }
  return 1;
}

} // namespace game
