/*
 * Checks how the tape picks a new piece's type. TAPE_PIPE_CHOICE keeps the available types with
 * their weights and maps a draw r in 0 to 9999 onto their scaled running sum, while draw_value
 * turns a run of draws into r. The TapeAdding tests drive a TAPE_RUN whose scripted draws feed
 * that choice and then a bonus draw.
 */
#include <gtest/gtest.h>

#include "game/level/tape_pipe_choice.hpp"
#include "tape_fixture.hpp"

namespace game {
namespace {

using test::SCRIPTED_DRAWS;
using test::TAPE_RUN;

TEST(TapePipeChoice, WalksTheScaledCumulativeWeights) {
  const TAPE_PIPE_CHOICE choice({{1, true}, {2, true}, {3, true}, {4, false}},
                                {{1, 10.0}, {2, 30.0}, {3, 60.0}, {4, 50.0}});
  ASSERT_EQ(choice.candidates().size(), 3u);
  EXPECT_DOUBLE_EQ(choice.total(), 100.0);
  // With a total of 100, r scales by 100/10000: type 1 takes r below 1000, type 2 up to 3999, type
  // 3 the rest. Each pair sits on a boundary, e.g. 1000 scales to 10, no longer below type 1's 10.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1},    {999, 1},  {1000, 2},
                                               {3999, 2}, {4000, 3}, {9999, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(choice.pick(c.first), c.second) << "r " << c.first;
}

TEST(TapePipeChoice, WithoutCandidatesOrWeightTheTypeIsOne) {
  EXPECT_EQ(TAPE_PIPE_CHOICE({{2, false}, {3, false}}, {{2, 5.0}}).pick(0), 1);
  // An empty list and a zero total both fall back to type 1, whatever r is.
  EXPECT_EQ(TAPE_PIPE_CHOICE({}, {}).pick(5000), 1);
  // Every weight 0: no division by a zero total.
  const TAPE_PIPE_CHOICE zero({{2, true}, {3, true}}, {{2, 0.0}, {3, 0.0}});
  EXPECT_EQ(zero.total(), 0.0);
  for (int32_t r : {0, 5000, 9999})
    EXPECT_EQ(zero.pick(r), 1);
}

TEST(TapePipeChoice, SpendsThreeDrawsOrTwoKPlusThree) {
  struct CASE {
    std::deque<int32_t> script;
    int32_t value;
    int32_t used;
  };
  // The first draw modulo 20 gives k. Then k discarded draws come before r, which is taken modulo
  // 10000, and k more come before the flip draw. An odd flip gives 9999 - r, so 11234 becomes
  // 1234.
  const CASE cases[] = {
      // k = 0: the second draw is r, the third the flip bit.
      {{20, 1234, 2}, 1234, 3},
      {{40, 11234, 1}, 9999 - 1234, 3},
      // k = 3: r from the fifth draw, flip from the ninth.
      {{3, 7777, 1, 2, 25678, 9, 1, 1, 0}, 5678, 9},
      {{23, 7777, 1, 2, 25678, 9, 0, 0, 1}, 9999 - 5678, 9},
  };
  for (const CASE &c : cases) {
    SCRIPTED_DRAWS draws{c.script};
    EXPECT_EQ(TAPE_PIPE_CHOICE::draw_value([&] { return draws(); }), c.value);
    EXPECT_EQ(draws.used, c.used);
    EXPECT_TRUE(draws.values.empty());
  }
  // k = 19, the most: 41 draws.
  SCRIPTED_DRAWS longest{{19, 0}};
  // After 19 come 19 discarded draws (the 0 and eighteen 1s), r = 42, 19 zeros and an even flip of
  // 0: 2 x 19 + 3 = 41.
  for (int32_t i = 0; i < 19; ++i)
    longest.values.push_back(i == 18 ? 42 : 1);
  for (int32_t i = 0; i < 20; ++i)
    longest.values.push_back(0);
  EXPECT_EQ(TAPE_PIPE_CHOICE::draw_value([&] { return longest(); }), 42);
  EXPECT_EQ(longest.used, 41);
}

// The tape's use of the choice: its draws, then the bonus draw.
TEST(TapeAdding, ChoosesTypeThenBonusFromTheDraws) {
  TAPE_RUN run;
  run.data.availablePipes = {{1, true}, {2, true}, {3, true}};
  run.host.config["probability_pipe1"] = 10.0f;
  run.host.config["probability_pipe2"] = 30.0f;
  run.host.config["probability_pipe3"] = 60.0f;
  run.data.percentOfBonusPipesOnTape = 25;
  // Types 1 to 3 weigh 10, 30 and 60 as in the first test, so r splits at 1000 and 4000. As 124
  // shows, the bonus draw is taken modulo 100 before the below-25 test.
  run.tape.init(run.data);

  struct CASE {
    std::deque<int32_t> script;
    int32_t type;
    bool bonus;
  };
  // Weights move as pieces come, so each case starts from a fresh init.
  const CASE cases[] = {
      {{0, 999, 0, 24}, 1, true},   // bonus draw 24 < 25
      {{0, 1000, 0, 25}, 2, false}, // 25 is not below 25
      {{0, 999, 1, 124}, 3, true},  // flipped to 9000
      {{3, 0, 0, 0, 4000, 0, 0, 0, 0, 99}, 3, false},
  };
  for (const CASE &c : cases) {
    run.tape.init(run.data);
    run.draws = SCRIPTED_DRAWS{c.script};
    run.tape.add_random_piece();
    ASSERT_EQ(run.tape.pieces().size(), 1u);
    const PIPE_PIECE &piece = *run.tape.pieces().at(1);
    EXPECT_EQ(piece.type(), c.type);
    EXPECT_EQ(piece.is_bonus(), c.bonus);
    // An empty script proves each case spent exactly its draws: four for k = 0, ten for k = 3.
    EXPECT_TRUE(run.draws.values.empty());
  }
}

TEST(TapeAdding, ShopItemTenAtLevelOneRaisesTheBonusShare) {
  for (int32_t level : {0, 1, 2}) {
    TAPE_RUN run;
    run.data.percentOfBonusPipesOnTape = 25;
    run.host.config["shop_10_upgrade1_value"] = 10.0f;
    run.host.shop[10] = level;
    // k = 0, r = 0, no flip gives type 1. The bonus draw of 30 is below 25 + 10 = 35 only at shop
    // level 1.
    run.draws = SCRIPTED_DRAWS{{0, 0, 0, 30}};
    run.tape.add_random_piece();
    EXPECT_EQ(run.tape.pieces().at(1)->is_bonus(), level == 1) << level;
  }
}

TEST(TapeAdding, NewPieceEntersAtTheRightEndTwoCellOnesTurned) {
  TAPE_RUN run;
  run.data.availablePipes = {{7, true}};
  // With no script every draw is 0, and the only candidate, a two-cell type, enters turned to 90.
  run.tape.add_random_piece();
  const PIPE_PIECE &piece = *run.tape.pieces().at(1);
  EXPECT_EQ(piece.type(), 7);
  EXPECT_EQ(piece.angle(), 90);
  EXPECT_FLOAT_EQ(piece.position().x, 833.0f);
  EXPECT_FLOAT_EQ(piece.position().y, 711.0f);
}

TEST(TapeAdding, TypeIsRarerWhileOnTheTapeAndGainsWhenTaken) {
  TAPE_RUN run;
  run.data.availablePipes = {{3, true}};
  run.tape.init(run.data);
  run.tape.add_random_piece();
  // Adding lowers the weight of 10 by the step of 5 but not below the step. Each take raises it by
  // 5, here past the configured 10.
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(3), 5.0);
  run.tape.add_random_piece();
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(3), 5.0); // not above step
  run.tape.take_piece(1);
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(3), 10.0);
  run.tape.take_piece(2);
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(3), 15.0);
}

