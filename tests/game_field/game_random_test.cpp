/*
 * Checks that a fresh GAME_RANDOM gives a fixed opening sequence and tops out at 32767. It also
 * checks that seed(0) restarts it, that the clock seed source can be swapped and handed back, and
 * that a level turns its obstacles with draws from the shared game_random().
 */
#include <gtest/gtest.h>

#include "game/field/game_random.hpp"
#include "game/field/level_description.hpp"

namespace game {
namespace {

TEST(GameRandom, FollowsTheRuntimeSequence) {
  GAME_RANDOM random;
  EXPECT_EQ(random.next(), 41);
  EXPECT_EQ(random.next(), 18467);
  EXPECT_EQ(random.next(), 6334);
  random.seed(0);
  EXPECT_EQ(random(), 38);
  int32_t highest = 0;
  for (int i = 0; i < 100000; ++i)
    highest = std::max(highest, random());
  EXPECT_EQ(highest, 32767);
}

uint32_t seven() {
  return 7;
}

TEST(GameRandom, ClockSeedingCanBeReplaced) {
  // set_seed_source hands back the source it replaces, which goes back in at the end so later
  // tests seed from the clock again.
  const GAME_RANDOM::SEED_SOURCE old = GAME_RANDOM::set_seed_source(seven);
  GAME_RANDOM a, b(7);
  a.seed_from_clock();
  EXPECT_EQ(a.next(), b.next());
  EXPECT_EQ(GAME_RANDOM::set_seed_source(old), seven);

  // The level turns its obstacles with it.
  game_random().seed(1);
  LEVEL_DESCRIPTION level;
  level.data().fieldWidth = level.data().fieldHeight = 2;
  level.data().allocate_grid();
  level.data().cell(0, 0).contentType = 1;
  level.data().cell(0, 0).obstacleType = 2;
  level.randomize_obstacle_angles(std::ref(game_random()));
  EXPECT_EQ(level.data().cell(0, 0).obstacleAngle, 90); // 41 mod 4 = 1
}

} // namespace
} // namespace game
