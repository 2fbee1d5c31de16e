// The profile's `player` element: the bytes as the game has always written
// them, damaged and hand-edited values, and players.xml through the game's
// list (failed saves, truncated files).
#include <climits>
#include <vector>

#include "../framework/file_size_limit.hpp"
#include "../framework/message_recorder.hpp"
#include "game/profile/saturating_count.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "profile_fixture.hpp"
#include "tools/scratch_folder.hpp"

namespace profile_tests {
namespace {

using game::gPlayer_Pluvo;

// A player element in the game's exact byte layout. Its name holds escaped XML and "%s", and it
// lists three level records, the first of them with two coins.
const std::string GOLDEN =
    "<player name=\"Ida &lt;&amp;> %s\" sound_volume=\"37.5\" "
    "music_volume=\"80\" game_cursor=\"true\" full_screen=\"false\" "
    "money=\"1250\" score=\"900\" completionBonuses=\"2\" "
    "destructionBonuses=\"3\" lastComicsShowed=\"2\" "
    "tutorialCompleted=\"false\" isHadNewAchivements=\"true\">\n"
    "\t<trophies trophy1=\"1\" trophy2=\"0\" trophy3=\"0\" trophy4=\"0\" "
    "trophy5=\"0\" trophy6=\"0\" trophy7=\"0\" trophy8=\"0\" trophy9=\"0\" "
    "trophy10=\"0\" trophy11=\"0\" trophy12=\"0\" trophy13=\"0\" "
    "trophy14=\"0\" trophy15=\"0\" trophy16=\"0\" trophy17=\"0\" "
    "trophy18=\"7\" />\n"
    "\t<shop item1=\"0\" item2=\"3\" item3=\"0\" item4=\"0\" item5=\"0\" "
    "item6=\"0\" item7=\"0\" item8=\"0\" item9=\"0\" item10=\"0\" "
    "item11=\"0\" item12=\"0\" item13=\"0\" item14=\"0\" item15=\"0\" "
    "item16=\"1\" />\n"
    "\t<levels>\n"
    "\t\t<level id=\"1\" lock=\"false\" score=\"500\" stars=\"3\" "
    "bonusesUsed=\"false\" pressUsed=\"true\">\n"
    "\t\t\t<coin x=\"4\" y=\"7\" />\n"
    "\t\t\t<coin x=\"-1\" y=\"2\" />\n"
    "\t\t</level>\n"
    "\t\t<level id=\"2\" lock=\"false\" score=\"400\" stars=\"2\" "
    "bonusesUsed=\"true\" pressUsed=\"false\" />\n"
    "\t\t<level id=\"3\" lock=\"true\" score=\"0\" stars=\"0\" "
    "bonusesUsed=\"true\" pressUsed=\"true\" />\n"
    "\t</levels>\n"
    "</player>\n";

// GOLDEN as it is written back: its three records, then fresh ones for the
// rest of the campaign.
std::string golden_written_back() {
  // Levels 4 up to LEVEL_COUNT are added as locked, with zero score and stars and both flags true.
  // They are inserted just before the closing levels tag.
  std::string records;
  for (int level = 4; level <= gPlayer_Pluvo::LEVEL_COUNT; ++level)
    records += "\t\t<level id=\"" + std::to_string(level) +
               "\" lock=\"true\" score=\"0\" stars=\"0\" "
               "bonusesUsed=\"true\" pressUsed=\"true\" />\n";
  std::string text = GOLDEN;
  return text.insert(text.find("\t</levels>"), records);
}

// Loading unescapes the name. Levels 1 and 2 are unlocked and level 3 locked, so the last open
// level is 2. Coins are keyed from 1 in file order, so key 2 is the second coin, with x −1.
TEST_F(ProfileTest, TheElementRoundTripsByteForByte) {
  gPlayer_Pluvo player;
  load_text(player, GOLDEN);
  EXPECT_EQ(player.get_name(), L"Ida <&> %s");
  EXPECT_EQ(player.money, 1250);
  EXPECT_EQ(player.world_count(), 3);
  EXPECT_EQ(player.last_open_level(), 2);
  ASSERT_NE(player.level_record(1), nullptr);
  EXPECT_EQ(player.level_record(1)->coins.size(), 2u);
  EXPECT_EQ(player.level_record(1)->coins.at(2).x, -1);
  // The written text matches golden_written_back, and writing it once more changes nothing.
  const std::string written = element_text(player);
  EXPECT_EQ(written, golden_written_back());
  gPlayer_Pluvo again;
  load_text(again, written);
  EXPECT_EQ(element_text(again), written);
}

// A list shorter than the campaign (none at all, or ending on a level that
// was won) is completed on reading with fresh records, so winning the last
// listed level opens the next and a list of none still opens level 1.
TEST_F(ProfileTest, AShortLevelListIsCompletedToTheCampaign) {
  struct ROW {
    const char *what;
    std::string levels;
    int32_t last_open;
  };
  std::string ten;
  // Ten won levels without ids, so the positions alone decide which level each one is.
  for (int i = 1; i <= 10; ++i)
    ten += "<level lock='false' stars='2' score='100'/>";
  const ROW rows[] = {
      {"no levels element", "", 1},
      {"an empty list", "<levels/>", 1},
      {"ten levels won", "<levels>" + ten + "</levels>", 10},
  };
  // Every row ends with LEVEL_COUNT records and level 1 unlocked. Each record after the last open
  // level is locked, has no stars and has the id of its position.
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.what);
    gPlayer_Pluvo player;
    load_text(player, "<player money='5'>" + row.levels + "</player>");
    ASSERT_EQ(static_cast<int32_t>(player.levels.size()),
              gPlayer_Pluvo::LEVEL_COUNT);
    EXPECT_EQ(player.world_count(), 3);
    EXPECT_EQ(player.last_open_level(), row.last_open);
    EXPECT_FALSE(player.is_level_locked(1));
    for (int32_t level = row.last_open + 1; level <= gPlayer_Pluvo::LEVEL_COUNT;
         ++level) {
      const game::PLAYER_LEVEL_RECORD *record = player.level_record(level);
      ASSERT_NE(record, nullptr) << level;
      EXPECT_EQ(record->id, level);
      EXPECT_TRUE(record->lock) << level;
      EXPECT_EQ(record->stars, 0);
    }
    // Winning the last open level opens the one after it.
    game::gCurrentLevel = row.last_open;
    player.store_level_result(50, 1, false, false);
    EXPECT_EQ(player.last_open_level(), row.last_open + 1);
  }
}

