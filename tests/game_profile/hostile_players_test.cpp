// players.xml damaged at random through the list the game loads it with:
// every value the profile holds is in its range, the sums on it saturate,
// and a file the list accepted writes back the same after a second load.
#include <gtest/gtest.h>

#include <climits>

#include "framework/players_file.hpp"
#include "game/menus/shop_rules.hpp"
#include "game/profile/saturating_count.hpp"
#include "game/shell/game_state.hpp"
#include "hostile_input.hpp"
#include "platform/file_fixtures.hpp"
#include "profile_fixture.hpp"
#include "tools/scratch_folder.hpp"

namespace profile_tests {
namespace {

using game::gPlayer_Pluvo;

// The intact players.xml the mutator damages each round: a current player with trophies, shop
// levels, three level records and a coin, plus a second player with only money, so damage can
// reach each kind of element and attribute the loader reads.
const char *const PLAYERS =
    "<Players current='Ida'>"
    "<player name='Ida' sound_volume='37.5' music_volume='80' "
    "game_cursor='true' full_screen='false' money='1250' score='900' "
    "completionBonuses='2' destructionBonuses='3' lastComicsShowed='2' "
    "tutorialCompleted='false' isHadNewAchivements='true'>"
    "<trophies trophy1='1' trophy2='4' trophy18='7'/>"
    "<shop item1='0' item5='2' item11='1' item16='1'/>"
    "<levels><level id='1' lock='false' score='500' stars='3' "
    "bonusesUsed='false' pressUsed='true'><coin x='4' y='7'/></level>"
    "<level id='2' lock='false' score='400' stars='2' bonusesUsed='true' "
    "pressUsed='false'/><level id='3' lock='true' score='0' stars='0' "
    "bonusesUsed='true' pressUsed='true'/></levels></player>"
    "<player name='Bo' money='5'/></Players>";

// Writes every loaded player into a fresh document and returns the bytes the players file would
// hold, so two loads can be compared byte for byte.
std::string serialised() {
  pugi::xml_document document;
  game::fGetPlayers().serialise(document);
  return VEX_GF::players_file_bytes(document);
}

// The bounds the loader must enforce whatever the file held: totals non-negative, volumes within 0
// to 100, each shop item's level within 0 to SHOP_LEVEL_LIMIT, and each record's stars within 0 to
// MAX_STARS.
void expect_in_range(const gPlayer_Pluvo &player) {
  EXPECT_GE(player.money, 0);
  EXPECT_GE(player.score, 0);
  EXPECT_GE(player.completion_bonuses, 0);
  EXPECT_GE(player.destruction_bonuses, 0);
  EXPECT_GE(player.get_sound_volume(), 0.0f);
  EXPECT_LE(player.get_sound_volume(), 100.0f);
  EXPECT_GE(player.get_music_volume(), 0.0f);
  EXPECT_LE(player.get_music_volume(), 100.0f);
  for (int32_t item = 1; item <= game::SHOP_ITEM_COUNT; ++item) {
    EXPECT_GE(player.shop_level(item), 0);
    EXPECT_LE(player.shop_level(item), game::SHOP_LEVEL_LIMIT);
  }
  for (const auto &[level, record] : player.levels) {
    EXPECT_GE(record->score, 0);
    EXPECT_GE(record->stars, 0);
    EXPECT_LE(record->stars, gPlayer_Pluvo::MAX_STARS);
  }
}

// What the menus, the shop and a won level do with the numbers.
void use(gPlayer_Pluvo &player) {
  // The returned sums are discarded; the calls run on damaged values so any failure shows during
  // the round, and the range check after use covers what they leave behind.
  player.total_score();
  player.total_stars();
  player.count_two_star_levels();
  for (int32_t world = 1; world <= 3; ++world)
    player.world_medals(world);
  for (int32_t item = 1; item <= game::SHOP_ITEM_COUNT; ++item) {
    game::SHOP_ITEM_INPUT input;
    input.item = item;
    input.number_of_upgrades = 3;
    input.owned_level = player.shop_level(item);
    input.money = player.money;
    // Every upgrade is priced at 100 whatever its level.
    game::shop_item_view(input, [](int32_t) { return 100; });
    game::shop_purchase(input, player.shop_level(11), 10,
                        [](int32_t) { return 100; });
  }
  // Adding INT_MAX to values already above zero would overflow plain addition; the range check
  // that follows use requires these sums to saturate and stay non-negative.
  player.add_money(INT_MAX);
  player.add_score(INT_MAX);
  player.add_trophy_progress(1, INT_MAX);
  game::gCurrentLevel = 1;
  // A win with INT_MAX stars must still leave level 1's stars within 0 to MAX_STARS.
  player.store_level_result(INT_MAX, INT_MAX, true, true);
}

TEST_F(ProfileTest, DamagedPlayersFilesLoadInRangeAndWriteBackTheSame) {
  tool_tests::scratch_folder temp;
  const std::string folder = temp.path() + "/";
  hostile::MUTATOR mutator(40);
  hostile::TALLY tally;
  for (int round = 0; round < hostile::rounds(150); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tally.time([&] {
      file_fixtures::write_file(folder + "players.xml",
                                mutator.damage(PLAYERS));
      // Emptied first so no player from an earlier round survives a load the list rejects.
      game::fGetPlayers().clear();
      // A rejected file ends the round; only accepted files go on to the range and write-back
      // checks.
      if (!game::fGetPlayers().load(folder))
        return;
      ++tally.accepted;
      for (gPlayer_Pluvo *player : game::fGetPlayers().all())
        expect_in_range(*player);
      // The repaired profiles are written back and loaded again; the second load must accept them
      // and give the same bytes, so the repair is stable after one pass.
      const std::string first = serialised();
      file_fixtures::write_file(folder + "players.xml", first);
      game::fGetPlayers().clear();
      ASSERT_TRUE(game::fGetPlayers().load(folder));
      EXPECT_EQ(serialised(), first);
      for (gPlayer_Pluvo *player : game::fGetPlayers().all()) {
        use(*player);
        expect_in_range(*player);
      }
    });
  }
  tally.print("players.xml");
}

} // namespace
} // namespace profile_tests
