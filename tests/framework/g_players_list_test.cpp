// The player list and players.xml: the bytes on the disk, round trips also
// under a decimal-comma locale, names, the current player, damaged files and
// saves that fail.
#include <gtest/gtest.h>

#include <type_traits>

#include "file_size_limit.hpp"
#include "framework/g_players_list.hpp"
#include "message_recorder.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/comma_locale.hpp"
#include "test_profile.hpp"
#include "tools/scratch_folder.hpp"

namespace framework_tests {
namespace {

using VEX_GF::gPlayer;
using LIST = VEX_GF::gPlayersList<gPlayer>;

// Breaks the build rather than a test if gPlayer's destructor stops being virtual, because the
// TEST_PROFILE objects handed to the list would then lose their derived part when destroyed.
static_assert(std::has_virtual_destructor<gPlayer>::value,
              "profiles are deleted through the base");

// Each test gets a fresh scratch folder, a recorder that catches every message shown to the
// player, and an empty list constructed with make_test_profile.
class PlayersList : public ::testing::Test {
protected:
  // save and load are handed this folder path with its trailing slash, and file() is where
  // players.xml is expected to appear in it.
  std::string folder() const { return temp.path() + "/"; }
  std::string file() const { return folder() + "players.xml"; }
  // The file is compared as raw bytes, so the UTF-8 byte order mark and the UTF-8 form of
  // non-ASCII names are checked exactly.
  std::string text_of(const std::string &path) const {
    const auto bytes = file_fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  }
  // The list keeps the profile once add succeeds, so the fixture never deletes it; both volumes
  // default to 50.
  TEST_PROFILE *add(LIST &list, const std::wstring &name, float sound = 50,
                    float music = 50) {
    auto *profile = new TEST_PROFILE(name);
    profile->sound_volume = sound;
    profile->music_volume = music;
    EXPECT_TRUE(list.add(profile));
    return profile;
  }

  tool_tests::scratch_folder temp;
  MESSAGE_RECORDER messages;
  LIST list{make_test_profile};
};

// Fixes the bytes: a UTF-8 byte order mark, tab-indented elements, attributes in a fixed order,
// booleans as true/false, ü as C3 BC, and floats in short form, so 50 has no decimal point and
// 33.3333f prints as 33.3333.
TEST_F(PlayersList, WritesTheFileAsTheGameAlwaysHas) {
  add(list, L"Anna", 50, 37.5f);
  TEST_PROFILE *second = add(list, L"Jürgen", 33.3333f, 0);
  // These fields differ from what Anna keeps, so the file shows that each one is written per
  // player.
  second->game_cursor = false;
  second->full_screen = false;
  second->stars = 7;
  list.current = second;
  ASSERT_TRUE(list.save(folder()));
  EXPECT_EQ(text_of(file()),
            "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
            "<Players current=\"J\xC3\xBCrgen\">\n"
            "\t<player name=\"Anna\" sound_volume=\"50\" music_volume=\"37.5\" "
            "game_cursor=\"true\" full_screen=\"true\" stars=\"0\" />\n"
            "\t<player name=\"J\xC3\xBCrgen\" sound_volume=\"33.3333\" "
            "music_volume=\"0\" game_cursor=\"false\" full_screen=\"false\" "
            "stars=\"7\" />\n"
            "</Players>\n");

  // Saving an empty list overwrites the earlier file with a self-closing root whose current
  // attribute is present but empty.
  LIST empty{make_test_profile};
  ASSERT_TRUE(empty.save(folder()));
  EXPECT_EQ(text_of(file()), "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                             "<Players current=\"\" />\n");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PlayersList, ARoundTripKeepsOrderCurrentAndVolumesInAnyLocale) {
  // The same round trip runs first in the C locale and then under a decimal comma; if that locale
  // cannot be made, only the second pass is skipped.
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "C locale");
    std::unique_ptr<resource_tests::COMMA_LOCALE> locale;
    if (comma) {
      locale = std::make_unique<resource_tests::COMMA_LOCALE>();
      if (!locale->active())
        GTEST_SKIP() << "no localedef to make a decimal-comma locale";
    }
    LIST saved{make_test_profile};
    add(saved, L"Zoe", 50, 37.5f);
    saved.current = add(saved, L"adam", 33.3333f, 100);
    add(saved, L"Mia", 0, 12.25f);
    ASSERT_TRUE(saved.save(folder()));
    const std::string text = text_of(file());
    // A plain search for a dot in the text proves that the numbers are written with a dot even
    // while the comma locale is active.
    for (const char *written :
         {"sound_volume=\"50\" music_volume=\"37.5\"",
          "sound_volume=\"33.3333\" music_volume=\"100\""})
      EXPECT_NE(text.find(written), std::string::npos) << written;

    LIST loaded{make_test_profile};
    ASSERT_TRUE(loaded.load(folder()));
    // The order of the file is kept as written rather than sorted, so Zoe stays ahead of adam.
    EXPECT_EQ(loaded.names(),
              (std::vector<std::wstring>{L"Zoe", L"adam", L"Mia"}));
    ASSERT_NE(loaded.current, nullptr);
    EXPECT_EQ(loaded.current->get_name(), L"adam");
    EXPECT_FLOAT_EQ(loaded.current->get_sound_volume(), 33.3333f);
    EXPECT_FLOAT_EQ(loaded.find(L"Zoe")->get_music_volume(), 37.5f);
    EXPECT_FLOAT_EQ(loaded.find(L"Mia")->get_music_volume(), 12.25f);
  }
}

