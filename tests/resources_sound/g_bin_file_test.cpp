/*
 * Tests G_BIN_FILE in a scratch folder. Numbers are written as fixed-width little-endian records
 * and strings as a four-byte length followed by their bytes, and everything must read back after
 * reopening. Other tests check that opening creates a missing file and keeps an existing one, and
 * that a read-only file opens but refuses writes. They also check that a closed file ignores every
 * call, and that damaged or short records fail the stream without changing the output.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_fixtures.hpp"
#include "resources/g_bin_file.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX_GF {
namespace {

using file_fixtures::read_file;
using file_fixtures::write_file;

class BinFileTest : public ::testing::Test {
protected:
  std::string path(const std::string &name) const { return temp.file(name); }

  tool_tests::scratch_folder temp;
};

TEST_F(BinFileTest, RecordsHaveFixedWidthsAndReadBackAfterReopening) {
  const std::string file = path("records.bin");
  {
    G_BIN_FILE out;
    ASSERT_TRUE(out.open(file));
    out.write(uint8_t{0xAB});
    out.write(int32_t{-2});
    out.write(uint32_t{0x01020304});
    out.write(1.5f);
    out.write(int64_t{0x0102030405060708});
    out.write(-0.25);
    out.write_string("");
    out.write_string("pipe");
    out.write("xyz", 3);
    out.write_newline();
    EXPECT_FALSE(out.failed());
  }
  // Every value is little-endian, for example -2 as FE FF FF FF. A string is its length as four
  // bytes followed by its characters with no terminator, so the empty string is four zero bytes.
  const std::vector<uint8_t> expected = {
      0xAB,                                           // one byte
      0xFE, 0xFF, 0xFF, 0xFF,                         // int32_t -2
      0x04, 0x03, 0x02, 0x01,                         // uint32_t
      0x00, 0x00, 0xC0, 0x3F,                         // 1.5f
      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // int64_t
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0xBF, // -0.25
      0x00, 0x00, 0x00, 0x00,                         // empty string
      0x04, 0x00, 0x00, 0x00, 'p',  'i',  'p',  'e',  // "pipe"
      'x',  'y',  'z',                                // raw block
      '\n'};
  EXPECT_EQ(read_file(file), expected);

  G_BIN_FILE in;
  ASSERT_TRUE(in.open(file));
  uint8_t byte = 0;
  int32_t signed_word = 0;
  uint32_t unsigned_word = 0;
  float single = 0;
  int64_t long_word = 0;
  double real = 0;
  // The preset text shows that reading a zero-length string overwrites the output with empty.
  std::string empty = "was here", text;
  char block[4] = {};
  in.read(byte);
  in.read(signed_word);
  in.read(unsigned_word);
  in.read(single);
  in.read(long_word);
  in.read(real);
  in.read_string(empty);
  in.read_string(text);
  in.read(block, 4);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(byte, 0xAB);
  EXPECT_EQ(signed_word, -2);
  EXPECT_EQ(unsigned_word, 0x01020304u);
  EXPECT_EQ(single, 1.5f);
  EXPECT_EQ(long_word, 0x0102030405060708);
  EXPECT_EQ(real, -0.25);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(text, "pipe");
  // The four-byte block picks up "xyz" plus the byte that write_newline added.
  EXPECT_EQ(std::string(block, 4), "xyz\n");
}

TEST_F(BinFileTest, OpenCreatesAMissingFileAndKeepsAnExistingOne) {
  G_BIN_FILE file;
  EXPECT_TRUE(file.open(path("new.bin")));
  EXPECT_TRUE(file.is_open());
  file.close();
  EXPECT_FALSE(file.is_open());
  EXPECT_TRUE(read_file(path("new.bin")).empty());

  write_file(path("old.bin"), std::string("\x07\x00\x00\x00kept", 8));
  ASSERT_TRUE(file.open(path("old.bin")));
  int32_t value = 0;
  file.read(value);
  EXPECT_EQ(value, 7);
  file.close();
  // Reopening and reading did not truncate the file; all 8 bytes remain.
  EXPECT_EQ(read_file(path("old.bin")).size(), 8u);

  EXPECT_FALSE(file.open(path("no such folder/x.bin")));
  EXPECT_FALSE(file.is_open());
}

// Runs the check where file permissions hold: as root, in a child process
// that has become "nobody". Answers whether the check passed.
template <typename CHECK> bool holds_without_privileges(CHECK check) {
  // A process that is not root is already bound by permissions, so the check runs in place.
  if (geteuid() != 0)
    return check();
  const pid_t child = fork();
  if (child == 0) {
    // The group is dropped before the user, because after setuid the process could no longer
    // change its group.
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    // _exit ends the child without running the parent's exit handlers or flushing its stdio
    // buffers a second time.
    _exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  // The check passes only when the fork succeeded and the child exited normally with status 0.
  return child > 0 && waitpid(child, &status, 0) == child &&
         WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(BinFileTest, AFileThatMayOnlyBeReadOpensForReading) {
  const std::string name = path("read-only.bin");
  write_file(name, std::string("\x2A\x00\x00\x00rest", 8));
  // The folder stays searchable so the unprivileged child can reach the file, which allows reading
  // only.
  ASSERT_EQ(chmod(temp.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(name.c_str(), 0444), 0);
  EXPECT_TRUE(holds_without_privileges([&] {
    G_BIN_FILE file;
    int32_t value = 0;
    if (!file.open(name))
      return false;
    file.read(value);
    const bool read = value == 42 && !file.failed();
    file.write(int32_t(7)); // refused: the stream fails
    file.write_newline();
    // The check needs the read to succeed and the refused writes to leave the stream failed.
    return read && file.failed();
  }));
  EXPECT_EQ(read_file(name).size(), 8u);
  // The file still holds its original 8 bytes, starting with 42 (0x2A).
  EXPECT_EQ(read_file(name)[0], 0x2A);
}

TEST_F(BinFileTest, AClosedFileDoesNothing) {
  G_BIN_FILE file;
  file.write(int32_t{5});
  file.write_string("lost");
  file.write_newline();
  int32_t value = 9;
  std::string text = "unchanged";
  file.read(value);
  file.read_string(text);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(text, "unchanged");
  // No write on a closed file creates anything in the folder.
  EXPECT_TRUE(temp.names().empty());
}

TEST_F(BinFileTest, DamagedRecordsFailTheStreamAndYieldNothing) {
  struct CASE {
    const char *name;
    std::string bytes;
  };
  // The damaged length prefixes are 5 with only three bytes after it, all-FF which reads as -1,
  // 0x7FFFFFFF which is far past the data, and a prefix cut to two of its four bytes.
  const CASE cases[] = {
      {"length past the end", std::string("\x05\x00\x00\x00"
                                          "abc",
                                          7)},
      {"negative length", std::string("\xFF\xFF\xFF\xFF"
                                      "abc",
                                      7)},
      {"huge length", std::string("\xFF\xFF\xFF\x7F", 4)},
      {"cut length", std::string("\x01\x00", 2)},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.name);
    write_file(path("damaged.bin"), c.bytes);
    G_BIN_FILE file;
    ASSERT_TRUE(file.open(path("damaged.bin")));
    std::string text = "old";
    file.read_string(text);
    EXPECT_TRUE(file.failed());
    EXPECT_EQ(text, "");
  }

  write_file(path("short.bin"), std::string("\x01\x02", 2));
  G_BIN_FILE file;
  ASSERT_TRUE(file.open(path("short.bin")));
  int32_t value = 42;
  file.read(value);
  EXPECT_TRUE(file.failed());
  // A read cut short leaves the integer's old value of 42.
  EXPECT_EQ(value, 42);
  // Opening again starts with a healthy stream.
  ASSERT_TRUE(file.open(path("short.bin")));
  EXPECT_FALSE(file.failed());
  uint8_t byte = 0;
  file.read(byte);
  // After reopening, the first byte of the two-byte file reads back as 1.
  EXPECT_EQ(byte, 1);
}

} // namespace
} // namespace VEX_GF
