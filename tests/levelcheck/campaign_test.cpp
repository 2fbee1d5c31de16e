// The campaign rules of the level check that the fixture folders cannot
// reach: tape weights from the configuration, trophy conditions against what
// the campaign offers, and one new idea a level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/field/pipe_kinds.hpp"
#include "levelcheck/campaign.hpp"
#include "levelcheck/wall_layout.hpp"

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

struct LENGTH_CASE {
  int32_t level, threeStars, placements;
  std::string error; // the start of the refusal; empty when it passes
};

TEST(campaign_check, keeps_each_level_to_a_few_minutes) {
  const std::vector<LENGTH_CASE> cases = {
      {14, 240, 90, ""},
      {14, 241, 10, "length: the three-star time 241 s is above 240 s"},
      // The last level of each world may take longer, and only those.
      {15, 360, 90, ""},
      {45, 361, 10, "length: the three-star time 361 s is above 360 s"},
      {16, 300, 10, "length: the three-star time 300 s is above 240 s"},
      {30, 300, 91, "length: 91 placements are more than 90"},
  };
  for (const LENGTH_CASE &c : cases) {
    const std::string error =
        levelcheck::check_length(c.level, c.threeStars, c.placements);
    EXPECT_EQ(error, c.error) << "level " << c.level;
  }
}

// A grid drawn row by row: '#' a wall, 'r' a destructible rock, else empty.
game::LEVEL_DATA drawn_grid(const std::vector<std::string> &rows,
                            int32_t scrollingType = 0) {
  game::LEVEL_DATA data;
  data.fieldWidth = int32_t(rows[0].size());
  data.fieldHeight = int32_t(rows.size());
  data.scrollingType = scrollingType;
  data.allocate_grid();
  for (int32_t y = 0; y < data.fieldHeight; ++y)
    for (int32_t x = 0; x < data.fieldWidth; ++x) {
      const char mark = rows[size_t(y)][size_t(x)];
      if (mark != '#' && mark != 'r')
        continue;
      game::FIELD_CELL &cell = data.cell(x, y);
      cell.contentType = game::CELL_OBSTACLE;
      cell.obstacleType = 3;
      cell.isDestructible = mark == 'r';
    }
  return data;
}

struct LAYOUT_CASE {
  std::vector<std::string> rows;
  int32_t scrollingType;
  std::string layout;
};

TEST(campaign_check, names_the_plan_of_a_levels_walls) {
  const std::vector<LAYOUT_CASE> cases = {
      {{"....", "..r.", "...."}, 0, "open"},
      {{"###.", "....", ".###", "...."}, 0, "ledge"},
      // The same runs in a level that scrolls sideways stand along its axis.
      {{"###.", "....", ".###", "...."}, 1, "pillar"},
      {{".....", ".###.", ".....", "#...."}, 0, "bar + stone"},
      {{"##...", "##...", "...#.", "..##."}, 0, "block + bend"},
      {{".#...", ".#...", ".#..#", "....."}, 0, "pillar + stone"},
  };
  for (const LAYOUT_CASE &c : cases)
    EXPECT_EQ(levelcheck::wall_layout(drawn_grid(c.rows, c.scrollingType)),
              c.layout)
        << c.rows[0];
}

TEST(campaign_check, refuses_a_wall_plan_twice_in_one_world) {
  levelcheck::CAMPAIGN campaign;
  EXPECT_EQ(campaign.add_layout(3, "open"), "");
  EXPECT_EQ(campaign.add_layout(4, "open"), "");
  EXPECT_EQ(campaign.add_layout(5, "ledge + stone"), "");
  EXPECT_EQ(campaign.add_layout(9, "ledge"), "");
  EXPECT_EQ(campaign.add_layout(15, "ledge + stone"),
            "layout: the walls (ledge + stone) repeat the plan of level 5 of "
            "the same world");
  // The next world may take the plan up again.
  EXPECT_EQ(campaign.add_layout(16, "ledge + stone"), "");
  EXPECT_NE(campaign.add_layout(30, "ledge + stone"), "");
}

} // namespace
