// The game played whole by the playthrough program, each start a process of
// its own over a per-user folder of its own, and what it leaves behind.
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <random>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "playthrough/game_process.hpp"
#include "playthrough/user_folder.hpp"
#include "tools/scratch_folder.hpp"

namespace playthrough_tests {
namespace {

constexpr int32_t LEVELS_WON = 3;
constexpr int32_t SHOP_ITEM = 5;

void write_text(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool parses(const std::string &path) {
  pugi::xml_document document;
  return document.load_file(path.c_str());
}

// A run that ended by itself, passed its script and reported nothing to
// the sanitizers.
void expect_passed(const GAME_RUN &run, const std::string &what) {
  EXPECT_EQ(run.status, 0) << what << "\n" << run.output << run.errors;
  EXPECT_NE(run.output.find("playthrough passed"), std::string::npos)
      << what << "\n"
      << run.output << run.errors;
  EXPECT_FALSE(has_sanitizer_report(run.errors)) << what << "\n" << run.errors;
}

class PlaythroughTest : public ::testing::Test {
protected:
  PlaythroughTest() : folder(game_folder(home.path())) {
    // Others may pass through: a child without permission overrides still
    // reaches its own folder.
    chmod(home.path().c_str(), 0755);
  }
  GAME_RUN run(const std::string &session, bool obey_permissions = false) {
    GAME_START start;
    start.arguments = {"--session", session};
    start.data_home = home.path();
    start.obey_permissions = obey_permissions;
    return run_game(start);
  }
  void make_game_folder() const {
    mkdir((home.path() + "/Vexlund").c_str(), 0755);
    mkdir(folder.c_str(), 0700);
  }
  // A players.xml of a player who has won the first levels and bought the
  // first coin upgrade, as the first session leaves it.
  void write_saved_player() const {
    make_game_folder();
    std::ofstream out(folder + "/players.xml");
    out << "<?xml version=\"1.0\"?>\n<Players current=\"Mara\">"
           "<player name=\"Mara\" sound_volume=\"45\" music_volume=\"50\" "
           "game_cursor=\"true\" full_screen=\"false\" money=\"7\" "
           "score=\"900\" lastComicsShowed=\"1\"><shop item5=\"1\"/>"
           "<levels>";
    for (int32_t level = 1; level <= 45; ++level)
      out << "<level id=\"" << level << "\" lock=\""
          << (level <= LEVELS_WON + 1 ? "false" : "true") << "\" score=\""
          << (level <= LEVELS_WON ? 300 : 0) << "\" stars=\""
          << (level <= LEVELS_WON ? 2 : 0) << "\"/>";
    out << "</levels></player></Players>\n";
  }

  tool_tests::scratch_folder home;
  std::string folder;
};

// Lines as the sanitizers' runtime prints them: a report's, and those of its
// verbose log (LSAN_OPTIONS=verbosity=1) and of the suppressions table,
// which a run that passed may print.
TEST(SanitizerReport, IsToldFromTheVerboseLogAndTheSuppressionsTable) {
  const struct {
    const char *line;
    bool report;
  } cases[] = {
      {"==2688==ERROR: LeakSanitizer: detected memory leaks", true},
      {"SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1 allocation(s).",
       true},
      {"==2688==ERROR: AddressSanitizer: heap-use-after-free on address "
       "0x602000000010 at pc 0x55d0c0 bp 0x7ffd10 sp 0x7ffd08",
       true},
      {"game.cpp:3:49: runtime error: signed integer overflow: 2147483647 + 1 "
       "cannot be represented in type 'int'",
       true},
      {"Tracer caught signal 11: addr=0x18bb pc=0x7f0d3c sp=0x7f0d3d", true},
      {"==2688==LeakSanitizer has encountered a fatal error.", true},
      {"==2688==AddressSanitizer: CHECK failed: asan_allocator.cpp:190 "
       "\"((m->chunk_state)) == ((CHUNK_QUARANTINE))\" (0x0, 0x3) (tid=0)",
       true},
      {"==2688==AddressSanitizer: libc interceptors initialized", false},
      {"==2688==AddressSanitizer: failed to intercept '__isoc99_printf'",
       false},
      {"==2688==AddressSanitizer Init done", false},
      {"==2688==Registered root region at 0x7ff2bce01310 of size 80", false},
      {"Suppressions used:\n  count      bytes template\n      1       1032 "
       "/libdbus-1.so.3$",
       false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(has_sanitizer_report(std::string("Frame filter: full.\n") +
                                   c.line + "\n"),
              c.report)
        << c.line;
}

TEST_F(PlaythroughTest, FirstSessionIsSavedWholeAndTheNextStartFindsIt) {
  expect_passed(run("first"), "first session");
  const SAVED_PLAYER saved = read_current_player(folder, SHOP_ITEM);
  ASSERT_TRUE(saved.parsed) << file_text(folder + "/players.xml");
  EXPECT_EQ(saved.name, "Mara");
  EXPECT_GE(saved.levels_won, LEVELS_WON);
  // The coins of the first levels bought the first item.
  EXPECT_EQ(saved.bought_item_level, 1);
  EXPECT_GE(saved.money, 0);
  EXPECT_EQ(statistics_level(folder), LEVELS_WON)
      << file_text(folder + "/stat.txt");
  EXPECT_TRUE(parses(folder + "/Settings.xml"));
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());

  expect_passed(run("second"), "second start");
  const SAVED_PLAYER again = read_current_player(folder, SHOP_ITEM);
  EXPECT_TRUE(again.parsed);
  EXPECT_EQ(again.money, saved.money);
  EXPECT_EQ(again.bought_item_level, 1);
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());
}

// A second game on the same per-user folder would save the players it read
// at its start over the first game's progress. It is refused at its start,
// says why, and leaves every file of the folder byte for byte, a damaged
// Settings.xml too; the first game plays and saves as usual.
// The first game is held stopped while the second one starts, so the two
// always overlap.
TEST_F(PlaythroughTest, ASecondGameOnTheSameFolderIsRefusedAndLosesNothing) {
  make_game_folder();
  const std::string settings = folder + "/Settings.xml";
  const std::string whole_settings =
      "<screen fullscreen=\"true\" width=\"1024\" height=\"768\"/>";
  write_text(settings, whole_settings);
  GAME_START start;
  start.arguments = {"--session", "first"};
  start.data_home = home.path();
  RUNNING_GAME first = start_game(start);
  const bool locked = wait_for_folder_lock(first, folder);
  kill(first.pid, SIGSTOP);
  // Even a file the first game would have to mend stays as it is.
  write_text(settings, "<screen fullscreen=");
  const std::map<std::string, std::string> before = folder_files(folder);
  const GAME_RUN second = run("start");
  const std::map<std::string, std::string> after = folder_files(folder);
  write_text(settings, whole_settings);
  kill(first.pid, SIGCONT);
  const GAME_RUN first_run = finish_game(first);
  ASSERT_TRUE(locked) << "the first game holds its folder";
  EXPECT_EQ(after, before) << second.output << second.errors;

  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.status, -1) << "it ends by itself";
  EXPECT_NE((second.output + second.errors).find("already running"),
            std::string::npos)
      << second.output << second.errors;
  EXPECT_FALSE(has_sanitizer_report(second.errors)) << second.errors;

  expect_passed(first_run, "the first game");
  const SAVED_PLAYER saved = read_current_player(folder, SHOP_ITEM);
  ASSERT_TRUE(saved.parsed) << file_text(folder + "/players.xml");
  EXPECT_EQ(saved.name, "Mara");
  EXPECT_EQ(saved.bought_item_level, 1);
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());

