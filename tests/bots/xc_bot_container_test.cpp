/*
 * Tests the bot container's update walk, draw walk, messaging, searches and removal, plus the free
 * helpers that work on a plain vector of bots. Each PROBE pushes its tag into a log owned by the
 * fixture when it ticks, and bumps a shared counter when it is destroyed. Tests therefore read the
 * tick order from the log and tell deletion apart from removal by the counter. The priority order
 * only shows from the walk after a complete one, so most tests walk twice. Bots left in the box at
 * the end are deleted by the fixture's destructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bot_ticks.hpp"
#include "bots/xc_bot_container.hpp"

namespace VEX {
namespace {

// A bot that records its ticks in a shared log and answers as it is told.
class PROBE : public XC_BASE {
public:
  // The log and the deaths counter may be null; a probe built without them ticks and answers but
  // records nothing.
  PROBE(std::string tag, float prio, std::vector<std::string> *log,
        int *deaths = nullptr)
      : tag(std::move(tag)), log(log), deaths(deaths) {
    // The priority is a base member, so it is assigned here rather than passed to the base
    // constructor.
    priority = prio;
  }
  // Counting destructions lets a test tell whether the container deleted a bot or only dropped it.
  ~PROBE() override {
    if (deaths)
      ++*deaths;
  }
  // Ticks return answer and leave last_code and last_a untouched. Every other code records the
  // code and its first argument and returns reply, so answer and reply steer the walks and the
  // messages separately.
  int32_t message(int32_t code, intptr_t a, intptr_t, intptr_t,
                  intptr_t) override {
    if (code == BM_TICK) {
      if (log)
        log->push_back(tag);
      // The hook runs after the tag is logged, so a bot it adds or takes out acts behind this one
      // in the same walk.
      if (on_tick)
        on_tick();
      return answer;
    }
    // Draws are logged with a prefix and still fall through, so a reply of BR_STOP also ends a
    // draw walk.
    if (code == BM_DRAW && log)
      log->push_back("draw " + tag);
    last_code = code;
    last_a = a;
    return reply;
  }

  std::string tag;
  std::vector<std::string> *log;
  int *deaths;
  int32_t answer = 0;
  int32_t reply = 0;
  int32_t last_code = 0;
  intptr_t last_a = 0;
  std::function<void()> on_tick;
};

struct ContainerTest : ::testing::Test {
  // Bots a test takes out or clears are no longer in the box, so those tests delete them
  // themselves.
  ~ContainerTest() override { box.delete_all(); }

  PROBE *add(const std::string &tag, float prio = 0.0f) {
    auto *p = new PROBE(tag, prio, &log, &deaths);
    box.add(p);
    return p;
  }
  // Clearing first makes the result exactly one update's tick order.
  std::vector<std::string> walk() {
    log.clear();
    box.update();
    return log;
  }

  XC_BOT_CONTAINER box;
  std::vector<std::string> log;
  int deaths = 0;
};

using Log = std::vector<std::string>;

// A null bot is refused, the box stays empty, and updating an empty box must not fail.
TEST_F(ContainerTest, RefusesNullBot) {
  EXPECT_FALSE(box.add(nullptr));
  EXPECT_TRUE(box.empty());
  box.update();
}

// The first walk ticks in insertion order and sorts at its end by falling priority, so later walks
// go 3, 2, 1.
TEST_F(ContainerTest, SortsByPriorityAfterFirstWalk) {
  add("p1", 1.0f);
  add("p3", 3.0f);
  add("p2", 2.0f);
  EXPECT_EQ(walk(), (Log{"p1", "p3", "p2"}));
  EXPECT_EQ(walk(), (Log{"p3", "p2", "p1"}));
  EXPECT_EQ(walk(), (Log{"p3", "p2", "p1"}));
}

TEST_F(ContainerTest, EqualPrioritiesKeepInsertionOrder) {
  // Enough bots that an unstable sort would reorder equal keys.
  std::vector<std::string> expected_high, expected_low;
  for (int i = 0; i < 40; ++i) {
    const std::string tag = std::to_string(i);
    // Odd indices get priority 5 and even ones 1, so the sorted order is 1, 3, …, 39 and then 0,
    // 2, …, 38.
    add(tag, i % 2 ? 5.0f : 1.0f);
    (i % 2 ? expected_high : expected_low).push_back(tag);
  }
  walk();
  Log expected = expected_high;
  expected.insert(expected.end(), expected_low.begin(), expected_low.end());
  EXPECT_EQ(walk(), expected);
  // A late bot of an existing priority goes behind the others of it.
  add("late", 5.0f);
  walk();
  // The twenty priority-5 tags fill indices 0 to 19, so index 20 is right behind them, where the
  // stable sort puts the late bot.
  expected.insert(expected.begin() + 20, "late");
  EXPECT_EQ(walk(), expected);
}

// b answers BR_FINISHED on its first tick; it is deleted inside that walk and c is still ticked
// after it.
TEST_F(ContainerTest, FinishedBotIsDeletedAndNextStillTicks) {
  add("a");
  add("b")->answer = BR_FINISHED;
  add("c");
  EXPECT_EQ(walk(), (Log{"a", "b", "c"}));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(walk(), (Log{"a", "c"}));
}

TEST_F(ContainerTest, ManyFinishedBotsKeepOrderOfSurvivors) {
  for (int i = 0; i < 10; ++i)
    add(std::to_string(i))->answer = i % 3 == 0 ? BR_FINISHED : 0;
  walk();
  EXPECT_EQ(deaths, 4);
  EXPECT_EQ(walk(), (Log{"1", "2", "4", "5", "7", "8"}));
}

// The BR_STOP answer ends the walk before high is reached. Only a walk that reaches the end sorts.
// After sorting, low and stop share priority 1 and keep their order.
TEST_F(ContainerTest, StopEndsWalkAndDefersSort) {
  add("low", 1.0f);
  PROBE *stopper = add("stop", 1.0f);
  stopper->answer = BR_STOP;
  add("high", 9.0f);
  EXPECT_EQ(walk(), (Log{"low", "stop"}));
  // "high" was not reached, so nothing was sorted; the next complete walk
  // meets it and sorts at its end.
  stopper->answer = 0;
  EXPECT_EQ(walk(), (Log{"low", "stop", "high"}));
  EXPECT_EQ(walk(), (Log{"high", "low", "stop"}));
}

TEST_F(ContainerTest, BotAddedDuringWalkIsTickedInSameWalk) {
  PROBE *spawner = add("spawner");
  // The hook clears itself first, so only one child is ever added.
  spawner->on_tick = [&] {
    spawner->on_tick = nullptr;
    add("child", 7.0f);
  };
  // The child, appended during the walk, is ticked in the same walk and then sorted ahead by its
  // priority of 7.
  EXPECT_EQ(walk(), (Log{"spawner", "child"}));
  EXPECT_EQ(walk(), (Log{"child", "spawner"}));
}

TEST_F(ContainerTest, BotTakingOutOthersDuringWalk) {
  PROBE *a = add("a");
  add("b")->name = "victim";
  add("c");
  XC_BASE *taken = nullptr;
  // take_out, called from a's tick, removes b before the walk reaches it and hands it back
  // undeleted, so the test deletes it.
  a->on_tick = [&] { taken = box.take_out("victim", "", 0); };
  EXPECT_EQ(walk(), (Log{"a", "c"}));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(box.size(), 2u);
  delete taken;
}

// A bot in group 0 is skipped by the default update and draw filters.
TEST_F(ContainerTest, GroupFilters) {
  add("ticked");
  PROBE *idle = add("idle");
  idle->update_group = 0;
  idle->draw_group = 0;
  EXPECT_EQ(walk(), (Log{"ticked"}));
  log.clear();
  box.draw();
  EXPECT_EQ(log, (Log{"draw ticked"}));

  // BF_EQUAL with the value 0 selects only the idle bot. Mode 99 matches no named mode and lets
  // both bots pass.
  box.update_filter_mode = BF_EQUAL;
  box.update_filter_value = 0;
  EXPECT_EQ(walk(), (Log{"idle"}));
  box.update_filter_mode = 99;
  EXPECT_EQ(walk(), (Log{"ticked", "idle"}));
}

// The first argument is the bot's group and the second the filter value, e.g. 1 is at most 2. Mode
// 0 passes even 0 against 200.
TEST(BotFilter, Modes) {
  EXPECT_TRUE(passes_bot_filter(1, 2, BF_AT_MOST));
  EXPECT_FALSE(passes_bot_filter(3, 2, BF_AT_MOST));
  EXPECT_TRUE(passes_bot_filter(2, 2, BF_EQUAL));
  EXPECT_FALSE(passes_bot_filter(1, 2, BF_AT_LEAST));
  EXPECT_TRUE(passes_bot_filter(1, 2, BF_NOT));
  EXPECT_FALSE(passes_bot_filter(2, 2, BF_NOT));
  EXPECT_TRUE(passes_bot_filter(0, 200, 0));
}

// Draw runs from the last bot to the first; b replies BR_STOP, so a is never drawn.
TEST_F(ContainerTest, DrawWalksBackwardsUntilStop) {
  add("a");
  add("b")->reply = BR_STOP;
  add("c");
  box.draw();
  EXPECT_EQ(log, (Log{"draw c", "draw b"}));
}

TEST_F(ContainerTest, SendMessageFilters) {
  // An empty box answers 0.
  EXPECT_EQ(box.send_message(99), 0);
  PROBE *a = add("a");
  PROBE *b = add("b");
  a->reply = 11;
  b->reply = 22;
  b->name = "bee";
  b->lastname = "second";
  b->id = make_bot_id('b', 'e', 'e', '!');
  a->id = 0;

  // With no filters both bots receive the message: a records the argument 7 and the call returns
  // b's 22.
  EXPECT_EQ(box.send_message(99, 7), 22);
  EXPECT_EQ(a->last_a, 7);
  // The name "nonamed" matches a only, so b still shows code 99 afterwards.
  EXPECT_EQ(box.send_message(98, 0, 0, 0, 0, "nonamed"), 11);
  EXPECT_EQ(b->last_code, 99);
  EXPECT_EQ(box.send_message(97, 0, 0, 0, 0, nullptr, "second"), 22);
  EXPECT_EQ(box.send_message(96, 0, 0, 0, 0, nullptr, nullptr, b->id), 22);
  // Code 98 still stands in a, so the lastname and id filters reached b alone.
  EXPECT_EQ(a->last_code, 98);
  // Setting either of the two last filter arguments to 1 reaches neither bot, and the call returns
  // 0.
  EXPECT_EQ(box.send_message(95, 0, 0, 0, 0, nullptr, nullptr, 0, 1), 0);
  EXPECT_EQ(box.send_message(95, 0, 0, 0, 0, nullptr, nullptr, 0, 0, 1), 0);
  EXPECT_EQ(a->last_code, 98);
  // Pointer-sized arguments arrive whole.
  box.send_message(94, intptr_t(&box));
  EXPECT_EQ(a->last_a, intptr_t(&box));
}

TEST_F(ContainerTest, SendMessageAndReap) {
  // a's BR_FINISHED reply gets it deleted, leaving b and c to tick in order.
  add("a")->reply = BR_FINISHED;
  add("b")->reply = BR_STOP;
  add("c");
  EXPECT_EQ(box.send_message_and_reap(50), 2);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(box.size(), 2u);
  EXPECT_EQ(walk(), (Log{"b", "c"}));
}

TEST_F(ContainerTest, SearchesTakeOutAndRemove) {
  PROBE *a = add("a");
  PROBE *b = add("b");
  b->name = "x";
  b->lastname = "l";
  b->flags = 0xFF;
  a->name = "x";
  a->id = 0;
  // Both bots are named x; find_by_name returns the first one added.
  EXPECT_EQ(box.find_by_name("x"), a);
  EXPECT_EQ(box.find_by_name("y"), nullptr);
  // b's id was never set, and here it equals make_bot_id('n', 'o', 'i', 'd').
  EXPECT_EQ(box.find_by_id(make_bot_id('n', 'o', 'i', 'd')), b);

  // remove_by_name compares the id even when it is 0.
  box.remove_by_name("x", 0);
  // Only a has id 0, so only a is deleted; the second call finds no match and deletes nothing.
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(box.find_by_name("x"), b);
  box.remove_by_name("x", 0);
  EXPECT_EQ(deaths, 1);

  // A lastname that differs from b's makes take_out return null and leaves b in the box.
  EXPECT_EQ(box.take_out("x", "other", 0), nullptr);
  XC_BASE *taken = box.take_out("x", "l", 0);
  ASSERT_EQ(taken, b);
  // take_out clears the bot's flags, 0xFF here, to 0.
  EXPECT_EQ(b->flags, 0u);
  EXPECT_TRUE(box.empty());
  box.delete_all();
  EXPECT_EQ(deaths, 1);
  delete taken;
}

TEST_F(ContainerTest, ClearForgetsWithoutDeleting) {
  PROBE *a = add("a");
  // clear drops the pointers without deleting, so the counter stays 0 and the test deletes a.
  box.clear();
  EXPECT_TRUE(box.empty());
  EXPECT_EQ(deaths, 0);
  delete a;
}

TEST(BotList, UpdateSendAndSignal) {
  std::vector<std::string> log;
  int deaths = 0;
  auto *a = new PROBE("a", 0, &log, &deaths);
  auto *b = new PROBE("b", 0, &log, &deaths);
  b->answer = BR_FINISHED;
  std::vector<XC_BASE *> list{a, b};
  // update_bot_list deletes the finished b, and each later call returns 1 with only a left in the
  // list.
  EXPECT_EQ(update_bot_list(list), 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(send_bot_list(list, 77), 1);
  EXPECT_EQ(a->last_code, 77);
  EXPECT_EQ(signal_bot_list(list), 1);
  EXPECT_EQ(a->last_code, BM_SIGNAL);
  delete a;
}

} // namespace
} // namespace VEX
