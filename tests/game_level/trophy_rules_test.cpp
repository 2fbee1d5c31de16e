// Trophy ranks, the two ways a counter changes, rewards and the trophies
// that follow a win.
#include <gtest/gtest.h>

#include "result_host_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

TEST(TrophyRules, RankCountsTheConditionsReached) {
  const std::array<int32_t, 3> conditions{5, 10, 20};
  const std::pair<int32_t, int32_t> rows[] = {
      {0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {500, 3}};
  // The rank is the number of conditions the value has reached; a value equal to a condition
  // counts as reached.
  for (const auto &[value, rank] : rows)
    EXPECT_EQ(trophy_rank(value, conditions), rank) << value;
  // A one-rank trophy: ranks 2 and 3 are out of reach.
  EXPECT_EQ(trophy_rank(1000000, {3, 2000000000, 2000000000}), 1);
}

// All 18 trophies have conditions 5, 10 and 20 and rewards 100, 200 and 300. The counter for
// trophy n is counters[n − 1].
class Trophies : public ::testing::Test {
protected:
  Trophies() {
    for (int32_t n = 1; n <= 18; ++n) {
      host.config[trophy_condition_key(n, 1)] = 5;
      host.config[trophy_condition_key(n, 2)] = 10;
      host.config[trophy_condition_key(n, 3)] = 20;
      host.config[trophy_reward_key(n, 1)] = 100;
      host.config[trophy_reward_key(n, 2)] = 200;
      host.config[trophy_reward_key(n, 3)] = 300;
    }
  }
  FAKE_RESULT_HOST host;
};

TEST_F(Trophies, ProgressRewardsEachRankAndShowsTheMoneyAtOnce) {
  host.counters[7] = 4;
  // Here -1 adds one: 4 becomes 5, which reaches rank 1, so the trophy is awarded, the pop-up
  // shows, and 100 is paid.
  add_trophy_progress(host, 8, -1);
  EXPECT_EQ(host.counters[7], 5);
  EXPECT_EQ(host.money, 100);
  // The counters are refreshed after the pop-up with the money in them.
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"award 8", "popup 8 1", "refresh 100"}));
  host.log.clear();
  add_trophy_progress(host, 8, -1);
  // Going from 5 to 6 reaches no new rank, so nothing is logged.
  EXPECT_TRUE(host.log.empty());
  host.counters[7] = 19;
  add_trophy_progress(host, 8, -1);
  // Going from 19 to 20 skips to rank 3 and pays only its 300, so the total is 100 + 300 = 400.
  EXPECT_EQ(host.money, 400);
  EXPECT_TRUE(host.logged("popup 8 3"));
}

// A counter from a hand-edited save at the largest int stays there.
TEST_F(Trophies, ProgressOnACounterAtTheIntLimitStaysThere) {
  host.counters[7] = 2147483647;
  add_trophy_progress(host, 8, -1);
  add_trophy_progress(host, 8, 2147483647);
  // Neither an add of one nor an add of the largest int overflows; the counter stays at the limit.
  EXPECT_EQ(host.counters[7], 2147483647);
  EXPECT_TRUE(host.log.empty()) << "no rank is new";
}

TEST_F(Trophies, OnlyTheRewardedTrophiesPayOnProgress) {
  for (int32_t n : {4, 5, 6, 12}) {
    host.counters[n - 1] = 4;
    add_trophy_progress(host, n, -1);
    EXPECT_TRUE(host.logged("popup " + std::to_string(n) + " 1")) << n;
  }
  host.log.clear();
  host.counters[16] = 4;
  add_trophy_progress(host, 17, -1);
  EXPECT_EQ(host.counters[16], 5);
  EXPECT_TRUE(host.log.empty());
  // Trophies 4, 5, 6 and 12 pay 100 each, 400 in all, while trophy 17 only counts.
  EXPECT_EQ(host.money, 400);
}

TEST_F(Trophies, SettingAwardsOnceForAJumpAndNeverPays) {
  set_trophy_progress(host, 7, 25);
  EXPECT_EQ(host.counters[6], 25);
  // Setting 25 passes all three conditions in one jump but awards only once, and pays nothing.
  EXPECT_EQ(host.log, std::vector<std::string>{"award 7"});
  set_trophy_progress(host, 7, 30);
  EXPECT_EQ(host.log.size(), 1u);
  // Trophy 13 is counted but never awarded.
  host.log.clear();
  record_network_size(host, 30);
  record_network_size(host, 12);
  // The network-size counter keeps the largest size recorded, so 12 does not replace 30.
  EXPECT_EQ(host.counters[12], 30);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(host.money, 0);
}

TEST_F(Trophies, BonusUseTrophyRisesBelowItsFirstCondition) {
  raise_bonus_use_trophy(host, 3);
  EXPECT_EQ(host.counters[15], 3);
  raise_bonus_use_trophy(host, 2);
  EXPECT_EQ(host.counters[15], 3);
  raise_bonus_use_trophy(host, 7);
  EXPECT_EQ(host.counters[15], 7);
  raise_bonus_use_trophy(host, 9);
  EXPECT_EQ(host.counters[15], 7);
  // The counter takes a larger value only while it is still below 5: 3 takes 7, but 7 does not
  // take 9. A smaller value, such as 2 after 3, is ignored. Each of the two rises logs an award.
  EXPECT_EQ(host.log, (std::vector<std::string>{"award 16", "award 16"}));
}

} // namespace
} // namespace level_tests
