// Whole-file saves: two processes saving one file at once and killed at any
// moment leave one whole version, and the next start clears what they left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_fixtures.hpp"
#include "platform/write_whole_file.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

using file_fixtures::read_file;
using file_fixtures::write_file;

// A version names its writer and number in its first and last lines and
// fills the rest with one letter of its own, so any mix of two versions, or
// a cut one, shows.
std::vector<uint8_t> version(uint32_t writer, uint32_t number) {
  const std::string name =
      std::to_string(writer) + " " + std::to_string(number) + "\n";
  std::string text = name;
  text.append(8 * 1024, char('a' + (writer * 7 + number) % 26));
  text += name;
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool is_whole_version(const std::vector<uint8_t> &bytes) {
  const std::string text(bytes.begin(), bytes.end());
  unsigned writer = 0, number = 0;
  if (std::sscanf(text.c_str(), "%u %u", &writer, &number) != 2)
    return false;
  return bytes == version(writer, number);
}

// Saves version after version until it is killed.
pid_t start_writer(const std::string &path, uint32_t writer) {
  const pid_t child = fork();
  if (child == 0) {
    for (uint32_t number = 1;; ++number) {
      const std::vector<uint8_t> bytes = version(writer, number);
      write_whole_file(path, bytes.data(), bytes.size());
    }
  }
  return child;
}

TEST(WriteWholeFile, TwoWritersKilledAtAnyMomentLeaveOneWholeVersion) {
  tool_tests::scratch_folder folder;
  const std::string path = folder.file("settings.xml");
  const std::vector<uint8_t> first = version(0, 0);
  ASSERT_TRUE(write_whole_file(path, first.data(), first.size()));
  // The moments are random, the assertions hold for every one of them.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> pause_us(0, 8000);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const pid_t a = start_writer(path, 1);
    const pid_t b = start_writer(path, 2);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    kill(a, SIGKILL);
    if (round % 3 != 0) // sometimes the second writer lives a little longer
      std::this_thread::sleep_for(
          std::chrono::microseconds(pause_us(random) / 4));
    kill(b, SIGKILL);
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);

    ASSERT_TRUE(is_whole_version(read_file(path)));
    remove_stale_temporaries(folder.path());
    ASSERT_EQ(folder.names(), std::vector<std::string>{"settings.xml"});
  }
}

TEST(WriteWholeFile, StartUpRemovesOnlyTemporariesNoWriterHolds) {
  tool_tests::scratch_folder folder;
  folder.write("settings.xml", "kept");
  folder.write("settings.xml.tmp~", "left by an older build");
  folder.write("settings.xml.00c0ffee00c0ffee.tmp~", "left by a dead writer");
  folder.write("settings.xml.0123456789abcdef.tmp~", "being written");
  folder.write("notes.txt", "not ours");
  // A live writer holds its temporary locked.
  const int held =
      open(folder.file("settings.xml.0123456789abcdef.tmp~").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  EXPECT_EQ(remove_stale_temporaries(folder.path()), 2);
  EXPECT_EQ(folder.names(),
            (std::vector<std::string>{"notes.txt", "settings.xml",
                                      "settings.xml.0123456789abcdef.tmp~"}));
  close(held);
  EXPECT_EQ(remove_stale_temporaries(folder.path()), 1);
  EXPECT_EQ(remove_stale_temporaries(folder.file("missing")), 0);
}

TEST(WriteWholeFile, ReplacesTheTargetAndFailsWithoutLeavingAnything) {
  tool_tests::scratch_folder folder;
  const std::string path = folder.file("players.xml");
  write_file(path, "old");
  const std::vector<uint8_t> bytes = file_fixtures::bytes_of("new");
  ASSERT_TRUE(write_whole_file(path, bytes.data(), bytes.size()));
  EXPECT_EQ(read_file(path), bytes);
  // A folder in the target's place cannot be replaced.
  write_file(folder.file("busy/inside"), "x");
  EXPECT_FALSE(write_whole_file(folder.file("busy"), bytes.data(), 3));
  EXPECT_FALSE(
      write_whole_file(folder.file("no/such/folder/file"), bytes.data(), 3));
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"busy", "players.xml"}));
}

} // namespace
} // namespace VEX