// tutorialCompleted is written false even though it is set true. All 45 levels are written, and
// only the first is unlocked.
TEST_F(ProfileTest, AFreshProfileSavesFortyFiveLevelsAndKeptQuirks) {
  gPlayer_Pluvo player(L"New");
  player.tutorialCompleted = true;
  player.award_trophy(4);
  player.award_trophy(9);
  player.award_trophy(18);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(element_text(player).c_str()));
  const pugi::xml_node element = document.document_element();
  EXPECT_STREQ(element.attribute("tutorialCompleted").value(), "false")
      << "always saved false";
  EXPECT_STREQ(element.attribute("isHadNewAchivements").value(), "true");
  const auto levels = element.child("levels").children("level");
  EXPECT_EQ(std::distance(levels.begin(), levels.end()), 45);
  EXPECT_STREQ(element.child("levels").first_child().attribute("lock").value(),
               "false");

  // Reading back the awards of trophies 4, 9 and 18 flags only trophy 1 as new. clear_new_trophies
  // then clears the flag.
  gPlayer_Pluvo read;
  read.load(element);
  EXPECT_FALSE(read.tutorialCompleted);
  std::vector<int32_t> only_first(game::TROPHY_COUNT, 0);
  only_first[0] = 1;
  EXPECT_EQ(read.new_trophies, only_first) << "only trophy 1 comes back new";
  EXPECT_TRUE(read.has_new_trophies());
  read.clear_new_trophies();
  EXPECT_FALSE(read.has_new_trophies());
}

// NaN and −inf fall back to DEFAULT_VOLUME, values above 100 become 100, −5 becomes 0, and 37.5 is
// kept as is.
TEST_F(ProfileTest, VolumesAreReadIntoTheirRange) {
  const struct {
    const char *text;
    float volume;
  } rows[] = {{"37.5", 37.5f},
              {"nan", gPlayer_Pluvo::DEFAULT_VOLUME},
              {"-inf", gPlayer_Pluvo::DEFAULT_VOLUME},
              {"1e30", 100.0f},
              {"-5", 0.0f},
              {"2147483647", 100.0f}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.text);
    gPlayer_Pluvo player;
    load_text(player, std::string("<player sound_volume='") + row.text +
                          "' music_volume='" + row.text + "'/>");
    EXPECT_EQ(player.get_sound_volume(), row.volume);
    EXPECT_EQ(player.get_music_volume(), row.volume);
  }
}