  // Once the first has ended, a game starts there again and finds it all.
  expect_passed(run("second"), "the start after the first game ended");
}

TEST_F(PlaythroughTest, ReadOnlyFolderLosesNothingAndIsReported) {
  write_saved_player();
  const std::string before = file_text(folder + "/players.xml");
  chmod((folder + "/players.xml").c_str(), 0444);
  chmod(folder.c_str(), 0555);
  const GAME_RUN second = run("second", true);
  chmod(folder.c_str(), 0700);
  expect_passed(second, "second start on a read-only folder");
  EXPECT_NE(second.errors.find("could not"), std::string::npos)
      << second.errors;
  EXPECT_EQ(file_text(folder + "/players.xml"), before);
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());
}

TEST_F(PlaythroughTest, DamagedPlayersFileIsMovedAsideAndANewOneWritten) {
  make_game_folder();
  const std::string damaged = "<Players current=\"Mara\"><player name=";
  std::ofstream(folder + "/players.xml") << damaged;
  const GAME_RUN session = run("new-player");
  expect_passed(session, "new player over a damaged players.xml");
  EXPECT_NE(session.errors.find("players.xml"), std::string::npos)
      << session.errors;
  EXPECT_EQ(file_text(folder + "/players.xml.damaged"), damaged);
  const SAVED_PLAYER saved = read_current_player(folder, SHOP_ITEM);
  EXPECT_TRUE(saved.parsed);
  EXPECT_EQ(saved.name, "Mara");
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());
}

