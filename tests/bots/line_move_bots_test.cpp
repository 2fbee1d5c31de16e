/*
 * Tests the straight-line move bots: the move to an absolute point, the move-on that adds an
 * offset to the current position, and the loop that goes back and forth between two points through
 * an inner move it owns. The xs_over helper ticks a bot n times and records x after each tick,
 * which makes each step of a move visible. The tests check how duration and speed are paired, when
 * the start is read during a delay, what BM_FINISH does and where the final snap lands. They also
 * check that zero-length moves produce no NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PRIMITIVES/point_math.hpp"
#include "bot_ticks.hpp"
#include "bots/xc_bot_move.hpp"
#include "bots/xc_bot_move_loop.hpp"
#include "bots/xc_bot_move_on.hpp"

namespace VEX {
namespace {

// The x positions after each of n ticks.
std::vector<float> xs_over(XC_BASE &bot, const XS_TRANSFORM3 &t, float dt,
                           int n) {
  std::vector<float> xs;
  for (int i = 0; i < n; ++i) {
    tick(bot, dt);
    xs.push_back(t.position.x);
  }
  return xs;
}

TEST(MoveBot, PlainMoveSequence) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f);
  FINISH_COUNTER counter;
  XC_BOT_MOVE move(&t, 1.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f);
  set_finish_event(move, &counter.record);
  // The plain move holds the start on its first tick, so five ticks give 0 to 10 in steps of 2.5,
  // and the end is reached on the fifth.
  EXPECT_EQ(xs_over(move, t, 0.25f, 5),
            (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(tick(move, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.position.x, 10.0f);
  EXPECT_EQ(counter.calls, 1);
  // The move passes the record's target object as the argument too.
  EXPECT_EQ(counter.argument, intptr_t(&counter));
}

TEST(MoveBot, TimingPair) {
  struct CASE {
    float duration, speed, expected;
  };
  // Only speed: the distance from (100, 100) to (100, 200) is 100, and 100 / 50 = 2 s. Neither
  // given: the default is 1 s. Both given: the duration of 3 s wins.
  for (const CASE c : {CASE{0.0f, 50.0f, 2.0f}, CASE{0.0f, 0.0f, 1.0f},
                       CASE{3.0f, 50.0f, 3.0f}}) {
    XS_TRANSFORM3 t = at(100.0f, 100.0f);
    XC_BOT_MOVE move(&t, c.duration, c.speed, 100.0f, 200.0f, 0.0f, 0.0f);
    EXPECT_EQ(move.duration, c.expected) << c.duration << " " << c.speed;
  }
}

TEST(MoveBot, DelayCapturesStartWhenItRunsOut) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f);
  XC_BOT_MOVE move(&t, 1.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.5f);
  EXPECT_EQ(tick(move, 0.25f), 0);
  t.position.x = 6.0f; // moved by someone else during the delay
  EXPECT_EQ(tick(move, 0.25f), 0);
  // The start is read on the tick on which the 0.5 s delay runs out, so the outside move to 6
  // becomes the start.
  EXPECT_EQ(move.start_point.x, 6.0f);
  // From 6 to 10 over 1 s in 0.5 s ticks: the first tick holds at 6, then 8 and 10.
  EXPECT_EQ(xs_over(move, t, 0.5f, 3), (std::vector<float>{6.0f, 8.0f, 10.0f}));
}

TEST(MoveBot, FinishDuringDelayJumpsAndWaitsDelayOut) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f);
  FINISH_COUNTER counter;
  XC_BOT_MOVE move(&t, 1.0f, 0.0f, 10.0f, 20.0f, 0.0f, 0.5f);
  set_finish_event(move, &counter.record);
  move.message(BM_FINISH, 0, 0, 0, 0);
  // BM_FINISH during the delay places the transform on the target at once and fires the event.
  EXPECT_EQ(t.position, XS_VECTOR3(10.0f, 20.0f, 0.0f));
  EXPECT_EQ(counter.calls, 1);
  t.position.x = 3.0f; // no longer the bot's
  // The bot still waits out the rest of its delay before returning BR_FINISHED, and it writes no
  // position and fires no second event.
  EXPECT_EQ(ticks(move, 0.25f, 3), (std::vector<int32_t>{0, 0, BR_FINISHED}));
  EXPECT_EQ(t.position.x, 3.0f);
  EXPECT_EQ(counter.calls, 1);
}

TEST(MoveBot, ZeroLengthSpeedMoveLandsWithoutNaN) {
  // Speed-derived duration 0: the start equals the target at construction,
  // but the delay lets the transform wander off before the start.
  XS_TRANSFORM3 t = at(5.0f, 5.0f);
  XC_BOT_MOVE move(&t, 0.0f, 10.0f, 5.0f, 5.0f, 0.0f, 0.1f);
  // (5, 5) to (5, 5) at speed 10 is zero distance, so the duration is 0.
  EXPECT_EQ(move.duration, 0.0f);
  t.position.x = 1.0f;
  EXPECT_EQ(tick(move, 0.1f), 0);
  EXPECT_EQ(tick(move, 0.1f), 0);
  // The second tick ends the delay with the start at (1, 5), yet the transform lands on the target
  // instead of sharing a zero distance over zero time.
  EXPECT_EQ(t.position, XS_VECTOR3(5.0f, 5.0f, 0.0f));
  EXPECT_EQ(tick(move, 0.1f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(5.0f, 5.0f, 0.0f));
}

TEST(MoveOnBot, IncrementalMoveWithoutSnap) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f, 3.0f);
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_MOVE_ON> move(
      create_bot_move_on(&t, 1.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(move->name, "nonamed");
  EXPECT_EQ(move->priority, 0.0f);
  EXPECT_EQ(move->draw_group, 1);
  set_finish_event(*move, &counter.record);
  EXPECT_EQ(xs_over(*move, t, 0.25f, 4),
            (std::vector<float>{10.0f, 20.0f, 30.0f, 40.0f}));
  EXPECT_EQ(tick(*move, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(40.0f, 0.0f, 3.0f));
  EXPECT_EQ(counter.calls, 1);
  // The move-on passes 0 as the argument to the finish function.
  EXPECT_EQ(counter.argument, 0);
}

TEST(MoveOnBot, TimingPairAndMovesAddUp) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f);
  XC_BOT_MOVE_ON by_speed(&t, 0.0f, 20.0f, 0.0f, 10.0f, 0.0f, 0.0f);
  // Only speed: the offset (0, 10) is 10 long, and 10 / 20 = 0.5 s.
  EXPECT_EQ(by_speed.duration, 0.5f);
  EXPECT_EQ(by_speed.remaining, 0.5f);
  XC_BOT_MOVE_ON by_duration(&t, 2.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f);
  // Only duration: 10 over 2 s gives speed 5.
  EXPECT_EQ(by_duration.speed, 5.0f);
  XC_BOT_MOVE_ON neither(&t, 0.0f, 0.0f, 3.0f, 4.0f, 0.0f, 0.0f);
  // Neither: the default is 1 s, and the offset (3, 4) is 5 long, so the speed is 5.
  EXPECT_EQ(neither.duration, 1.0f);
  EXPECT_EQ(neither.speed, 5.0f);
  tick(by_speed, 0.25f);
  tick(by_duration, 0.25f);
  // Both add to one transform: half of by_speed's 0.5 s gives y 5, and a quarter second of
  // by_duration at speed 5 gives x 1.25.
  EXPECT_EQ(t.position, XS_VECTOR3(1.25f, 5.0f, 0.0f));
}

TEST(MoveOnBot, ZeroOffsetBySpeedNeverMakesNaN) {
  XS_TRANSFORM3 t = at(1.0f, 2.0f);
  XC_BOT_MOVE_ON move(&t, 0.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  // A zero offset at speed 30 gives duration 0; the zero-length tick leaves the position alone and
  // returns 0, and the next tick finishes.
  EXPECT_EQ(move.duration, 0.0f);
  EXPECT_EQ(tick(move, 0.0f), 0);
  EXPECT_EQ(t.position, XS_VECTOR3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(tick(move, 0.1f), BR_FINISHED);
}

TEST(MoveLoopBot, GoesBackAndForthUntilFinished) {
  XS_TRANSFORM3 t = at(0.0f, 0.0f);
  FINISH_COUNTER counter;
  XC_BOT_MOVE_LOOP loop(&t, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -5.0f, 0.0f,
                        0.0f);
  set_finish_event(loop, &counter.record);
  // Each leg: three moving ticks (0, 0.25, 0.5) and the ending tick.
  std::vector<float> ys;
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(tick(loop, 0.25f), 0);
    ys.push_back(t.position.y);
  }
  // Each leg runs between y 0 and y -5; after the ending tick of a leg, the next leg starts from
  // where it ended, so the values repeat every eight ticks.
  EXPECT_EQ(ys, (std::vector<float>{0.0f, -2.5f, -5.0f, -5.0f, -5.0f, -2.5f,
                                    0.0f, 0.0f, 0.0f, -2.5f, -5.0f, -5.0f}));
  loop.message(BM_FINISH, 0, 0, 0, 0);
  EXPECT_EQ(counter.calls, 1);
  // BM_FINISH fires the event and drops the inner move; the next tick finishes and leaves y at -5.
  EXPECT_EQ(loop.inner_move, nullptr);
  EXPECT_EQ(tick(loop, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.position.y, -5.0f);
}

TEST(MoveLoopBot, UpFollowsTheTransformsTurn) {
  // A null transform gives no loop.
  EXPECT_EQ(create_bot_move_loop_up(nullptr, 0.5f, 5.0f, 5.0f, 0.0f), nullptr);
  XS_TRANSFORM3 t = at(100.0f, 200.0f, 9.0f);
  t.rotation.z = PI / 2.0f;
  std::unique_ptr<XC_BOT_MOVE_LOOP> loop(
      create_bot_move_loop_up(&t, 0.5f, 5.0f, 5.0f, 0.0f));
  // The z of 9 is dropped from both points; with the transform turned by π/2 about z, the up move
  // of 5 lands along +x, at (105, 200).
  EXPECT_EQ(loop->point_a, XS_VECTOR3(100.0f, 200.0f, 0.0f));
  EXPECT_NEAR(loop->point_b.x, 105.0f, 1e-4f);
  EXPECT_NEAR(loop->point_b.y, 200.0f, 1e-4f);
  EXPECT_EQ(loop->point_b.z, 0.0f);
}

// Owns an inner move; deleting the loop must delete it (leak checkers see it).
TEST(MoveLoopBot, DeletingLoopDeletesInnerMove) {
  XS_TRANSFORM3 t;
  auto *loop = new XC_BOT_MOVE_LOOP(&t, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                                    0.0f, 0.0f, 0.0f);
  // The loop is built with its inner move in place, so the delete below must free both.
  ASSERT_NE(loop->inner_move, nullptr);
  delete loop;
}

} // namespace
} // namespace VEX
