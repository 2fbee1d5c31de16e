// What the menus, the level scene and the trophies ask of a profile: open
// worlds and levels, stars and medals, the developer toggle, the usage
// flags and the coins.
#include "profile_fixture.hpp"

namespace profile_tests {
namespace {

using game::gPlayer_Pluvo;

// Wins every level up to `last` with the given stars.
void win_levels(gPlayer_Pluvo &player, int32_t last, int32_t stars) {
  for (int32_t level = 1; level <= last; ++level) {
    game::gCurrentLevel = level;
    player.store_level_result(100 * level, stars, true, true);
  }
}

TEST_F(ProfileTest, AFreshProfileHasOnlyTheFirstLevelOpen) {
  const gPlayer_Pluvo player(L"Ann");
  EXPECT_EQ(player.world_count(), 3);
  EXPECT_EQ(player.last_open_level(), 1);
  EXPECT_TRUE(player.is_world_open(1));
  EXPECT_FALSE(player.is_world_open(2));
  EXPECT_FALSE(player.is_world_open(3));
  EXPECT_EQ(player.world_medals(1), 0);
  EXPECT_FALSE(player.has_new_trophies());
  EXPECT_TRUE(player.is_level_locked(2));
  EXPECT_FALSE(player.is_level_locked(46)) << "no record, no lock";
  EXPECT_EQ(player.level_score(46), 0);
  EXPECT_EQ(player.level_record(46), nullptr);
  EXPECT_EQ(player.levels.size(), 45u) << "queries never add records";
  EXPECT_TRUE(player.is_new_game());
  EXPECT_EQ(player.current_pack(), 1);
}

TEST_F(ProfileTest, WinningOpensTheNextLevelAndWorld) {
  struct ROW {
    int32_t won;
    int32_t last_open;
    bool world_2, world_3;
  };
  for (const ROW &row : {ROW{14, 15, false, false}, ROW{15, 16, true, false},
                         ROW{30, 31, true, true}, ROW{45, 45, true, true}}) {
    SCOPED_TRACE(row.won);
    gPlayer_Pluvo player;
    win_levels(player, row.won, 1);
    EXPECT_EQ(player.last_open_level(), row.last_open);
    EXPECT_EQ(player.is_world_open(2), row.world_2);
    EXPECT_EQ(player.is_world_open(3), row.world_3);
    int32_t expected_total = 0;
    for (int32_t level = 1; level <= row.won; ++level)
      expected_total += 100 * level;
    EXPECT_EQ(player.score, expected_total);
    EXPECT_EQ(player.total_stars(), row.won);
  }
}

TEST_F(ProfileTest, MedalsComeAtFifteenStarsAWorld) {
  struct ROW {
    int32_t stars, medals;
  };
  for (const ROW &row : {ROW{14, 0}, ROW{15, 1}, ROW{29, 1}, ROW{30, 2},
                         ROW{44, 2}, ROW{45, 3}}) {
    SCOPED_TRACE(row.stars);
    gPlayer_Pluvo player;
    win_levels(player, 15, 0);
    for (int32_t level = 1, left = row.stars; left > 0; ++level, left -= 3)
      player.level_record(level)->stars = std::min(left, 3);
    EXPECT_EQ(player.world_stars(1), row.stars);
    EXPECT_EQ(player.world_medals(1), row.medals);
  }
}

TEST_F(ProfileTest, TheDeveloperToggleOpensEverythingAndKeepsTheLocks) {
  gPlayer_Pluvo player;
  game::gAllLevelsOpen = true;
  EXPECT_EQ(player.last_open_level(), 45);
  EXPECT_TRUE(player.is_world_open(3));
  EXPECT_FALSE(player.is_level_locked(45));
  game::gAllLevelsOpen = false;
  EXPECT_EQ(player.last_open_level(), 1);
  EXPECT_TRUE(player.is_level_locked(45));
}

// Which win reaches level 3's record, and with how many stars, the level's
// result decides (compute_result keeps the best score and the most stars
// each); the profile stores what it is handed, stars held to 0 to 3, and
// its total score follows the records.
TEST_F(ProfileTest, AWinIsStoredAsTheLevelsResultHandsItOver) {
  gPlayer_Pluvo player;
  win_levels(player, 2, 3);
  game::gCurrentLevel = 3;
  player.store_level_result(150, 2, false, false);
  EXPECT_EQ(player.level_stars(3), 2);
  EXPECT_EQ(player.level_score(3), 150);
  player.set_level_stars(3);
  EXPECT_EQ(player.level_stars(3), 3);
  EXPECT_EQ(player.level_score(3), 150) << "only the stars";
  player.store_level_result(200, 1, false, false);
  EXPECT_EQ(player.level_stars(3), 1);
  EXPECT_EQ(player.level_score(3), 200);
  EXPECT_EQ(player.score, 100 + 200 + 200);
  player.set_level_stars(7);
  EXPECT_EQ(player.level_stars(3), 3);
  EXPECT_EQ(player.count_three_star_levels(), 3);
}

// The flags of a level never won are the file's starting values (true); a
// first win sets them to its own use, and a later win without a bonus (the
// press) clears its flag for good: no later win sets it again.
TEST_F(ProfileTest, UsageCountsHoldOnlyWonLevels) {
  gPlayer_Pluvo player;
  game::gCurrentLevel = 1;
  player.store_level_result(10, 2, false, true);
  game::gCurrentLevel = 2;
  player.store_level_result(10, 2, true, false);
  ASSERT_EQ(player.last_open_level(), 3) << "level 3 open, not yet played";
  EXPECT_EQ(player.count_levels_bonuses_used(), 1);
  EXPECT_EQ(player.count_levels_press_used(), 1);

  player.store_level_result(20, 3, false, true);
  EXPECT_FALSE(player.level_record(2)->bonusesUsed) << "cleared for good";
  EXPECT_FALSE(player.level_record(2)->pressUsed) << "never set again";
  EXPECT_EQ(player.count_levels_bonuses_used(), 0);
  EXPECT_EQ(player.count_levels_press_used(), 1);
  EXPECT_EQ(player.count_three_star_levels(), 1);
  EXPECT_EQ(player.count_two_star_levels(), 1);
  EXPECT_FALSE(player.is_new_game());

  game::gCurrentLevel = 2;
  player.add_collected_coin(3, 4);
  player.add_collected_coin(5, 6);
  ASSERT_EQ(player.current_level_record()->coins.size(), 2u);
  EXPECT_EQ(player.current_level_record()->coins.at(2).x, 5);
}

TEST_F(ProfileTest, TheNewGameAnswerSticks) {
  gPlayer_Pluvo player;
  EXPECT_TRUE(player.is_new_game());
  win_levels(player, 3, 3);
  EXPECT_TRUE(player.is_new_game()) << "latched";
}

TEST_F(ProfileTest, TheCopyKeepsSettingsAndCountsOnly) {
  gPlayer_Pluvo player(L"Ann");
  player.money = 40;
  player.music_volume = 12;
  player.full_screen = false;
  player.add_trophy_progress(3, 2);
  player.set_shop_level(1, 2);
  const gPlayer_Pluvo copy(player);
  EXPECT_EQ(copy.get_name(), L"Ann");
  EXPECT_EQ(copy.money, 40);
  EXPECT_EQ(copy.music_volume, 12);
  EXPECT_FALSE(copy.full_screen);
  EXPECT_EQ(copy.trophy_progress(3), 2);
  EXPECT_TRUE(copy.levels.empty());
  EXPECT_TRUE(copy.shop_levels.empty());
  EXPECT_EQ(copy.shop_level(1), 0);
  EXPECT_FALSE(copy.has_new_trophies());
}

} // namespace
} // namespace profile_tests