TEST_F(PlaythroughTest, TemporariesOfAKilledSaveAreClearedAtTheNextStart) {
  write_saved_player();
  const std::string before = file_text(folder + "/players.xml");
  const std::string left = folder + "/players.xml.00c0ffee00c0ffee.tmp~";
  std::ofstream(left) << "<Players current=\"Ma";
  expect_passed(run("start"), "the start after a killed save");
  EXPECT_EQ(stray_files(folder), std::vector<std::string>());
  EXPECT_EQ(read_current_player(folder, SHOP_ITEM).money, 7) << before;
}

// Killed after a drawn number of writes into the folder (a save under way
// or just done): the next start finds the old save or the new one, whole.
TEST_F(PlaythroughTest, KilledWhileSavingLeavesOldOrNewSave) {
  std::mt19937 draw(32);
  for (int round = 0; round < 2; ++round) {
    tool_tests::scratch_folder round_home;
    chmod(round_home.path().c_str(), 0755);
    const std::string round_folder = game_folder(round_home.path());
    mkdir((round_home.path() + "/Vexlund").c_str(), 0755);
    mkdir(round_folder.c_str(), 0700);
    GAME_START start;
    start.arguments = {"--session", "first"};
    start.data_home = round_home.path();
    start.watched_folder = round_folder;
    start.kill_after_writes =
        std::uniform_int_distribution<int32_t>(1, 6)(draw);
    const GAME_RUN killed = run_game(start);
    SCOPED_TRACE("killed after write " +
                 std::to_string(start.kill_after_writes));
    EXPECT_TRUE(killed.killed);
    EXPECT_FALSE(has_sanitizer_report(killed.errors)) << killed.errors;
    for (const char *save : {"/players.xml", "/Settings.xml"}) {
      struct stat info {};
      if (stat((round_folder + save).c_str(), &info) == 0) {
        EXPECT_TRUE(parses(round_folder + save)) << save;
      }
    }
    const std::string statistics = file_text(round_folder + "/stat.txt");
    if (!statistics.empty()) {
      EXPECT_NE(statistics.find(" seconds\n"), std::string::npos);
    }

    start.arguments = {"--session", "start"};
    start.watched_folder.clear();
    const GAME_RUN next = run_game(start);
    expect_passed(next, "the start after the kill");
    EXPECT_EQ(next.errors.find("damaged"), std::string::npos) << next.errors;
    EXPECT_EQ(stray_files(round_folder), std::vector<std::string>());
  }
}

} // namespace
} // namespace playthrough_tests
