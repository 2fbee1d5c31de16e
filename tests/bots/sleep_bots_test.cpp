/*
 * Tests the sleep bots, which wait out a delay and then write a value through a pointer.
 * XC_BOT_SLEEP writes an int32_t and may fire a finish record when it ends. XT_BOT_SLEEP<T> copies
 * a whole value of type T. The tests cover the tick that reaches the delay, BM_FINISH, the
 * replacing of a finish event, the default fields, and the removal of a finished bot by an
 * XC_BOT_CONTAINER.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bot_ticks.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xc_bot_move_loop.hpp"
#include "bots/xc_bot_sleep.hpp"
#include "bots/xt_bot_sleep.hpp"

namespace VEX {
namespace {

TEST(SleepBot, FiresOnTheTickThatReachesTheDelay) {
  int32_t target = 0;
  FINISH_COUNTER counter;
  XC_BOT_SLEEP sleep(&target, &counter.record, 0.5f, 42);
  // Three 0.125 s ticks reach 0.375 s of the 0.5 s delay, so nothing is written yet.
  EXPECT_EQ(ticks(sleep, 0.125f, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(target, 0);
  EXPECT_EQ(counter.calls, 0);
  // The fourth tick reaches exactly 0.5 s: it writes 42, fires the record and returns BR_FINISHED
  // on that same tick.
  EXPECT_EQ(tick(sleep, 0.125f), BR_FINISHED);
  EXPECT_EQ(target, 42);
  EXPECT_EQ(counter.calls, 1);
  // The function gets the record's target object and no argument.
  EXPECT_EQ(counter.object, intptr_t(&counter));
  EXPECT_EQ(counter.argument, 0);
}

TEST(SleepBot, ZeroDelayEndsOnFirstTick) {
  int32_t target = 0;
  // A null record is allowed; the bot then only writes the value.
  XC_BOT_SLEEP sleep(&target, nullptr, 0.0f, 7);
  EXPECT_EQ(tick(sleep, 0.0f), BR_FINISHED);
  EXPECT_EQ(target, 7);
}

TEST(SleepBot, FinishMessageFiresOnceAndNextTickWritesAgain) {
  int32_t target = 0;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_SLEEP> sleep(
      create_bot_sleep(&target, &counter.record, 10.0f, 3));
  // BM_FINISH writes the value and fires the record at once, and the message returns 0.
  EXPECT_EQ(sleep->message(BM_FINISH, 0, 0, 0, 0), 0);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(target, 3);
  target = 0;
  // The next tick writes the value again but does not fire the record a second time.
  EXPECT_EQ(tick(*sleep, 0.1f), BR_FINISHED);
  EXPECT_EQ(target, 3);
  EXPECT_EQ(counter.calls, 1);
}

TEST(SleepBot, SecondFinishEventReplacesFirst) {
  FINISH_COUNTER first, second;
  XC_BOT_SLEEP sleep(nullptr, nullptr, 0.0f, 0);
  set_finish_event(sleep, &first.record);
  set_finish_event(sleep, &second.record);
  EXPECT_EQ(tick(sleep, 0.1f), BR_FINISHED);
  EXPECT_EQ(first.calls, 0);
  // Only the record set last is called.
  EXPECT_EQ(second.calls, 1);
}

TEST(SleepBot, NameAndPriorityOfABot) {
  XC_BOT_SLEEP sleep(nullptr, nullptr, 1.0f, 0);
  EXPECT_EQ(sleep.name, "bot_sleep");
  EXPECT_EQ(sleep.priority, 3.4e38f);
  EXPECT_EQ(sleep.draw_group, 0);
  EXPECT_EQ(sleep.update_group, 1);
  EXPECT_EQ(sleep.lastname, "nolastname");
  // Unknown codes change nothing.
  for (int32_t code : {BM_DRAW, 47, 99})
    EXPECT_EQ(sleep.message(code, 1, 2, 3, 4), 0);
  // Half of the 1 s delay has passed, so the bot is still running.
  EXPECT_EQ(tick(sleep, 0.5f), 0);
}

TEST(SleepBot, DeletedByContainerWhenDone) {
  int32_t target = 0;
  XC_BOT_CONTAINER box;
  // The container holds the factory-made bot; xcFRAME_DELTA sets the time step of each update.
  box.add(create_bot_sleep(&target, nullptr, 0.5f, 5));
  xcFRAME_DELTA = 0.25f;
  box.update();
  EXPECT_EQ(box.size(), 1u);
  box.update();
  // The second update reaches the 0.5 s delay, writes 5, and the finished bot leaves the
  // container.
  EXPECT_EQ(box.size(), 0u);
  EXPECT_EQ(target, 5);
}

TEST(TemplateSleepBot, CopiesWholeTransformAfterDelay) {
  XS_TRANSFORM3 old_parent, new_parent, target;
  target.parent = &old_parent;
  XS_TRANSFORM3 value;
  value.set_position(5.0f, 6.0f, 7.0f);
  value.flags = 9;
  value.parent = &new_parent;
  FINISH_COUNTER counter;
  XT_BOT_SLEEP<XS_TRANSFORM3> sleep(&target, 0.5f, value);
  EXPECT_EQ(sleep.name, "bot_sleep_template");
  set_finish_event(sleep, &counter.record);
  EXPECT_EQ(tick(sleep, 0.25f), 0);
  // Before the delay runs out, nothing is copied, not even the parent.
  EXPECT_EQ(target.parent, &old_parent);
  EXPECT_EQ(tick(sleep, 0.25f), BR_FINISHED);
  // The copy covers the whole transform, so parent and flags are replaced along with the position.
  EXPECT_EQ(target.parent, &new_parent);
  EXPECT_EQ(target.flags, 9u);
  EXPECT_EQ(target.position, XS_VECTOR3(5.0f, 6.0f, 7.0f));
  EXPECT_EQ(counter.calls, 1);
  // BM_FINISH is not one of its codes.
  EXPECT_EQ(sleep.message(BM_FINISH, 0, 0, 0, 0), 0);
}

TEST(TemplateSleepBot, IntAndNullTarget) {
  int32_t page = 0;
  XT_BOT_SLEEP<int32_t> set_page(&page, 0.0f, 4);
  EXPECT_EQ(tick(set_page, 0.0f), BR_FINISHED);
  EXPECT_EQ(page, 4);
  XT_BOT_SLEEP<int32_t> nowhere(nullptr, 0.0f, 4);
  // A null target still finishes on time and writes nothing.
  EXPECT_EQ(tick(nowhere, 0.0f), BR_FINISHED);
}

} // namespace
} // namespace VEX
