// The engine settings file in the per-user folder.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/damaged_file.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

using file_fixtures::read_file;
using file_fixtures::write_file;

// Points XDG_DATA_HOME at a scratch folder so the per-user settings file lands there. It also
// records every message shown and gives the game fixed names. TearDown puts the variable and the
// hook back as they were.
class ConfigTest : public testing::Test {
protected:
  void SetUp() override {
    const char *was = std::getenv("XDG_DATA_HOME");
    // Whether the variable was set is kept apart from its value, so a variable that was unset is
    // unset again rather than set to empty.
    had_home = was != nullptr;
    if (had_home)
      saved_home = was;
    setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    previous_hook =
        set_message_hook([this](const std::string &text, const std::string &) {
          // Only the text is kept; the caption is dropped.
          messages.push_back(text);
        });
    game.company_name = "Our Studio";
    game.game_name = "Flumara: Test";
    // Cleared so that each test sees only the errors it caused.
    xcLAST_ERROR.clear();
  }
  void TearDown() override {
    set_message_hook(previous_hook);
    if (had_home)
      setenv("XDG_DATA_HOME", saved_home.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

  // The names are reduced to what is safe in a file name.
  std::string path() const {
    // The colon in the game name becomes an underscore and the space stays, so "Flumara: Test" is
    // the folder "Flumara_ Test".
    return temp.path() + "/Our Studio/Flumara_ Test/config.xml";
  }

  tool_tests::scratch_folder temp;
  XC_GAME game{nullptr};
  std::vector<std::string> messages;
  XF_MESSAGE_HOOK previous_hook;
  bool had_home = false;
  std::string saved_home;
};

TEST_F(ConfigTest, ReadingAMissingFileWritesItWithAByteOrderMark) {
  game.resolution = XS_POINT(1366, 768);
  // A missing file is not an error: it is written from the game's current values, and 1 is
  // returned.
  EXPECT_EQ(service_read_config(&game), 1);
  const std::vector<uint8_t> bytes = read_file(path());
  ASSERT_GT(bytes.size(), 3u);
  // The file starts with the UTF-8 byte order mark EF BB BF.
  EXPECT_EQ(bytes[0], 0xEF);
  EXPECT_EQ(bytes[1], 0xBB);
  EXPECT_EQ(bytes[2], 0xBF);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(path().c_str()));
  const pugi::xml_node root = document.child("vexlund_settings");
  EXPECT_STREQ(root.attribute("game_name").value(), "Flumara: Test");
  EXPECT_STREQ(root.attribute("company_name").value(), "Our Studio");
  EXPECT_STREQ(root.attribute("resolution").value(), "1366 768");
  // Writing the file leaves the game's own values as they were.
  EXPECT_EQ(game.resolution, XS_POINT(1366, 768));
}

TEST_F(ConfigTest, ValuesComeBackAndMissingOnesStayAlone) {
  struct CASE {
    const char *text;
    XS_POINT resolution;
    const char *company;
  };
  // Each case starts from 1024 × 768 and the original names. A root element with another name is
  // ignored whole, and a missing attribute leaves its value alone. A company name with a trailing
  // space is taken because it names the same folder.
  const CASE cases[] = {
      {"<vexlund_settings game_name='Flumara: Test' company_name='Our Studio' "
       "resolution='800 600'/>",
       XS_POINT(800, 600), "Our Studio"},
      {"<vexlund_settings resolution='640 480'/>", XS_POINT(640, 480),
       "Our Studio"},
      // Fewer numbers than a point has leave it unchanged.
      {"<vexlund_settings resolution='5'/>", XS_POINT(1024, 768), "Our Studio"},
      {"<other resolution='640 480'/>", XS_POINT(1024, 768), "Our Studio"},
      // Another spelling of the same folder.
      {"<vexlund_settings company_name='Our Studio '/>", XS_POINT(1024, 768),
       "Our Studio "},
  };
  for (const CASE &c : cases) {
    game.resolution = XS_POINT(1024, 768);
    game.company_name = "Our Studio";
    write_file(path(), std::string(c.text));
    EXPECT_EQ(service_read_config(&game), 1) << c.text;
    EXPECT_EQ(game.resolution, c.resolution) << c.text;
    EXPECT_EQ(game.company_name, c.company) << c.text;
    // None of these files changes game_name.
    EXPECT_EQ(game.game_name, "Flumara: Test") << c.text;
  }
  // None of these files is reported.
  EXPECT_TRUE(messages.empty());
}

// The names choose where the file is written next: one read from the file
// that names another folder is refused, told, and the file stays where it
// is.
TEST_F(ConfigTest, NamesOfAnotherFolderAreRefused) {
  struct CASE {
    const char *attribute;
    const char *name;
  };
  // Parent steps and a plainly different name are both refused, since either would move the file
  // to another folder.
  const CASE cases[] = {
      {"company_name", "../../Elsewhere"},
      {"company_name", "Another"},
      {"game_name", ".."},
      {"game_name", "Flumara/../../x"},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    write_file(path(), std::string("<vexlund_settings ") + c.attribute + "='" +
                           c.name + "' resolution='800 600'/>");
    EXPECT_EQ(service_read_config(&game), 1);
    EXPECT_EQ(game.company_name, "Our Studio");
    EXPECT_EQ(game.game_name, "Flumara: Test");
    // The rest of the file is still read: the resolution is taken although the name was refused.
    EXPECT_EQ(game.resolution, XS_POINT(800, 600));
    ASSERT_EQ(messages.size(), 1u);
    // The single message quotes the refused name.
    EXPECT_NE(messages[0].find(c.name), std::string::npos) << messages[0];
    // A write afterwards keeps the name the game already had, so the file stays in the same
    // folder.
    EXPECT_EQ(service_write_config(&game), 1);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path().c_str()));
    EXPECT_STREQ(
        document.child("vexlund_settings").attribute(c.attribute).value(),
        std::string(c.attribute) == "game_name" ? "Flumara: Test"
                                                : "Our Studio");
  }
}

