// The campaign rules of the level check that the fixture folders cannot
// reach: tape weights from the configuration, trophy conditions against what
// the campaign offers, and one new idea a level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "levelcheck/campaign.hpp"

namespace {

using levelcheck::CAMPAIGN_REACH;

TEST(campaign_check, refuses_a_laid_type_the_configuration_gives_no_weight) {
  game::LEVEL_DATA data;
  data.availablePipes = {{4, true}, {5, true}, {6, false}};
  levelcheck::SOLUTION_SUMMARY solution;
  solution.types = {4, 5};
  const auto weights = [](int32_t type) { return type == 4 ? 0.0 : 30.0; };
  EXPECT_NE(levelcheck::check_tape_weights(data, solution, weights)
                .find("pipe type 4, which has no weight"),
            std::string::npos);
  solution.types = {5};
  EXPECT_EQ(levelcheck::check_tape_weights(data, solution, weights), "");
  // Offered but unused types make the press an idea of the level.
  solution.types = {5};
  EXPECT_EQ(levelcheck::join_ideas(levelcheck::level_ideas(
                data, solution, [](int32_t) { return 1.0; })),
            "press");
}

struct TROPHY_CASE {
  std::map<std::string, int32_t> changes;
  std::string error; // the start of the refusal; empty when it passes
};

TEST(campaign_check, holds_every_trophy_condition_within_the_campaign) {
  // A configuration every trophy of which is in reach of the campaign below.
  std::map<std::string, int32_t> base;
  for (int32_t n = 1; n <= 18; ++n) {
    const std::string key = "trophy_" + std::to_string(n);
    base[key + "_numberOfRanks"] = 3;
    for (int32_t r = 1; r <= 3; ++r)
      base[key + "_rank" + std::to_string(r) + "_condition"] = r;
  }
  CAMPAIGN_REACH reach;
  reach.levels = 45;
  reach.placements = 3000;
  reach.score = 30000;
  reach.largestNetwork = 200;
  const std::vector<TROPHY_CASE> cases = {
      {{}, ""},
      {{{"trophy_1_rank3_condition", 10}},
       "trophy 1 rank 3 needs 10, the "
       "campaign reaches 9"},
      {{{"trophy_13_rank3_condition", 201}}, "trophy 13 rank 3 needs 201"},
      {{{"trophy_7_rank3_condition", 30001}}, "trophy 7 rank 3 needs 30001"},
      {{{"trophy_9_rank3_condition", 136}}, "trophy 9 rank 3 needs 136"},
      {{{"trophy_10_rank3_condition", 46}}, "trophy 10 rank 3 needs 46"},
      {{{"trophy_8_rank2_condition", 1}},
       "trophy 8 rank 2 needs 1, not "
       "above"},
      {{{"trophy_6_rank1_condition", 0}}, "trophy 6 rank 1 needs 0"},
      {{{"trophy_16_numberOfRanks", 4}}, "trophy 16 has 4 ranks"},
      // Counters that repeated play raises have no ceiling; one rank only
      // asks for its first condition.
      {{{"trophy_4_rank3_condition", 100000}}, ""},
      {{{"trophy_2_numberOfRanks", 1}, {"trophy_2_rank2_condition", 0}}, ""},
  };
  for (const TROPHY_CASE &c : cases) {
    std::map<std::string, int32_t> config = base;
    for (const auto &[key, value] : c.changes)
      config[key] = value;
    const std::string error = levelcheck::check_trophy_reach(
        reach, [&config](const std::string &key) {
          const auto found = config.find(key);
          return found == config.end() ? 0 : found->second;
        });
    if (c.error.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(campaign_check, lets_each_level_bring_in_one_new_idea) {
  levelcheck::CAMPAIGN campaign;
  std::vector<std::string> fresh;
  EXPECT_EQ(campaign.add({}, fresh), "");
  EXPECT_EQ(campaign.add({"walls"}, fresh), "");
  EXPECT_EQ(levelcheck::join_ideas(fresh), "walls");
  EXPECT_NE(campaign.add({"walls", "coins", "kind 1"}, fresh)
                .find("2 new ideas at once (coins, kind 1)"),
            std::string::npos);
  EXPECT_EQ(campaign.add({"coins", "two-cell"}, fresh), "");
  EXPECT_EQ(levelcheck::join_ideas(fresh), "two-cell");
  EXPECT_EQ(campaign.missing(), "destruction, equipment, press, kind 2, "
                                "kind 3");
}

} // namespace