// Each row gives the record count, last open level, money, stars of level 1, shop item 2 and
// trophy 1 expected after loading a damaged element.
TEST_F(ProfileTest, DamagedValuesAreBroughtIntoRange) {
  struct ROW {
    const char *what;
    std::string element;
    int32_t records, last_open, money, stars_of_1, shop_2, trophy_1;
  };
  const std::string level_15 =
      "<level id='9' lock='false' stars='1'/><level id='1' lock='false' "
      "stars='7' score='-5'/>";
  // ten holds the first 10 elements, with only the first three unlocked, so the last open level is
  // 3. forty_six is those ten plus 36 more, and all 46 records are kept.
  std::string ten, forty_six;
  for (int i = 0; i < 46; ++i)
    (i < 10 ? ten : forty_six) +=
        "<level lock='" + std::string(i < 3 ? "false" : "true") + "'/>";
  forty_six = ten + forty_six;
  // Short lists are completed to the campaign's 45 levels.
  const std::vector<ROW> rows = {
      {"ids out of order, stars 7",
       "<player money='5'><levels>" + level_15 + "</levels></player>", 45, 2, 5,
       1, 0, 0},
      {"no levels", "<player/>", 45, 1, 0, 0, 0, 0},
      {"ten levels", "<player><levels>" + ten + "</levels></player>", 45, 3, 0,
       0, 0, 0},
      {"46 levels", "<player><levels>" + forty_six + "</levels></player>", 46,
       3, 0, 0, 0, 0},
      {"huge and negative counts",
       "<player money='99999999999999999999' score='-3'><shop item2='-4'/>"
       "<trophies trophy1='-1'/></player>",
       45, 1, INT_MAX, 0, 0, 0},
      {"money at the limit", "<player money='2147483647'/>", 45, 1, INT_MAX, 0,
       0, 0},
      {"shop level and trophy at the limit",
       "<player><shop item2='2147483647'/><trophies trophy1='2147483647'/>"
       "</player>",
       45, 1, 0, 0, game::SHOP_LEVEL_LIMIT, INT_MAX},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.what);
    // The first row's second element says id 1 with 7 stars: it is level 2
    // with 3.
    gPlayer_Pluvo player;
    // Ids in the file are ignored for position: "9" becomes level 1 with 1 star, and the next
    // element becomes level 2 with stars held to MAX_STARS and its −5 score raised to 0.
    load_text(player, row.element);
    EXPECT_EQ(static_cast<int32_t>(player.levels.size()), row.records);
    EXPECT_EQ(player.last_open_level(), row.last_open);
    EXPECT_EQ(player.money, row.money);
    EXPECT_EQ(player.level_stars(1), row.stars_of_1);
    if (&row == &rows.front()) {
      EXPECT_EQ(player.level_stars(2), gPlayer_Pluvo::MAX_STARS);
    }
    EXPECT_EQ(player.shop_level(2), row.shop_2);
    EXPECT_EQ(player.trophy_progress(1), row.trophy_1);
    EXPECT_GE(player.score, 0);
    EXPECT_EQ(player.level_score(2), 0);
    EXPECT_LE(player.level_stars(2), gPlayer_Pluvo::MAX_STARS);
    // Money at INT_MAX stays there after a 500 reward; any other money grows by exactly 500.
    player.add_money(500);
    EXPECT_EQ(player.money, row.money == INT_MAX ? INT_MAX : row.money + 500)
        << "a reward on top of the largest money stays there";
  }
}

// Two unlocked 3-star levels make no whole world, so world_count is 0. World 1 still sums 6 stars
// but earns no medals.
TEST_F(ProfileTest, WorldMedalsWithoutAWholeWorldAreZero) {
  gPlayer_Pluvo player;
  player.levels.clear();
  for (int32_t level = 1; level <= 2; ++level) {
    player.levels[level] = std::make_unique<game::PLAYER_LEVEL_RECORD>();
    player.levels[level]->lock = false;
    player.levels[level]->stars = 3;
  }
  EXPECT_EQ(player.world_count(), 0);
  EXPECT_EQ(player.world_stars(1), 6);
  EXPECT_EQ(player.world_medals(1), 0);
}

