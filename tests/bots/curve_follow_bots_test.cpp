/*
 * Tests the curve, follow, joint and zoom bots by stepping each one with fixed time steps through
 * the shared tick and ticks helpers, then checking the bound transform's position or scale. Each
 * test builds an XS_TRANSFORM3 and binds a bot to it by pointer, either by constructing the bot
 * directly or through a create_ factory held in a unique_ptr. Where the finish event matters, a
 * FINISH_COUNTER is attached with set_finish_event. Ticks return 0 while a bot runs and
 * BR_FINISHED on the tick that ends it. The zoom tests change the global logical screen size, so
 * their fixture resets it to 1024 by 768 after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PRIMITIVES/curves.hpp"
#include "bot_ticks.hpp"
#include "bots/screen_size.hpp"
#include "bots/xc_bot_distance_joint.hpp"
#include "bots/xc_bot_follow.hpp"
#include "bots/xc_bot_move_bezier.hpp"
#include "bots/xc_bot_move_cubebezier.hpp"
#include "bots/xc_bot_move_quadbezier.hpp"
#include "bots/xc_bot_rigid_joint.hpp"
#include "bots/xc_bot_zoom_into.hpp"
#include "vector_matcher.hpp"

namespace VEX {
namespace {

TEST(BezierBot, StraightLineWithoutControls) {
  XS_TRANSFORM3 t;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_MOVE_BEZIER> bot(create_bot_move_bezier(
      &t, {}, XS_VECTOR3(10.0f, 0.0f, 0.0f), 1.0f, 0.0f, 0.0f));
  // With an empty control list, the curve holds only the start and end points.
  EXPECT_EQ(bot->points.size(), 2u);
  set_finish_event(*bot, &counter.record);
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tick(*bot, 0.25f), 0);
    xs.push_back(t.position.x);
  }
  // The duration is 1 s, so 0.25 s ticks put x at 10 × 0.25 × n; the end is reached on the fourth
  // tick.
  EXPECT_EQ(xs, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  // Reaching the end is not finishing: BR_FINISHED comes on the tick after, and the position stays
  // at 10.
  EXPECT_EQ(tick(*bot, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.position.x, 10.0f);
  EXPECT_EQ(counter.calls, 1);
  // This bot passes the record's target object as the argument, unlike the quadratic bot below,
  // which passes 0.
  EXPECT_EQ(counter.argument, intptr_t(&counter));
}

TEST(BezierBot, TimingFromChordAndIncrementalMove) {
  XS_TRANSFORM3 t;
  XC_BOT_MOVE_BEZIER bot(&t, {XS_VECTOR3(0.0f, 50.0f, 0.0f)},
                         XS_VECTOR3(10.0f, 0.0f, 0.0f), 0.0f, 5.0f, 0.0f);
  // With no duration, speed 5 is used over the straight chord from start to end, 10 long, giving
  // 10 / 5 = 2 s; the control point's bulge is not counted.
  EXPECT_EQ(bot.duration, 2.0f);
  EXPECT_EQ(bot.remaining, 2.0f);
  tick(bot, 0.5f);
  // After 0.5 s of the 2 s, the curve parameter is 0.25.
  const XS_VECTOR3 expected =
      quadratic_bezier(XS_VECTOR3(), XS_VECTOR3(0.0f, 50.0f, 0.0f),
                       XS_VECTOR3(10.0f, 0, 0), 0.25f);
  EXPECT_NEAR(t.position.y, expected.y, 1e-4f);
  // Someone else's move is kept: the curve's progress adds to it.
  t.position.x += 100.0f;
  // Three more ticks bring the total to 2 s, so the parameter is 1: the bulge in y is gone and x
  // ends at the curve's 10 plus the outside 100.
  ticks(bot, 0.5f, 3);
  EXPECT_NEAR(t.position.x, 110.0f, 1e-3f);
  EXPECT_NEAR(t.position.y, 0.0f, 1e-3f);
}

TEST(BezierBot, DelayCapturesStartAndFinishDuringDelayStillMoves) {
  XS_TRANSFORM3 t;
  XC_BOT_MOVE_BEZIER bot(&t, {}, XS_VECTOR3(4.0f, 0.0f, 0.0f), 1.0f, 0.0f,
                         0.5f);
  // BM_FINISH sent during the 0.5 s delay does not stop the move; the test shows that the bot
  // still runs afterwards.
  bot.message(BM_FINISH, 0, 0, 0, 0);
  t.position.x = 2.0f;
  ticks(bot, 0.25f, 2);
  // Two 0.25 s ticks use up the delay, and the start point is read then, after x was set to 2 from
  // outside.
  EXPECT_EQ(bot.start_point.x, 2.0f);
  // None of the 1 s move has run yet.
  EXPECT_EQ(bot.remaining, 1.0f);
  ticks(bot, 0.25f, 4);
  EXPECT_EQ(t.position.x, 4.0f);
  EXPECT_EQ(tick(bot, 0.25f), BR_FINISHED);
}

TEST(CubeBezierBot, FollowsCubicCurve) {
  // The start is the transform's position (1, 1), not the origin, and two 0.25 s ticks of the 1 s
  // move reach parameter 0.5.
  XS_TRANSFORM3 t = at(1.0f, 1.0f);
  const XS_VECTOR3 c1(0.0f, 10.0f, 0.0f), c2(10.0f, 10.0f, 0.0f),
      end(10.0f, 0.0f, 0.0f);
  std::unique_ptr<XC_BOT_MOVE_CUBEBEZIER> bot(
      create_bot_move_cubebezier(&t, c1, c2, end, 1.0f, 0.0f, 0.0f));
  EXPECT_EQ(bot->name, "bot_move_cubebezier");
  ticks(*bot, 0.25f, 2);
  const XS_VECTOR3 half =
      cubic_bezier(XS_VECTOR3(1.0f, 1.0f, 0.0f), c1, c2, end, 0.5f);
  EXPECT_NEAR(t.position.x, half.x, 1e-4f);
  EXPECT_NEAR(t.position.y, half.y, 1e-4f);
}

TEST(QuadBezierBot, SnapsToEndOnLastTick) {
  XS_TRANSFORM3 t;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_MOVE_QUADBEZIER> bot(create_bot_move_quadbezier(
      &t, XS_VECTOR3(0.0f, 7.0f, 0.0f), XS_VECTOR3(10.0f, 10.0f, 0.0f), 1.0f,
      0.0f, 0.0f));
  set_finish_event(*bot, &counter.record);
  // Three 0.3 s ticks reach 0.9 s of the 1 s, so the end is not yet reached.
  EXPECT_EQ(ticks(*bot, 0.3f, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_NE(t.position, XS_VECTOR3(10.0f, 10.0f, 0.0f));
  // The fourth tick passes the duration, lands exactly on the end point and returns BR_FINISHED on
  // that same tick.
  EXPECT_EQ(tick(*bot, 0.3f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(10.0f, 10.0f, 0.0f));
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(counter.argument, 0);
}

TEST(CurveBots, ZeroChordBySpeedEndsWithoutNaN) {
  XS_TRANSFORM3 t = at(3.0f, 3.0f);
  XC_BOT_MOVE_BEZIER bezier_bot(&t, {XS_VECTOR3(50.0f, 0.0f, 0.0f)},
                                XS_VECTOR3(3.0f, 3.0f, 0.0f), 0.0f, 5.0f, 0.0f);
  EXPECT_EQ(bezier_bot.duration, 0.0f);
  // A zero-length tick at zero duration finishes at once rather than dividing 0 by 0.
  EXPECT_EQ(tick(bezier_bot, 0.0f), BR_FINISHED);
  XC_BOT_MOVE_QUADBEZIER quad_bot(&t, XS_VECTOR3(50.0f, 0.0f, 0.0f),
                                  XS_VECTOR3(3.0f, 3.0f, 0.0f), 0.0f, 5.0f,
                                  0.0f);
  EXPECT_EQ(tick(quad_bot, 0.0f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(3.0f, 3.0f, 0.0f));
}

TEST(FollowBot, ClosesShareOfGapAndStopsWhenClose) {
  XS_TRANSFORM3 leader = at(8.0f, 0.0f);
  XS_TRANSFORM3 follower;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_FOLLOW> bot(
      create_bot_follow(&follower, &leader, 1.0f, 100.0f, 1, 0.0f));
  set_finish_event(*bot, &counter.record);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tick(*bot, 0.5f), 0);
    xs.push_back(follower.position.x);
  }
  // Gaps 8, 4, 2, 1, 0.5: the last is below 1 and still moves.
  EXPECT_EQ(xs, (std::vector<float>{4.0f, 6.0f, 7.0f, 7.5f, 7.75f}));
  // The gap is now 0.25; this tick returns BR_FINISHED and fires the event exactly once.
  EXPECT_EQ(tick(*bot, 0.5f), BR_FINISHED);
  EXPECT_EQ(counter.calls, 1);
}

TEST(FollowBot, ForeverIgnoresFinishAndTimedEnds) {
  XS_TRANSFORM3 leader = at(8.0f, 0.0f);
  XS_TRANSFORM3 follower;
  // Built with 0 in the fourth and fifth arguments, this follower keeps returning 0 even after
  // BM_FINISH, over all 50 ticks.
  XC_BOT_FOLLOW forever(&follower, &leader, 1.0f, 0.0f, 0, 0.0f);
  forever.message(BM_FINISH, 0, 0, 0, 0);
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(tick(forever, 0.5f), 0);

  XC_BOT_FOLLOW timed(&follower, &leader, 1.0f, 1.0f, 0, 0.25f);
  // With 1.0 and 0.25 in the last two arguments, five 0.25 s ticks run and the sixth, at 1.5 s in
  // all, returns BR_FINISHED.
  EXPECT_EQ(ticks(timed, 0.25f, 6),
            (std::vector<int32_t>{0, 0, 0, 0, 0, BR_FINISHED}));
}

TEST(DistanceJoint, HoldsMeasuredDistance) {
  XS_TRANSFORM3 anchor;
  XS_TRANSFORM3 held = at(3.0f, 4.0f, 2.0f);
  std::unique_ptr<XC_BOT_DISTANCE_JOINT> joint(
      create_bot_distance_joint(&held, &anchor, 0.0f, 0.0f));
  // The length is measured at construction as 5 = √(3² + 4²); the z of 2 is not counted.
  EXPECT_EQ(joint->length_and_angle.x, 5.0f);
  held.set_position(6.0f, 8.0f, 0.0f);
  // Pulled out to (6, 8), 10 away, the point is drawn back along the same direction to length 5,
  // at (3, 4).
  tick(*joint, 0.1f);
  EXPECT_NEAR(held.position.x, 3.0f, 1e-4f);
  EXPECT_NEAR(held.position.y, 4.0f, 1e-4f);
  EXPECT_EQ(held.position.z, 0.0f);
  held.set_position(0.0f, 10.0f, 0.0f);
  // From (0, 10) the same rule gives (0, 5).
  tick(*joint, 0.1f);
  EXPECT_NEAR(held.position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(held.position.y, 5.0f, 1e-4f);
  // Forever: BM_FINISH is not answered and nothing ends it.
  joint->message(BM_FINISH, 0, 0, 0, 0);
  EXPECT_EQ(tick(*joint, 100.0f), 0);
}

TEST(DistanceJoint, SettlesThenEndsAfterTotalTime) {
  XS_TRANSFORM3 anchor;
  XS_TRANSFORM3 held = at(3.0f, 4.0f);
  FINISH_COUNTER counter;
  XC_BOT_DISTANCE_JOINT joint(&held, &anchor, 0.5f, 0.5f);
  set_finish_event(joint, &counter.record);
  tick(joint, 0.25f);
  held.set_position(0.0f, 2.0f, 0.0f); // re-measured while settling
  // Two 0.25 s ticks cover the first 0.5 s, and the length is measured again from the moved point,
  // 2 away.
  tick(joint, 0.25f);
  EXPECT_EQ(joint.length_and_angle.x, 2.0f);
  held.set_position(0.0f, 9.0f, 0.0f);
  // The point at y 9 is drawn back to distance 2, and the fifth tick in all returns BR_FINISHED.
  EXPECT_EQ(ticks(joint, 0.25f, 3), (std::vector<int32_t>{0, 0, BR_FINISHED}));
  EXPECT_NEAR(held.position.y, 2.0f, 1e-5f);
  EXPECT_EQ(counter.calls, 1);
}

TEST(RigidJoint, MovesWithAnchor) {
  XS_TRANSFORM3 anchor = at(1.0f, 1.0f);
  XS_TRANSFORM3 held = at(4.0f, 5.0f, 6.0f);
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_RIGID_JOINT> joint(
      create_bot_rigid_joint(&held, &anchor, 1.0f, 0.0f));
  set_finish_event(*joint, &counter.record);
  anchor.position.x += 7.0f;
  tick(*joint, 0.25f);
  // The offset (3, 4, 6) from the anchor is kept, so moving the anchor x by 7 puts held x at 4 + 7
  // = 11.
  EXPECT_EQ(held.position, XS_VECTOR3(11.0f, 5.0f, 6.0f));
  joint->message(BM_FINISH, 0, 0, 0, 0);
  // BM_FINISH fires the finish event at once; the tick that then returns BR_FINISHED does not fire
  // it again.
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(tick(*joint, 0.25f), BR_FINISHED);
  EXPECT_EQ(counter.calls, 1);
}

struct ZoomTest : ::testing::Test {
  // Every test here changes the global screen size, so it is put back to the 1024 by 768 default
  // for later tests.
  ~ZoomTest() override { set_logical_screen_size(1024, 768); }
};

TEST_F(ZoomTest, ZoomsTowardPointAndRestores) {
  set_logical_screen_size(1024, 768);
  XS_TRANSFORM3 t;
  t.set_pivot(5.0f, 6.0f, 0.0f);
  std::unique_ptr<XC_BOT_ZOOM_INTO> zoom(
      create_bot_zoom_into(&t, 768.0f, 576.0f, 1.0f));
  EXPECT_EQ(zoom->name, "nonamed");
  EXPECT_EQ(zoom->zoom, 0.25f);
  // For the point (768, 576) on the 1024 by 768 screen, the zoom is 0.25 and the shift is (-256,
  // -192).
  EXPECT_THAT(zoom->shift, IsVector(XS_VECTOR2(-256.0f, -192.0f)));
  EXPECT_EQ(tick(*zoom, 0.5f), 0);
  EXPECT_EQ(tick(*zoom, 0.5f), 0);
  // After 1 s of ticks, the scale is 1 + 0.25 / 2 and the position is half the shift.
  EXPECT_EQ(t.scale.x, 1.125f);
  EXPECT_EQ(t.position, XS_VECTOR3(-128.0f, -96.0f, 0.0f));
  // The pivot is changed from outside before the last tick.
  t.pivot.x = 50.0f;
  // The finishing tick brings back scale 1, position 0 and the pivot of 5 that was set before the
  // bot was built.
  EXPECT_EQ(tick(*zoom, 0.5f), BR_FINISHED);
  EXPECT_EQ(t.scale, XS_VECTOR3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(t.position, XS_VECTOR3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(t.pivot.x, 5.0f);
}

TEST_F(ZoomTest, UpperLeftPointOnlyScalesAndScreenSizeIsRead) {
  set_logical_screen_size(1366, 768);
  XS_TRANSFORM3 t = at(10.0f, 20.0f);
  FINISH_COUNTER counter;
  XC_BOT_ZOOM_INTO zoom(&t, 0.0f, 0.0f, 1.0f, &counter.record, 0.0f);
  // On a 1366 by 768 screen the upper-left point gives zoom 0.5 and no shift, so only the scale
  // changes and the position stays at (10, 20).
  EXPECT_EQ(zoom.zoom, 0.5f);
  EXPECT_TRUE(zoom.shift.is_zero());
  ticks(zoom, 0.25f, 3);
  EXPECT_EQ(t.position, XS_VECTOR3(10.0f, 20.0f, 0.0f));
  EXPECT_EQ(t.scale.x, 1.25f);
  // BM_FINISH fires the event at once and puts the scale back to 1.
  zoom.message(BM_FINISH, 0, 0, 0, 0);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(t.scale.x, 1.0f);
}

TEST_F(ZoomTest, DegenerateSizesAndNullTarget) {
  // No screen and no duration: no infinity or NaN reaches the target.
  set_logical_screen_size(0, 0);
  XS_TRANSFORM3 t = at(10.0f, 20.0f);
  XC_BOT_ZOOM_INTO zoom(&t, 5.0f, 5.0f, 0.0f, nullptr, 0.0f);
  // A zero-size screen gives zoom 0, and the zero duration ends on the first tick with the scale
  // left at 1.
  EXPECT_EQ(zoom.zoom, 0.0f);
  EXPECT_EQ(tick(zoom, 0.0f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(10.0f, 20.0f, 0.0f));
  EXPECT_EQ(t.scale, XS_VECTOR3(1.0f, 1.0f, 0.0f));
  EXPECT_FALSE(std::isnan(zoom.work.scale.x));

  FINISH_COUNTER counter;
  // With a null target, the bot still keeps time: three 0.25 s ticks run and the fourth, at 1 s,
  // finishes and fires the event once.
  XC_BOT_ZOOM_INTO nothing(nullptr, 1.0f, 1.0f, 0.5f, &counter.record, 0.25f);
  EXPECT_EQ(ticks(nothing, 0.25f, 4),
            (std::vector<int32_t>{0, 0, 0, BR_FINISHED}));
  EXPECT_EQ(counter.calls, 1);
}

} // namespace
} // namespace VEX
