// The game's own draws, with the sequence its data and tuning were made
// with: state = state x 214013 + 2531011 (32 bits), each draw
// (state >> 16) & 0x7FFF, so values run 0 to 32767; seed 1 gives 41, 18467,
// 6334, ... A fresh generator behaves as if seeded with 1. This is not the
// engine's XS_RANDOM, which keeps its own sequence.
//
// Seeding from the clock goes through one replaceable seed source, so a test
// can replay a level's draws exactly. Not locked: main thread only.
#pragma once

#include <cstdint>

namespace game {

class GAME_RANDOM {
public:
  using SEED_SOURCE = uint32_t (*)();

  explicit GAME_RANDOM(uint32_t seed = 1) : state_(seed) {}

  void seed(uint32_t seed) { state_ = seed; }
  // Seeds from the seed source: the wall clock in seconds unless replaced.
  void seed_from_clock();
  // One draw, 0 to 32767.
  int32_t next();
  int32_t operator()() { return next(); }

  // Installs a seed source (null restores the wall clock) and answers the
  // one it replaces.
  static SEED_SOURCE set_seed_source(SEED_SOURCE source);

private:
  uint32_t state_;
};

// The game's one generator, as the runtime's rand() was.
GAME_RANDOM &game_random();

} // namespace game
