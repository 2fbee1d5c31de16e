// stat.txt: the bytes for a win, replaced whole by the next, names in
// UTF-8 taken literally, and a write that fails is reported.
#include "SERVICE/xc_globals.hpp"
#include "game/profile/statistics_file.hpp"
#include "platform/file_fixtures.hpp"
#include "profile_fixture.hpp"
#include "tools/scratch_folder.hpp"

namespace profile_tests {
namespace {

// Reads the whole file into a string, byte for byte.
std::string text_of(const std::string &path) {
  const auto bytes = file_fixtures::read_file(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(StatisticsFile, LevelSeventeenInWorldTwoThenTheNextWinReplacesIt) {
  tool_tests::scratch_folder temp;
  const std::string folder = temp.path() + "/";
  // The name holds a non-ASCII letter, a %s and XML special characters; all must appear in the
  // file literally.
  const std::string name = pugi::as_utf8(L"Jürgen %s<&>");
  // Level 17 falls in pack 4: packs are groups of five levels, so levels 16 to 20 make pack 4.
  ASSERT_TRUE(game::write_statistics_file(
      folder, game::statistics_text(name, 2, 17, 1, 2, 3, 95)));
  EXPECT_EQ(text_of(folder + "stat.txt"),
            "\n\nPlayer: J\xC3\xBCrgen %s<&>\nWorld: 2\nPack: 4\nLevel: 17\n"
            "Number of use of completion bonus: 1\n"
            "Number of use of destruction bonus: 2\n"
            "Number of use of press: 3\n"
            "Time of level completion: 95 seconds\n");

  ASSERT_TRUE(game::write_statistics_file(
      folder, game::statistics_text("Ann", 3, 45, 0, 0, 0, 4)));
  const std::string second = text_of(folder + "stat.txt");
  EXPECT_EQ(second.find("Jürgen"), std::string::npos);
  EXPECT_NE(second.find("Pack: 9\nLevel: 45\n"), std::string::npos);
  // Only stat.txt is left in the folder, with no temporary or backup file beside it.
  EXPECT_EQ(temp.names(), std::vector<std::string>{"stat.txt"});
}

TEST(StatisticsFile, PacksAreGroupsOfFive) {
  // Level to pack pairs at the edges of the groups of five: 5 is the last level of pack 1, 6 the
  // first of pack 2, 45 the last of pack 9.
  for (const auto &[level, pack] : std::vector<std::pair<int, int>>{
           {1, 1}, {5, 1}, {6, 2}, {17, 4}, {45, 9}})
    EXPECT_NE(game::statistics_text("A", 1, level, 0, 0, 0, 0)
                  .find("\nPack: " + std::to_string(pack) + "\n"),
              std::string::npos)
        << level;
}

TEST(StatisticsFile, AWriteThatFailsIsReported) {
  tool_tests::scratch_folder temp;
  temp.write("blocker", "x");
  VEX::xcLAST_ERROR.clear();
  // A plain file used as the folder makes creating stat.txt inside it fail, and the error text
  // names stat.txt.
  EXPECT_FALSE(game::write_statistics_file(temp.file("blocker") + "/", "x"));
  EXPECT_NE(VEX::xcLAST_ERROR.find("stat.txt"), std::string::npos);
  EXPECT_FALSE(game::write_statistics_file("", "x"));
}

} // namespace
} // namespace profile_tests
