// The tape's weighted draw of a pipe type. The candidates are the types the
// level allows, in rising order, each with its current weight; one choice
// spends a varying number of draws of the game's generator (3, or 2k + 3
// for a first draw k of 1 to 19) to find a value r of 0 to 9999 and a flip
// bit, mirrors r on the flip, and walks the cumulative weights scaled to
// 10000 to the first entry above r.
//
// Without candidates, or when every weight is 0 (which would divide by a
// zero total), the choice is type 1; the draws are spent all the same, so
// the generator's sequence does not depend on the weights.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace game {

class TAPE_PIPE_CHOICE {
public:
  // One draw of 0 to 32767.
  using RANDOM_DRAW = std::function<int32_t()>;

  struct CANDIDATE {
    int32_t type;
    double weight;
  };

  // Types 1 to 17 that the level makes available (a type without an entry
  // is not), with their weights (a type without a weight weighs 0).
  TAPE_PIPE_CHOICE(const std::map<int32_t, bool> &available,
                   const std::map<int32_t, double> &weights);

  // The value r (0 to 9999) after the flip, from the draws.
  static int32_t draw_value(const RANDOM_DRAW &draw);
  // The type that a value r of 0 to 9999 picks.
  int32_t pick(int32_t value) const;
  int32_t choose(const RANDOM_DRAW &draw) const {
    return pick(draw_value(draw));
  }

  const std::vector<CANDIDATE> &candidates() const { return candidates_; }
  double total() const { return total_; }

private:
  std::vector<CANDIDATE> candidates_;
  double total_ = 0.0;
};

} // namespace game