TEST(TapeAdding, TutorialLocksForceTypesAndStopAdding) {
  struct CASE {
    bool a, b, c, d;
    int32_t type;
  };
  const CASE cases[] = {{true, false, false, false, 5},
                        {false, true, false, false, 2},
                        {true, false, true, false, 7},
                        {true, true, true, true, 5},
                        {false, false, false, false, 1}};
  // Lock a forces 5, b forces 2, and a with the reset flag forces 7. Everything set gives 5, and
  // nothing set leaves the draw to type 1.
  for (const CASE &c : cases) {
    TAPE_RUN run;
    run.data.availablePipes = {{1, true}};
    run.tape.reset_tutorial_locks(c.c);
    run.tape.set_tutorial_lock_a(c.a);
    run.tape.set_tutorial_lock_b(c.b);
    run.tape.set_tutorial_lock_d(c.d);
    run.tape.add_random_piece();
    ASSERT_EQ(run.tape.pieces().size(), 1u);
    EXPECT_EQ(run.tape.pieces().at(1)->type(), c.type);
  }

  // Lock a: one piece, and none more once it is taken.
  TAPE_RUN run;
  run.tape.set_tutorial_lock_a(true);
  run.tape.start();
  run.tape.take_piece(1);
  run.tape.add_random_piece();
  // 200 frames of 15 ms reach the 3000 ms adding delay, so the empty tape shows lock a still
  // holds.
  run.frames(200);
  EXPECT_TRUE(run.tape.pieces().empty());
  EXPECT_EQ(run.tape.taken_count(), 1);
}

} // namespace
} // namespace game