// Every add saturates. INT_MAX − 10 plus 100 stops at INT_MAX, −5e9 stops at 0, INT64_MAX of score
// stops at INT_MAX, and a −1 bonus from 0 stays 0. Progress for trophy 18 stops at INT_MAX, and
// ids 19 and 0 change nothing readable.
TEST_F(ProfileTest, AddsSaturateBothWays) {
  gPlayer_Pluvo player;
  player.money = INT_MAX - 10;
  player.add_money(100);
  EXPECT_EQ(player.money, INT_MAX);
  player.add_money(-5'000'000'000LL);
  EXPECT_EQ(player.money, 0) << "never below zero";
  player.add_score(INT64_MAX);
  EXPECT_EQ(player.score, INT_MAX);
  player.add_completion_bonuses(-1);
  EXPECT_EQ(player.completion_bonuses, 0);
  player.add_destruction_bonuses(3);
  EXPECT_EQ(player.destruction_bonuses, 3);
  player.add_trophy_progress(18, INT_MAX);
  player.add_trophy_progress(18, 1);
  player.add_trophy_progress(19, 1);
  player.add_trophy_progress(0, 1);
  EXPECT_EQ(player.trophy_progress(18), INT_MAX);
  EXPECT_EQ(player.trophy_progress(19), 0);
}

// Each test gets its own scratch folder, and the recorder collects the messages the list reports
// on failure.
class PlayersFile : public ProfileTest {
protected:
  std::string folder() const { return temp.path() + "/"; }
  std::string file() const { return folder() + "players.xml"; }
  std::string text_of(const std::string &path) const {
    const auto bytes = file_fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  }

  tool_tests::scratch_folder temp;
  framework_tests::MESSAGE_RECORDER messages;
};

TEST_F(PlayersFile, TheListWritesWholeProfilesAndAFailedSaveKeepsTheOld) {
  game::PLAYERS &list = game::fGetPlayers();
  gPlayer_Pluvo *ida = game::create_player(L"Ida");
  ida->money = 77;
  list.current = ida;
  // The first save succeeds and its bytes, with money 77, become the baseline.
  ASSERT_TRUE(list.save(folder()));
  const std::string old_bytes = text_of(file());
  EXPECT_NE(old_bytes.find("money=\"77\""), std::string::npos);

  ida->money = 78;
  for (int i = 0; i < 3; ++i)
    game::create_player(L"Player " + std::to_wstring(i));
  {
    // The limit sits inside its own block, so it is lifted before the reload below. Its size of
    // old bytes plus 10 is too small for four players, so the save fails.
    framework_tests::FILE_SIZE_LIMIT limit(old_bytes.size() + 10);
    EXPECT_FALSE(list.save(folder()));
  }
  // The failed save leaves the old file byte for byte and reports one message. Reloading brings
  // back Ida with 77, not the unsaved 78.
  EXPECT_EQ(text_of(file()), old_bytes);
  EXPECT_EQ(messages.texts.size(), 1u);

  list.clear();
  ASSERT_TRUE(list.load(folder()));
  ASSERT_NE(list.current, nullptr);
  EXPECT_EQ(list.current->money, 77);
  EXPECT_EQ(list.current->last_open_level(), 1);
}

TEST_F(PlayersFile, ATruncatedFileIsMovedAside) {
  game::create_player(L"Ida");
  ASSERT_TRUE(game::fGetPlayers().save(folder()));
  const std::string whole = text_of(file());
  // Cuts the saved file in half to make it unreadable.
  file_fixtures::write_file(file(), whole.substr(0, whole.size() / 2));
  game::fGetPlayers().clear();
  // Loading fails and the list stays empty. The damaged file is renamed to players.xml.damaged
  // with its bytes intact, and one message is reported.
  EXPECT_FALSE(game::fGetPlayers().load(folder()));
  EXPECT_TRUE(game::fGetPlayers().all().empty());
  EXPECT_EQ(VEX::XC_FILE_SYSTEM::exists(file()), 0);
  EXPECT_EQ(text_of(file() + ".damaged"), whole.substr(0, whole.size() / 2));
  EXPECT_EQ(messages.texts.size(), 1u);
}

} // namespace
} // namespace profile_tests