TEST_F(ConfigTest, DamagedFileIsKeptAsideReportedAndWrittenAfresh) {
  // A root tag with no closing '>' does not parse.
  const std::string damaged = "<vexlund_settings resolution='800 600'";
  write_file(path(), damaged);
  EXPECT_EQ(service_read_config(&game), 1);
  // The damaged bytes are kept unchanged beside the file under the ".broken" suffix, and a fresh
  // file takes its place.
  const std::vector<uint8_t> kept = read_file(path() + ".broken");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
  // The resolution falls back to 1024 × 768.
  EXPECT_EQ(game.resolution, XS_POINT(1024, 768));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("damaged"), std::string::npos);
  // The message shown is also left in xcLAST_ERROR.
  EXPECT_EQ(xcLAST_ERROR, messages[0]);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(path().c_str()));
  EXPECT_STREQ(
      document.child("vexlund_settings").attribute("resolution").value(),
      "1024 768");
}

TEST_F(ConfigTest, ResolutionsNoWindowCanHaveGiveTheDefaultAndAreReported) {
  // Each value is refused for a zero, negative or over-large side, or a number past the 32-bit
  // range. A side outside 64 to 16384 on either axis counts.
  const char *const nonsense[] = {
      "0 0",       "-2147483648 768", "2147483647 2147483647",
      "1024 -768", "63 768",          "16385 768",
      "1024 0",    "99999999999 5",
  };
  for (const char *text : nonsense) {
    SCOPED_TRACE(text);
    messages.clear();
    // Starting from 800 × 600 shows that the default replaces the old value rather than keeping
    // it.
    game.resolution = XS_POINT(800, 600);
    write_file(path(),
               std::string("<vexlund_settings resolution='") + text + "'/>");
    EXPECT_EQ(service_read_config(&game), 1);
    EXPECT_EQ(game.resolution, XS_POINT(1024, 768));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(text), std::string::npos) << messages[0];
  }
  // The limits themselves are sizes a window can have.
  write_file(path(), std::string("<vexlund_settings resolution='64 16384'/>"));
  messages.clear();
  EXPECT_EQ(service_read_config(&game), 1);
  EXPECT_EQ(game.resolution, XS_POINT(64, 16384));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigTest, EveryDamagedFileIsKeptUpToAFew) {
  // Each round writes unreadable text, so each read keeps a damaged copy.
  for (int round = 1; round <= KEPT_DAMAGED_COPIES + 2; ++round) {
    write_file(path(), "damaged " + std::to_string(round));
    EXPECT_EQ(service_read_config(&game), 1);
  }
  // The newest is ".broken", older ones follow; the oldest two are gone.
  for (int n = 1; n <= KEPT_DAMAGED_COPIES; ++n) {
    const std::vector<uint8_t> kept = read_file(damaged_copy_name(path(), n));
    // With K kept copies, copy n holds round K + 3 - n. Copy 1 holds the last round, K + 2, and
    // copy K holds round 3, so rounds 1 and 2 were dropped.
    EXPECT_EQ(std::string(kept.begin(), kept.end()),
              "damaged " + std::to_string(KEPT_DAMAGED_COPIES + 3 - n))
        << n;
  }
  std::size_t entries = 0;
  for (const auto &entry : std::filesystem::directory_iterator(
           std::filesystem::path(path()).parent_path())) {
    (void)entry;
    ++entries;
  }
  // The folder holds only the settings file and the K copies.
  EXPECT_EQ(entries, 1u + KEPT_DAMAGED_COPIES);
}

TEST_F(ConfigTest, StartUpClearsTemporariesOfKilledSaves) {
  // A temporary with the ".tmp~" suffix sits beside the file, as a save cut off midway would leave
  // one.
  write_file(path() + ".00000000deadbeef.tmp~", std::string("half"));
  write_file(path(), std::string("<vexlund_settings resolution='800 600'/>"));
  EXPECT_EQ(service_read_config(&game), 1);
  // Reading removes the temporary and still reads the real file.
  EXPECT_FALSE(std::filesystem::exists(path() + ".00000000deadbeef.tmp~"));
  EXPECT_EQ(game.resolution, XS_POINT(800, 600));
}

TEST_F(ConfigTest, FailedWriteIsReportedAndLeavesNothingBehind) {
  // The file's place is taken by a folder: the rename over it fails.
  std::filesystem::create_directories(path());
  // The failed write returns -1 and says so in xcLAST_ERROR.
  EXPECT_EQ(service_write_config(&game), -1);
  EXPECT_NE(xcLAST_ERROR.find("Cannot write"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(path()));
  std::size_t entries = 0;
  for (const auto &entry : std::filesystem::directory_iterator(
           std::filesystem::path(path()).parent_path())) {
    (void)entry;
    ++entries;
  }
  // Only the folder in the way remains, so the failed write left no temporary.
  EXPECT_EQ(entries, 1u);

  // No per-user folder at all: the data home is a file.
  write_file(temp.file("home-file"), std::string("x"));
  setenv("XDG_DATA_HOME", temp.file("home-file").c_str(), 1);
  xcLAST_ERROR.clear();
  // With the data home a plain file, both writing and reading fail with -1 and set an error.
  EXPECT_EQ(service_write_config(&game), -1);
  EXPECT_EQ(service_read_config(&game), -1);
  EXPECT_FALSE(xcLAST_ERROR.empty());
}

} // namespace
} // namespace VEX
