/*
 * Tests the bots that change a transform or a float over time: rotate-on and rotate-to, scale,
 * blob, switch, the whole-transform tween, swing and change-float. Most tests build a bot on a
 * local XS_TRANSFORM3 or float, step it with tick or ticks, and check the values and return codes,
 * using FINISH_COUNTER for the finish event. The switch tests also place the bot in an
 * XC_BOT_CONTAINER and drive it with xcFRAME_DELTA and update. They rely on update_group being 0
 * for an idle switch and 1 while it switches, so the container skips a switch that is not moving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PRIMITIVES/geometry.hpp"
#include "PRIMITIVES/point_math.hpp"
#include "bot_ticks.hpp"
#include "bots/xc_bot_blob.hpp"
#include "bots/xc_bot_change_float.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xc_bot_rotate_on.hpp"
#include "bots/xc_bot_rotate_to.hpp"
#include "bots/xc_bot_scale.hpp"
#include "bots/xc_bot_swing.hpp"
#include "bots/xc_bot_switch.hpp"
#include "bots/xc_bot_transform.hpp"

namespace VEX {
namespace {

TEST(RotateBot, SpeedFromDurationNormalisesDirection) {
  XS_TRANSFORM3 t;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_ROTATE_ON> rot(
      create_bot_rotate_on(&t, 2.0f, 0.0f, 0.0f, 0.0f, PI, 0.0f));
  EXPECT_EQ(rot->name, "bot_rotate");
  // Only a duration is given, so the speed is the length π of the turn over 2 s, and the direction
  // is scaled to length 1.
  EXPECT_FLOAT_EQ(rot->speed, PI / 2.0f);
  EXPECT_EQ(rot->direction, XS_VECTOR3(0.0f, 0.0f, 1.0f));
  set_finish_event(*rot, &counter.record);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(tick(*rot, 0.5f), 0);
    // Each 0.5 s tick adds π/2 × 0.5 = π/4.
    EXPECT_NEAR(t.rotation.z, i * PI / 4.0f, 1e-5f);
  }
  EXPECT_EQ(tick(*rot, 0.5f), BR_FINISHED);
  EXPECT_EQ(counter.calls, 1);
}

TEST(RotateBot, BothGivenKeepsDirectionAsIs) {
  XS_TRANSFORM3 t;
  XC_BOT_ROTATE_ON rot(&t, 2.0f, 3.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  ticks(rot, 0.5f, 4);
  // Both are given, so the direction (0, 0, 1) is kept as it is, and 2 s at speed 3 turns by 6.
  EXPECT_FLOAT_EQ(t.rotation.z, 6.0f);
  // Timing pairs with zero speed or zero duration.
  XC_BOT_ROTATE_ON neither(&t, 0.0f, 0.0f, 3.0f, 4.0f, 0.0f, 0.0f);
  // Neither given: the default is 1 s, and the turn (3, 4, 0) is 5 long, so the speed is 5.
  EXPECT_EQ(neither.remaining, 1.0f);
  EXPECT_EQ(neither.speed, 5.0f);
  XC_BOT_ROTATE_ON by_speed(&t, 0.0f, 2.0f, 3.0f, 4.0f, 0.0f, 0.0f);
  // Only speed: 5 / 2 = 2.5 s, and the direction is scaled to length 1.
  EXPECT_EQ(by_speed.remaining, 2.5f);
  EXPECT_FLOAT_EQ(by_speed.direction.length(), 1.0f);
}

TEST(RotateBot, ToMeasuresAtConstructionAndWaitsDelay) {
  XS_TRANSFORM3 t;
  t.rotation.z = 0.25f;
  XC_BOT_ROTATE_TO rot(&t, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f);
  // The turn from 0.25 to 1 is measured at construction, giving speed 0.75 over 1 s.
  EXPECT_FLOAT_EQ(rot.speed, 0.75f);
  t.rotation.z = 0.0f; // during the delay; not accounted for
  EXPECT_EQ(ticks(rot, 0.25f, 2), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(t.rotation.z, 0.0f);
  ticks(rot, 0.25f, 4);
  // After the 0.5 s delay, four 0.25 s ticks add 0.75 to the reset 0; the outside change is not
  // made up for.
  EXPECT_FLOAT_EQ(t.rotation.z, 0.75f);
  EXPECT_EQ(tick(rot, 0.25f), BR_FINISHED);
}

TEST(ScaleBot, DefaultTimingAndSnapAtEnd) {
  XS_TRANSFORM3 t;
  std::unique_ptr<XC_BOT_SCALE> scale(
      create_bot_scale(&t, 0.0f, 0.0f, 2.0f, 2.0f, 1.0f, 0.0f));
  EXPECT_EQ(scale->remaining, 1.0f);
  EXPECT_EQ(scale->speed, 1.0f);
  // From the starting scale to the target (2, 2, 1), the change is (1, 1, 0), spread over the
  // default 1 s.
  EXPECT_EQ(scale->direction, XS_VECTOR3(1.0f, 1.0f, 0.0f));
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tick(*scale, 0.25f), 0);
    xs.push_back(t.scale.x);
  }
  EXPECT_EQ(xs, (std::vector<float>{1.25f, 1.5f, 1.75f, 2.0f}));
  t.scale.x = 1.9f;
  // The outside change to 1.9 is overwritten: the finishing tick snaps to the target.
  EXPECT_EQ(tick(*scale, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.scale, XS_VECTOR3(2.0f, 2.0f, 1.0f));
}

TEST(ScaleBot, StartsWhenDelayRunsOutAndFinishDuringDelay) {
  XS_TRANSFORM3 t;
  XC_BOT_SCALE scale(&t, 1.0f, 0.0f, 3.0f, 1.0f, 1.0f, 0.5f);
  t.scale.x = 2.0f;
  ticks(scale, 0.25f, 2);
  // The start is read when the delay runs out, so scale x 2 to target 3 gives the change (1, 0,
  // 0).
  EXPECT_EQ(scale.direction, XS_VECTOR3(1.0f, 0.0f, 0.0f));

  FINISH_COUNTER counter;
  XS_TRANSFORM3 u;
  XC_BOT_SCALE early(&u, 0.0f, 0.0f, 2.0f, 2.0f, 2.0f, 0.5f);
  set_finish_event(early, &counter.record);
  early.message(BM_FINISH, 0, 0, 0, 0);
  // BM_FINISH during the delay sets the scale to the target and fires the event at once.
  EXPECT_EQ(u.scale, XS_VECTOR3(2.0f));
  EXPECT_EQ(counter.calls, 1);
  // The delay runs out, the change found is zero and takes one second.
  EXPECT_EQ(ticks(early, 0.5f, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(tick(early, 0.5f), BR_FINISHED);
  EXPECT_EQ(u.scale, XS_VECTOR3(2.0f));
  EXPECT_EQ(counter.calls, 1);
}

TEST(BlobBot, GrowsThenWobblesAndEndsAtTarget) {
  XS_TRANSFORM3 t;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_BLOB> blob(
      create_bot_blob(&t, 1.0f, 0.5f, 2.0f, 0.3f, 1.0f, 2.0f, 0.0f, 0));
  // Building the bot sets the scale to (1, 1, 0).
  EXPECT_EQ(t.scale, XS_VECTOR3(1.0f, 1.0f, 0.0f));
  set_finish_event(*blob, &counter.record);
  const float dt = 0.125f;
  std::vector<float> got, want;
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(tick(*blob, dt), 0);
    const float s = i * dt;
    // Growth 1 + 2 s reaches 2 at s = 0.5, which already counts as reached.
    want.push_back(s <= 0.5f ? 1.0f + 2.0f * s
                             : 2.0f + damped_oscillation(s, 2.0f, 0.5f, 0.3f));
    got.push_back(t.scale.x);
    EXPECT_EQ(t.scale.z, 0.0f);
  }
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_FLOAT_EQ(got[i], want[i]) << i;
  // The tick after the last checked step finishes and snaps to (2, 2, 0).
  EXPECT_EQ(tick(*blob, dt), BR_FINISHED);
  EXPECT_EQ(t.scale, XS_VECTOR3(2.0f, 2.0f, 0.0f));
  EXPECT_EQ(counter.calls, 1);
}

TEST(BlobBot, LoopsWithPauseAndZeroDurationMakesNoNaN) {
  XS_TRANSFORM3 t;
  XC_BOT_BLOB blob(&t, 0.25f, 0.0f, 1.0f, 0.0f, 1.0f, 3.0f, 0.25f, 1);
  // The first 0.25 s is the pause, with the scale held at 1.
  EXPECT_EQ(tick(blob, 0.25f), 0); // pause
  EXPECT_EQ(t.scale.x, 1.0f);
  tick(blob, 0.25f);
  tick(blob, 0.25f);
  EXPECT_EQ(t.scale.x, 3.0f);
  // With the loop flag set, running past the end starts the growth again from 1.
  EXPECT_EQ(tick(blob, 0.25f), 0); // run over: again from the start
  EXPECT_EQ(t.scale.x, 1.0f);
  blob.message(BM_FINISH, 0, 0, 0, 0); // ignored while looping
  EXPECT_EQ(t.scale.x, 1.0f);

  XC_BOT_BLOB flat(&t, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 2.0f, 0.0f, 0);
  // Zero duration ends on the first tick at the target scale, with no division by zero.
  EXPECT_EQ(tick(flat, 0.0f), BR_FINISHED);
  EXPECT_EQ(t.scale, XS_VECTOR3(2.0f, 2.0f, 0.0f));
}

TEST(SwitchBot, SwitchesAndReversesMidway) {
  XS_TRANSFORM3 t, parent;
  t.parent = &parent;
  t.flags = 5;
  const XS_TRANSFORM3 a = at(0.0f, 0.0f);
  XS_TRANSFORM3 b = at(100.0f, 0.0f);
  b.rotation.z = 1.0f;
  std::unique_ptr<XC_BOT_SWITCH> sw(create_bot_switch(&t, 1.0f, a, b, 0.0f));
  // An idle switch has update_group 0, and switch_to sets it to 1 so that the container ticks it.
  EXPECT_EQ(sw->update_group, 0);
  // An idle switch is not ticked by a container.
  XC_BOT_CONTAINER box;
  box.add(sw.get());
  sw->switch_to(1);
  EXPECT_EQ(sw->update_group, 1);
  xcFRAME_DELTA = 0.25f;
  box.update();
  // The switch from x 0 to 100 takes 1 s, so each 0.25 s update moves it 25.
  EXPECT_EQ(t.position.x, 25.0f);
  box.update();
  EXPECT_EQ(t.position.x, 50.0f);
  // Back to A over the 0.5 s it has run.
  sw->toggle();
  // Reversing halfway sets the length of the way back to the 0.5 s already run, covered in two
  // updates.
  EXPECT_EQ(sw->switch_length, 0.5f);
  box.update();
  EXPECT_EQ(t.position.x, 25.0f);
  box.update();
  EXPECT_EQ(t.position.x, 0.0f);
  // Landing on A makes the switch idle again.
  EXPECT_EQ(sw->update_group, 0);
  box.update(); // idle: not ticked
  EXPECT_EQ(t.parent, &parent);
  // The transform's own parent and flags are kept through the switching.
  EXPECT_EQ(t.flags, 5u);

  sw->switch_to(1);
  for (int i = 0; i < 4; ++i)
    box.update();
  // Four updates make a full switch to B, rotation included.
  EXPECT_EQ(t.position.x, 100.0f);
  EXPECT_EQ(t.rotation.z, 1.0f);
  EXPECT_FALSE(sw->switching());
  box.clear();
}

TEST(SwitchBot, PauseAndReversalAtStartJumps) {
  XS_TRANSFORM3 t;
  XC_BOT_SWITCH sw(&t, 1.0f, at(0.0f, 0.0f), at(10.0f, 0.0f), 0.5f);
  sw.switch_to(1);
  EXPECT_EQ(ticks(sw, 0.25f, 2), (std::vector<int32_t>{0, 0}));
  // Two 0.25 s ticks use up the 0.5 s pause, so x stays 0 until the third tick.
  EXPECT_EQ(t.position.x, 0.0f);
  tick(sw, 0.25f);
  EXPECT_EQ(t.position.x, 2.5f);
  // Reversal while the pause of a new switch is still running: the switch
  // length is the 0 seconds it has run, so it lands at once.
  sw.toggle();
  sw.toggle();
  ticks(sw, 0.25f, 2);
  tick(sw, 0.25f);
  // After the pause ticks, the third tick lands on 10, and the switch is no longer running.
  EXPECT_EQ(t.position.x, 10.0f);
  EXPECT_FALSE(sw.switching());
}

TEST(TransformBot, TweensToWorldTargetAndSnaps) {
  XS_TRANSFORM3 t;
  t.set_pivot(3.0f, 3.0f, 0.0f);
  XS_TRANSFORM3 parent = at(100.0f, 0.0f);
  XS_TRANSFORM3 goal = at(10.0f, 20.0f);
  goal.parent = &parent;
  goal.set_scale(3.0f, 3.0f, 1.0f);
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_TRANSFORM> bot(
      create_bot_transform(&t, goal, 1.0f, 0.0f));
  set_finish_event(*bot, &counter.record);
  // The goal is in its parent's space, so its world position is (110, 20); moving the parent after
  // construction changes nothing.
  parent.position.x = 500.0f; // the target was taken at construction
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tick(*bot, 0.25f), 0);
    xs.push_back(t.position.x);
  }
  // Each 0.25 s tick of the 1 s tween covers a quarter of 110.
  EXPECT_EQ(xs, (std::vector<float>{27.5f, 55.0f, 82.5f, 110.0f}));
  EXPECT_EQ(t.scale.x, 3.0f);
  EXPECT_EQ(tick(*bot, 0.25f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(110.0f, 20.0f, 0.0f));
  // The pivot is not taken from the goal.
  EXPECT_EQ(t.pivot, XS_VECTOR3(3.0f, 3.0f, 0.0f));
  EXPECT_EQ(counter.calls, 1);
}

TEST(TransformBot, ZeroDurationSnapsWithoutNaN) {
  XS_TRANSFORM3 t;
  XC_BOT_TRANSFORM bot(&t, at(4.0f, 5.0f), 0.0f, 0.0f);
  EXPECT_EQ(tick(bot, 0.0f), BR_FINISHED);
  EXPECT_EQ(t.position, XS_VECTOR3(4.0f, 5.0f, 0.0f));
}

TEST(SwingBot, AddsCosineSteps) {
  float value = 0.0f;
  std::unique_ptr<XC_BOT_SWING> swing(
      create_bot_swing(&value, 10.0f, 0.0f, 1.0f, 0.0f));
  float time = 0.0f;
  for (int i = 0; i < 6; ++i) {
    const float before = value;
    time += 0.1f;
    EXPECT_EQ(tick(*swing, 0.1f), 0);
    // Each tick adds 10 × cos(time) × dt, with the time taken after the step.
    EXPECT_FLOAT_EQ(value - before, 10.0f * std::cos(time) * 0.1f);
  }
}

TEST(SwingBot, PhaseAfterDelayAndZeroTimeScale) {
  float value = 0.0f;
  XC_BOT_SWING swing(&value, 10.0f, 0.5f, 2.0f, 0.25f);
  EXPECT_EQ(tick(swing, 0.125f), 0);
  // The first 0.125 s tick lies inside the 0.25 s delay, so the value is not changed.
  EXPECT_EQ(value, 0.0f);
  tick(swing, 0.125f);
  EXPECT_FLOAT_EQ(value, 0.25f * 10.0f * 0.85f);
  // After the second tick ends the delay, the time is 0.5.
  EXPECT_EQ(swing.time, 0.5f);

  float still = 1.0f;
  XC_BOT_SWING flat(&still, 10.0f, 1.0f, 0.0f, 0.1f);
  ticks(flat, 0.1f, 5);
  // A zero time scale leaves the value unchanged over five ticks.
  EXPECT_EQ(still, 1.0f);
}

TEST(ChangeFloatBot, DurationFromRate) {
  float value = 0.0f;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_CHANGE_FLOAT> change(
      create_bot_change_float(&value, 10.0f, 0.0f, 5.0f, 0.0f));
  EXPECT_EQ(change->name, "bot_blink_change_float");
  // The change of 10 at rate 5 takes 2 s, so each 0.5 s tick adds 2.5.
  EXPECT_EQ(change->remaining, 2.0f);
  set_finish_event(*change, &counter.record);
  std::vector<float> values;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tick(*change, 0.5f), 0);
    values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(tick(*change, 0.5f), BR_FINISHED);
  EXPECT_EQ(counter.calls, 1);
}

TEST(ChangeFloatBot, TimingCases) {
  float v = 0.0f;
  XC_BOT_CHANGE_FLOAT neither(&v, 4.0f, 0.0f, 0.0f, 0.0f);
  // Neither given: the default is 1 s, so the rate is the whole change of 4.
  EXPECT_EQ(neither.remaining, 1.0f);
  EXPECT_EQ(neither.rate, 4.0f);
  XC_BOT_CHANGE_FLOAT by_duration(&v, 4.0f, 2.0f, 0.0f, 0.0f);
  // Only duration: 4 over 2 s gives rate 2.
  EXPECT_EQ(by_duration.rate, 2.0f);
  XC_BOT_CHANGE_FLOAT both(&v, 4.0f, 3.0f, 7.0f, 0.0f);
  // Both given: both are kept as they are.
  EXPECT_EQ(both.remaining, 3.0f);
  EXPECT_EQ(both.rate, 7.0f);
  // A zero total by rate ends on the first tick after the delay.
  XC_BOT_CHANGE_FLOAT none(&v, 0.0f, 0.0f, 3.0f, 0.2f);
  EXPECT_EQ(ticks(none, 0.2f, 2), (std::vector<int32_t>{0, BR_FINISHED}));
  // The value stays 0, since the total change is 0.
  EXPECT_EQ(v, 0.0f);
}

} // namespace
} // namespace VEX