TEST_F(PlayersList, NamesAreExactAndTheFirstOfTwoWins) {
  // The root's name does not matter, and the loader also takes the other element, so ben is listed
  // as well; the second Ben is dropped.
  file_fixtures::write_file(
      file(), "<Whatever current=\"nobody\">"
              "<player name=\"Ben\" stars=\"1\"/><other name=\"ben\"/>"
              "<player name=\"Ben\" stars=\"2\"/><player name=\"Cleo\"/>"
              "</Whatever>");
  // load appends to the entries already in the list, so Ada stays first and stays current.
  TEST_PROFILE *before = add(list, L"Ada");
  list.current = before;
  ASSERT_TRUE(list.load(folder()));
  EXPECT_EQ(list.names(),
            (std::vector<std::wstring>{L"Ada", L"Ben", L"ben", L"Cleo"}));
  EXPECT_EQ(static_cast<TEST_PROFILE *>(list.find(L"Ben"))->stars, 1);
  EXPECT_EQ(list.current, before) << "a current naming nobody selects nobody";
  EXPECT_EQ(list.find(L"BEN"), nullptr);

  // A name already in the list is refused, and the list does not keep the refused profile, so the
  // test deletes it.
  auto *duplicate = new TEST_PROFILE(L"Cleo");
  EXPECT_FALSE(list.add(duplicate));
  delete duplicate;

  // remove is exact and reports whether it found the name; removing the current player clears
  // current, and removing it a second time fails.
  EXPECT_TRUE(list.remove(L"ben"));
  EXPECT_EQ(list.current, before) << "removing another keeps the current";
  EXPECT_TRUE(list.remove(L"Ada"));
  EXPECT_EQ(list.current, nullptr);
  EXPECT_FALSE(list.remove(L"Ada"));
  EXPECT_EQ(list.names(), (std::vector<std::wstring>{L"Ben", L"Cleo"}));
}

TEST_F(PlayersList, ADamagedFileIsMovedAsideNeverOverAnEarlierCopy) {
  // A missing file fails without a message, which the message count checked below relies on.
  EXPECT_FALSE(list.load(folder())) << "no file";
  const std::vector<std::string> damaged = {
      "<Players current=\"Ann\"><player name=\"Ann\"/><player name=", "",
      "just text"};
  // Each damaged file empties the list and current, and it is moved rather than copied, so
  // players.xml no longer exists afterwards.
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(damaged[i]);
    file_fixtures::write_file(file(), damaged[i]);
    EXPECT_FALSE(list.load(folder()));
    EXPECT_TRUE(list.names().empty());
    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(VEX::XC_FILE_SYSTEM::exists(file()), 0);
    // Aside names are numbered from 2 to avoid earlier copies: i = 0 gives players.xml.damaged, i
    // = 1 gives players.xml.damaged-2, and i = 2 gives players.xml.damaged-3.
    const std::string aside =
        file() + ".damaged" + (i == 0 ? "" : "-" + std::to_string(i + 1));
    EXPECT_EQ(text_of(aside), damaged[i]);
    ASSERT_EQ(messages.texts.size(), i + 1);
    EXPECT_NE(messages.texts.back().find(aside), std::string::npos);
  }
  EXPECT_EQ(temp.names(), (std::vector<std::string>{"players.xml.damaged",
                                                    "players.xml.damaged-2",
                                                    "players.xml.damaged-3"}));
}

TEST_F(PlayersList, AFailedSaveIsToldAndLeavesTheOldFile) {
  add(list, L"Old");
  ASSERT_TRUE(list.save(folder()));
  const std::string old_bytes = text_of(file());
  for (int i = 0; i < 20; ++i)
    add(list, L"Player number " + std::to_wstring(i));
  {
    // The cap is the old size plus 10 bytes, so twenty more entries must fail the write; the
    // braces lift the cap before the checks that follow.
    FILE_SIZE_LIMIT limit(old_bytes.size() + 10);
    EXPECT_FALSE(list.save(folder()));
  }
  EXPECT_EQ(text_of(file()), old_bytes);
  // The failed save leaves no partial or temporary file behind, only the untouched old
  // players.xml.
  EXPECT_EQ(temp.names(), std::vector<std::string>{"players.xml"});
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("could not be saved"), std::string::npos);

  // A folder that cannot be made: its parent is a file.
  file_fixtures::write_file(temp.file("blocker"), "x");
  EXPECT_FALSE(list.save(temp.file("blocker") + "/sub/"));
  EXPECT_EQ(messages.texts.size(), 2u);
}

// write_text and read_text carry the name, both volumes, game_cursor and full_screen; full_screen
// is true only because it was written so.
TEST(Player, TextFormAndElementFormCarryAllFiveFields) {
  TEST_PROFILE player(L"Örjan");
  player.sound_volume = 12.5f;
  player.music_volume = 80;
  player.game_cursor = false;
  std::stringstream stream;
  player.write_text(stream);
  TEST_PROFILE read;
  read.read_text(stream);
  EXPECT_EQ(read.get_name(), L"Örjan");
  EXPECT_EQ(read.get_name_utf8(), "\xC3\x96rjan");
  EXPECT_FLOAT_EQ(read.get_sound_volume(), 12.5f);
  EXPECT_FLOAT_EQ(read.get_music_volume(), 80);
  EXPECT_FALSE(read.get_game_cursor());
  EXPECT_TRUE(read.full_screen);

  pugi::xml_document document;
  pugi::xml_node element = document.append_child("player");
  TEST_PROFILE defaults;
  // An element without attributes loads as an empty name, zero volume and full_screen false.
  defaults.load(element);
  EXPECT_EQ(defaults.get_name(), L"");
  EXPECT_EQ(defaults.get_sound_volume(), 0);
  EXPECT_FALSE(defaults.full_screen);
}

} // namespace
} // namespace framework_tests
