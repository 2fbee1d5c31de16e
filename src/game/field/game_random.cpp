/*
 * Keeps the seed source in a file-local pointer that seed_from_clock calls and set_seed_source
 * swaps, and builds the shared generator on the first call to game_random; next relies on unsigned
 * 32-bit arithmetic wrapping.
 */
#include "game/field/game_random.hpp"

#include <ctime>

namespace game {

namespace {

uint32_t wall_clock_seconds() {
  return uint32_t(std::time(nullptr));
}

GAME_RANDOM::SEED_SOURCE seedSource = wall_clock_seconds;

} // namespace

void GAME_RANDOM::seed_from_clock() {
  seed(seedSource());
}

int32_t GAME_RANDOM::next() {
  state_ = state_ * 214013u + 2531011u;
  return int32_t((state_ >> 16) & 0x7FFFu);
}

GAME_RANDOM::SEED_SOURCE GAME_RANDOM::set_seed_source(SEED_SOURCE source) {
  const SEED_SOURCE previous = seedSource;
  seedSource = source ? source : wall_clock_seconds;
  return previous;
}

GAME_RANDOM &game_random() {
  static GAME_RANDOM generator;
  return generator;
}

} // namespace game
