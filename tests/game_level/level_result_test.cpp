// Stars and score of a won level, and what a win records.
#include <gtest/gtest.h>

#include "result_host_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

TEST(LevelResult, StarsFollowTheTwoStarLimitAndTheShopStretch) {
  struct ROW {
    int32_t water_ms;
    float stretch;
    int32_t stars;
  };
  // Limits 150 s and 300 s: the two-star limit decides three stars.
  const ROW rows[] = {
      {0, 0.0f, 3},      {299999, 0.0f, 3}, {300000, 0.0f, 2},
      {599999, 0.0f, 2}, {600000, 0.0f, 1}, {329999, 0.1f, 3},
      {330000, 0.1f, 2}, {659999, 0.1f, 2}, {660000, 0.1f, 1},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.water_ms);
    EXPECT_EQ(stars_for_water_time(row.water_ms, {150, 300, row.stretch}),
              row.stars);
  }
}

TEST(LevelResult, RemainingSecondsCountToTheStretchedThreeStarTime) {
  struct ROW {
    int32_t water_ms;
    float stretch;
    int32_t seconds;
  };
  const ROW rows[] = {
      {0, 0.0f, 150},    {149001, 0.0f, 0}, {1500, 0.0f, 148},
      {150000, 0.0f, 0}, {200000, 0.0f, 0}, {0, 0.1f, 165},
      {164999, 0.1f, 0},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.water_ms);
    EXPECT_EQ(remaining_seconds(row.water_ms, {150, 300, row.stretch}),
              row.seconds);
  }
  EXPECT_FLOAT_EQ(star_stretch(0, 10), 0.0f);
  EXPECT_FLOAT_EQ(star_stretch(2, 10), 0.1f);
}

class Winning : public ::testing::Test {
protected:
  Winning() {
    host.config["numberOfPointsPerRemainingSecond"] = 10;
    host.config["shop_6_upgrade1_value"] = 10;
    facts.level = 7;
    facts.timeFor3Stars = 150;
    facts.timeFor2Stars = 300;
    facts.levelTimeMs = 95999;
    facts.completionUses = 1;
    facts.destructionUses = 2;
    facts.pressUses = 3;
  }
  FAKE_RESULT_HOST host;
  WIN_FACTS facts;
  LEVEL_RESULT result;
};

TEST_F(Winning, AScoreAtTheBestIsRecordedWithStatisticsAndPlayers) {
  struct ROW {
    int32_t water_ms, item_level, stars, score;
  };
  const ROW rows[] = {
      {100000, 0, 3, 500 + 50 * 10},
      {100000, 1, 3, 500 + 65 * 10},
      {400000, 0, 2, 500},
      {700000, 0, 1, 500},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.water_ms);
    host.log.clear();
    result = LEVEL_RESULT{};
    result.score = 500;
    result.bestScore = 500;
    result.bonusesUsed = 1;
    facts.waterMs = row.water_ms;
    facts.starItemLevel = row.item_level;
    compute_result(host, facts, true, result);
    EXPECT_EQ(result.stars, row.stars);
    EXPECT_EQ(result.score, row.score);
    EXPECT_TRUE(host.logged("store " + std::to_string(row.score) + " " +
                            std::to_string(row.stars) + " 1 0"));
    ASSERT_GE(host.log.size(), 2u);
    EXPECT_EQ(host.log[host.log.size() - 2], "statistics 7 1 2 3 95");
    EXPECT_EQ(host.log.back(), "save");
  }
}

// A faster, shorter route scores less but may earn more stars: the win
// gives the record its stars and nothing else.
TEST_F(Winning,
       BelowTheBestOnlyTheStarsGoToTheRecordAndTrophiesAndFilesFollow) {
  result.bestScore = 10000;
  facts.waterMs = 100000;
  host.recordStars = 2;
  host.totals = {2000, 4, 0, 2, 0, 0};
  host.config[trophy_condition_key(9, 1)] = 3;
  host.network = 12;
  compute_result(host, facts, true, result);
  EXPECT_TRUE(host.logged("set stars 3"));
  for (const std::string &entry : host.log)
    EXPECT_NE(entry.rfind("store", 0), 0u) << entry;
  EXPECT_EQ(host.counters[6], 2000);
  EXPECT_EQ(host.counters[8], 4);
  EXPECT_TRUE(host.logged("award 9"));
  EXPECT_EQ(host.counters[12], 12);
  EXPECT_TRUE(host.logged("statistics 7 1 2 3 95"));
  EXPECT_EQ(host.log.back(), "save");
}

// Each part of the record keeps its best: a higher score with fewer stars
// keeps the stars the record had, a lower one with no more stars changes
// nothing, whatever stars this win shows on the finish panel.
TEST_F(Winning, TheRecordKeepsTheBestScoreAndTheMostStarsEach) {
  const struct {
    int32_t best, recorded;
    const char *record; // what reaches the record; null for nothing
  } rows[] = {
      {0, 3, "store 500 3 0 0"},   // one star now, three before
      {500, 0, "store 500 1 0 0"}, // at the best: stored
      {10000, 1, nullptr},         // below the best, no more stars
      {10000, 3, nullptr},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.record ? row.record : "nothing");
    host.log.clear();
    host.recordStars = row.recorded;
    result = LEVEL_RESULT{};
    result.score = 500;
    result.bestScore = row.best;
    facts.waterMs = 700000; // one star
    compute_result(host, facts, true, result);
    EXPECT_EQ(result.stars, 1) << "the finish panel shows this win's stars";
    for (const std::string &entry : host.log) {
      const bool touchesRecord =
          entry.rfind("store", 0) == 0 || entry.rfind("set stars", 0) == 0;
      EXPECT_TRUE(!touchesRecord || (row.record && entry == row.record))
          << entry;
    }
    if (row.record) {
      EXPECT_TRUE(host.logged(row.record));
    }
  }
}

TEST_F(Winning, OutsideTheWonStateOnlyThePlayersAreSaved) {
  compute_result(host, facts, false, result);
  EXPECT_EQ(result.stars, 0);
  EXPECT_EQ(host.log, std::vector<std::string>{"save"});
}

TEST_F(Winning, APackLevelGivesTheTrophyOfItsPackOnce) {
  host.config[trophy_condition_key(1, 1)] = 3;
  host.config[trophy_condition_key(2, 1)] = 6;
  facts.level = 15;
  compute_result(host, facts, true, result);
  EXPECT_EQ(host.counters[0], 1);
  EXPECT_EQ(host.counters[1], 0);
  EXPECT_TRUE(host.logged("award 1"));
  host.log.clear();
  compute_result(host, facts, true, result);
  EXPECT_EQ(host.counters[0], 1);
  EXPECT_FALSE(host.logged("award 1"));
}

} // namespace
} // namespace level_tests
