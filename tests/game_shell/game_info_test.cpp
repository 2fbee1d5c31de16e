// game.xml, the per-user folder and Settings.xml through the real loading
// functions, with the shipped data too.
#include <sys/stat.h>

#include <filesystem>

#include "game/shell/game_info.hpp"
#include "shell_fixture.hpp"

namespace shell_tests {
namespace {

using game::get_settings_folder;
using game::load_game_info;

TEST_F(ShellTest, ThePerUserFolderFollowsTheEnvironmentAndKeepsNamesWhole) {
  struct ROW {
    const char *what;
    // "@" stands for the scratch folder.
    std::optional<std::string> xdg, home;
    std::string company, product; // UTF-8 in game.xml
    std::string expected;         // relative to the scratch folder
  };
  // A relative XDG_DATA_HOME is ignored like a missing one, and HOME/.local/share is used instead;
  // an absolute one is used even without HOME. Unsafe names become single path components:
  // "../Vex:lund" gives "_Vex_lund", and "a/b" gives "a_b".
  const std::vector<ROW> rows = {
      {"absolute XDG_DATA_HOME", "@data", "@home", "Vexlund", "Flumara",
       "data/Vexlund/Flumara/"},
      {"relative XDG_DATA_HOME", "relative", "@home", "Vexlund", "Flumara",
       "home/.local/share/Vexlund/Flumara/"},
      {"no XDG_DATA_HOME", std::nullopt, "@home", "Vexlund", "Flumara",
       "home/.local/share/Vexlund/Flumara/"},
      {"no HOME", "@data", std::nullopt, "Vexlund", "Flumara",
       "data/Vexlund/Flumara/"},
      // U+012F and U+0100 cut to a byte would be '/' and NUL.
      {"beyond Latin-1", "@data", "@home", "Vex\xC4\xAFlund", "Flu\xC4\x80mara",
       "data/Vex\xC4\xAFlund/Flu\xC4\x80mara/"},
      {"unsafe characters", "@data", "@home", "../Vex:lund", "a/b",
       "data/_Vex_lund/a_b/"},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.what);
    // Turns "@name" into a path inside the scratch folder; other values pass unchanged, so
    // "relative" stays relative.
    const auto resolve = [this](const std::string &value) {
      return value[0] == '@' ? temp.file(value.substr(1)) : value;
    };
    // An empty optional clears the variable rather than leaving the previous row's value.
    row.xdg ? xdg.set(resolve(*row.xdg)) : xdg.clear();
    row.home ? home.set(resolve(*row.home)) : home.clear();
    game_xml(row.company, row.product);
    mount();
    ASSERT_TRUE(load_game_info("xml game.xml"));
    const std::string folder = get_settings_folder();
    EXPECT_EQ(folder, temp.file(row.expected));
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The folder is created readable, writable and searchable by its owner only.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ShellTest, WithoutAPerUserFolderNothingIsTouchedAndThePlayerToldOnce) {
  file_fixtures::write_file(temp.file("not-a-folder"), "x");
  // XDG_DATA_HOME points below a plain file, so the per-user folder cannot be made.
  xdg.set(temp.file("not-a-folder/data"));
  game_xml("Vexlund", "Flumara");
  data_file("xml/Settings.xml", "<screen fullscreen=\"false\"/>");
  mount();
  host.desktop = {1920, 1080};
  ASSERT_TRUE(load_game_info("xml game.xml"));
  // The folder comes back empty and Settings.xml is not read. Full screen therefore keeps its
  // default even though the desktop is 1920 x 1080 and the data folder's file says windowed; the
  // plain file keeps its content.
  EXPECT_EQ(get_settings_folder(), "");
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_FALSE(game::gWideDesktop);
  EXPECT_TRUE(game::gScreenSettings.full_screen);
  EXPECT_EQ(text_of(temp.file("not-a-folder")), "x");
}

TEST_F(ShellTest, GameInformationAndWhatAMissingFileLeaves) {
  data_file("xml/game.xml",
            "<info><company value=\"Vexlund\"/><product value=\"Flumara\"/>"
            "<version value=\"2.1\"/><copyright value=\"\xC2\xA9 2026\"/>"
            "</info>");
  data_file("xml/Settings.xml", "<screen fullscreen=\"true\"/>");
  mount();
  ASSERT_TRUE(load_game_info("xml game.xml"));
  EXPECT_EQ(game::get_company(), L"Vexlund");
  EXPECT_EQ(game::get_product(), L"Flumara");
  EXPECT_EQ(game::get_version(), L"2.1");
  EXPECT_EQ(game::get_copyright(), L"\u00A9 2026");
  EXPECT_TRUE(host.letterbox);

  game::release_game_info();
  host.letterbox = false;
  // The missing file fails the load, yet letterbox is still switched on, and the names read empty
  // after the release.
  EXPECT_FALSE(load_game_info("xml missing.xml"));
  EXPECT_TRUE(host.letterbox) << "switched on even without the file";
  EXPECT_EQ(game::get_company(), L"");
}

TEST_F(ShellTest, SettingsAreCopiedReadAndReplacedWhenDamaged) {
  game_xml("Vexlund", "Flumara");
  const std::string default_settings =
      "<screen fullscreen=\"false\" width=\"800\" height=\"600\"/>";
  data_file("xml/Settings.xml", default_settings);
  mount();
  const std::string settings =
      temp.file("userdata/Vexlund/Flumara/Settings.xml");

  // Missing: the default is copied and read.
  ASSERT_TRUE(load_game_info("xml game.xml"));
  EXPECT_EQ(get_settings_folder() + "Settings.xml", settings);
  game::load_screen_settings(settings);
  EXPECT_EQ(text_of(settings), default_settings);
  EXPECT_TRUE(game::gWideDesktop);
  EXPECT_FALSE(game::gScreenSettings.full_screen);
  // The size reads 1024 x 768 whatever the file's width and height say, and the desktop counts as
  // wide once the file is read.
  EXPECT_EQ(game::gScreenSettings.width, 1024);
  EXPECT_EQ(game::gScreenSettings.height, 768);

  // The player's own file is read and never written.
  file_fixtures::write_file(settings, "<screen fullscreen=\"1\"/>");
  // "1" is accepted as true, and in full screen the width reads 1366.
  game::load_screen_settings(settings);
  EXPECT_TRUE(game::gScreenSettings.full_screen);
  EXPECT_EQ(game::gScreenSettings.width, 1366);
  EXPECT_EQ(text_of(settings), "<screen fullscreen=\"1\"/>");

  // Damaged, or without `screen`: moved aside, the default copied again.
  for (const std::string damaged : {"<screen fullscreen=", "<window/>"}) {
    SCOPED_TRACE(damaged);
    file_fixtures::write_file(settings, damaged);
    game::gScreenSettings.full_screen = true;
    game::load_screen_settings(settings);
    EXPECT_EQ(text_of(settings), default_settings);
    EXPECT_FALSE(game::gScreenSettings.full_screen);
  }
  EXPECT_EQ(text_of(settings + ".damaged"), "<screen fullscreen=");
  EXPECT_EQ(text_of(settings + ".damaged-2"), "<window/>");
  EXPECT_EQ(messages.texts.size(), 2u);

  // No default to copy: nothing is read and the desktop counts as narrow.
  std::filesystem::remove(settings);
  std::filesystem::remove(temp.file("Resources/xml/Settings.xml"));
  game::gWideDesktop = false;
  game::gScreenSettings = game::SCREEN_SETTINGS();
  game::load_screen_settings(settings);
  EXPECT_FALSE(game::gWideDesktop);
  EXPECT_TRUE(game::gScreenSettings.full_screen);
  EXPECT_EQ(game::gScreenSettings.width, 1024);
}

TEST_F(ShellTest, TheShippedGameDataLoads) {
  // The shipped data is linked in as the data folder, so the real files are read.
  std::filesystem::create_directory_symlink(
      std::filesystem::path(FLUMARA_SOURCE_DIR) / "data/files",
      temp.file("Resources"));
  mount();
  ASSERT_TRUE(load_game_info("xml game.xml"));
  EXPECT_EQ(game::get_company(), L"Vexlund");
  EXPECT_EQ(game::get_product(), L"Flumara");
  EXPECT_FALSE(game::get_version().empty());
  EXPECT_FALSE(game::get_copyright().empty());
  const std::string settings =
      temp.file("userdata/Vexlund/Flumara/Settings.xml");
  game::load_screen_settings(get_settings_folder() + "Settings.xml");
  // The user's Settings.xml becomes an exact copy of the shipped default.
  EXPECT_EQ(text_of(settings), text_of(std::string(FLUMARA_SOURCE_DIR) +
                                       "/data/files/xml/Settings.xml"));
  EXPECT_TRUE(game::gScreenSettings.full_screen);
  EXPECT_EQ(game::gScreenSettings.width, 1366);
  EXPECT_TRUE(messages.texts.empty());
}

} // namespace
} // namespace shell_tests
