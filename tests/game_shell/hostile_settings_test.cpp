// Settings.xml damaged at random through the reader the game starts with:
// the screen is always one of the game's two, a file that is read is never
// written, and one that is not is kept aside and replaced by the default.
#include <filesystem>

#include "game/shell/game_info.hpp"
#include "hostile_input.hpp"
#include "shell_fixture.hpp"

namespace shell_tests {
namespace {

TEST_F(ShellTest, DamagedSettingsFilesGiveOneOfTheTwoScreens) {
  game_xml("Vexlund", "Flumara");
  const std::string shipped =
      "<screen fullscreen=\"true\" width=\"1024\" height=\"768\"/>";
  data_file("xml/Settings.xml", shipped);
  mount();
  ASSERT_TRUE(game::load_game_info("xml game.xml"));
  const std::string settings =
      temp.file("userdata/Vexlund/Flumara/Settings.xml");
  hostile::MUTATOR mutator(42);
  hostile::TALLY tally;
  for (int round = 0; round < hostile::rounds(200); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tally.time([&] {
      const std::string damaged = mutator.damage(
          "<screen fullscreen=\"false\" width=\"1366\" height=\"768\">"
          "<window x=\"1\"/></screen>");
      file_fixtures::write_file(settings, damaged);
      game::load_screen_settings(settings);
      EXPECT_TRUE(game::gScreenSettings.width == game::NARROW_SCREEN_WIDTH ||
                  game::gScreenSettings.width == game::WIDE_SCREEN_WIDTH);
      EXPECT_EQ(game::gScreenSettings.height, game::SCREEN_HEIGHT);
      const bool aside = std::filesystem::exists(settings + ".damaged");
      if (!aside) {
        ++tally.accepted;
        EXPECT_EQ(text_of(settings), damaged) << "read, never written";
      } else {
        EXPECT_EQ(text_of(settings + ".damaged"), damaged);
        EXPECT_EQ(text_of(settings), shipped);
        std::filesystem::remove(settings + ".damaged");
      }
    });
  }
  tally.print("Settings.xml");
}

} // namespace
} // namespace shell_tests
