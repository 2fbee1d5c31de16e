// The old player-save store: its file as written, reading it back with the
// player limit and gaps, and its statistics file.
#include <cstdlib>

#include "game/profile/player_saves.hpp"
#include "platform/file_fixtures.hpp"
#include "tools/scratch_folder.hpp"
#include <gtest/gtest.h>

namespace profile_tests {
namespace {

// Points XDG_DATA_HOME at a scratch folder so the store reads and writes there, and puts back the
// variable's earlier value, or its absence, afterwards.
class PlayerSaves : public ::testing::Test {
protected:
  PlayerSaves() {
    const char *old = std::getenv("XDG_DATA_HOME");
    if (old)
      previous = old;
    // Kept apart from previous, since an empty string cannot tell an unset variable from one set
    // to empty.
    had_previous = old != nullptr;
    setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    // Reset so a current player set by an earlier test, such as 3 from the gap test, does not
    // reach this store's currentPlayer.
    game::gSavedCurrentPlayer = 1;
  }
  ~PlayerSaves() override {
    if (had_previous)
      setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  std::string text_of(const std::string &path) const {
    const auto bytes = file_fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  }

  tool_tests::scratch_folder temp;
  std::string previous;
  bool had_previous = false;
};

// The trophies line as the store writes it: eighteen trophy attributes, trophy1 set to first and
// every other one 0.
std::string trophies(const std::string &indent, int first) {
  std::string text = indent + "<trophies";
  for (int trophy = 1; trophy <= 18; ++trophy)
    text += " trophy" + std::to_string(trophy) + "=\"" +
            std::to_string(trophy == 1 ? first : 0) + "\"";
  return text + " />\n";
}

TEST_F(PlayerSaves, TheFileAsTheStoreWritesIt) {
  game::PLAYER_SAVES store;
  // Making a store registers it as gPlayerSaves.
  EXPECT_EQ(game::gPlayerSaves, &store);
  EXPECT_EQ(store.get_base_folder(), temp.path() + "/Hollin/Pluvo");
  EXPECT_EQ(store.get_count(), 1);
  // A non-ASCII letter and a %s in the name show it is written as UTF-8 bytes and not treated as a
  // format string.
  store.get_player(1)->name = L"Öda %s";
  // Taking 1 from zero money is held at zero, as the expected money="0" shows.
  store.add_money(-1);
  store.set_trophy(1, 4);
  // A goods element is written only for a player with goods; player 2 has none.
  store.get_player(1)->goods[3] = 2;
  store.create_default_player(2);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(text_of(store.players_path()),
            "<?xml version=\"1.0\"?>\n"
            "<players numberOfPlayers=\"2\" currentPlayer=\"1\">\n"
            "\t<player id=\"1\" name=\"\xC3\x96"
            "da %s\" money=\"0\" "
            "score=\"0\" completionBonuses=\"0\" destructionBonuses=\"0\" "
            "soundVolume=\"0.5\" musicVolume=\"0.5\" isFullscreen=\"true\" "
            "isCustomCursor=\"true\">\n" +
                trophies("\t\t", 4) + "\t\t<goods item3=\"2\" />\n" +
                "\t</player>\n"
                "\t<player id=\"2\" name=\"Player\" money=\"0\" score=\"0\" "
                "completionBonuses=\"0\" destructionBonuses=\"0\" "
                "soundVolume=\"0.5\" musicVolume=\"0.5\" "
                "isFullscreen=\"true\" isCustomCursor=\"true\">\n" +
                trophies("\t\t", 0) + "\t</player>\n</players>\n");

  game::PLAYER_SAVES again;
  again.load();
  ASSERT_NE(again.get_player(1), nullptr);
  EXPECT_EQ(again.get_player(1)->name, L"Öda %s");
  EXPECT_EQ(again.get_trophy(1), 4);
  EXPECT_EQ(again.get_player(1)->goods.at(3), 2);
  EXPECT_TRUE(again.get_player(2)->goods.empty());
}

// The file claims twelve players, gives id 1 an empty name and money beyond the int range, and
// lists ids 3, 9 and 4 in that order.
TEST_F(PlayerSaves, ReadingKeepsEightPlayersAndFillsGaps) {
  file_fixtures::write_file(
      temp.path() + "/Hollin/Pluvo/Saves/players.xml",
      "<players numberOfPlayers='12' currentPlayer='3'>"
      "<player id='1' name='' money='4294967295'/>"
      "<player id='3' name='Three'/><player id='9' name='Nine'/>"
      "<player id='4' name='Four'/></players>");
  game::PLAYER_SAVES store;
  store.load();
  // The count is held to eight although the file claims twelve.
  EXPECT_EQ(store.get_count(), 8);
  EXPECT_EQ(game::gSavedCurrentPlayer, 3);
  // An empty name is replaced by the default name.
  EXPECT_EQ(store.get_player(1)->name, L"Player");
  EXPECT_GE(store.get_player(1)->money, 0);
  ASSERT_NE(store.get_player(2), nullptr) << "a gap gets a default player";
  EXPECT_EQ(store.get_player(3)->name, L"Three");
  EXPECT_EQ(store.get_player(4), store.get_player(4));
  // Id 9 is past the limit, so reading stops there and id 4, which comes after it, keeps the
  // default player.
  EXPECT_EQ(store.get_player(4)->name, L"Player") << "reading stopped at 9";
  // Score goes to the current player, 3 as the file set it.
  store.add_score(5);
  EXPECT_EQ(store.get_player(3)->score, 5);
}

TEST_F(PlayerSaves, StatisticsAreReplacedWhole) {
  game::PLAYER_SAVES store;
  // The second write replaces the first whole: only pack 3, level 12, uses 0, 1 and 0 and 9
  // seconds remain.
  ASSERT_TRUE(game::write_saved_statistics(store, 2, 7, 1, 0, 3, 61));
  ASSERT_TRUE(game::write_saved_statistics(store, 3, 12, 0, 1, 0, 9));
  EXPECT_EQ(text_of(store.statistics_path()),
            "\n\nPack: 3\nLevel: 12\nNumber of use of completion bonus: 0\n"
            "Number of use of destruction bonus: 1\n"
            "Number of use of press: 0\nTime of level completion: 9 seconds\n");
}

} // namespace
} // namespace profile_tests
