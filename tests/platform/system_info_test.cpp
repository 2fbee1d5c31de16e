/*
 * Checks the platform's system queries and small helpers against known answers: the working set
 * against memory the test itself touched, the free-memory sum against a table, the locale answer,
 * which paths may be handed to xdg-open, and the clock hook with a wrapping time.
 */
#include "platform/system_info.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/time_ms.hpp"
#include "platform/xc_main_window.hpp"

using namespace VEX;

TEST(SystemInfo, WorkingSetIsTheResidentSize) {
  // A megabyte and more of touched memory is resident.
  std::vector<char> touched(4 << 20, 1);
  // The 4 MiB vector, filled with ones so its pages are touched, has to be counted in the working
  // set the window reports.
  XC_MAIN_WINDOW window(1024, 768);
  const uint64_t bytes = window.working_set();
  EXPECT_GT(bytes, uint64_t(touched.size()));
  // The megabyte figure may differ by one from the bytes shifted down by 20, to allow for rounding
  // either way.
  EXPECT_NEAR(double(window.working_set_mb()), double(bytes >> 20), 1.0);
}

TEST(SystemInfo, FreeMemoryTakesTheLoadInWholePercent) {
  struct {
    uint64_t total_kb, available_kb;
    int32_t mb;
  } const table[] = {
      {8u << 20, 2u << 20, 2048}, // 75 % in use
      {8u << 20, 3u << 20, 3112}, // 62.5 % counts as 62: 8192 x 0.38
      {8u << 20, 9u << 20, 8192}, // more available than there is
      {0, 0, 0},
  };
  // Sizes are in kilobytes, so 8u << 20 is 8 GiB and the answers are in megabytes out of 8192.
  for (const auto &row : table)
    EXPECT_EQ(free_memory_mb_of(row.total_kb, row.available_kb), row.mb)
        << row.total_kb << " " << row.available_kb;
  // The live machine's free memory varies, so only a positive answer is required.
  const int32_t mb = free_memory_mb();
  EXPECT_GT(mb, 0);
}

TEST(SystemInfo, LocaleIsNeverAsked) {
  // The last argument 0 keeps any LC_ALL already set; the answer must be "no locale" either way.
  setenv("LC_ALL", "fr_FR.UTF-8", 0);
  EXPECT_EQ(locale_name(), "no locale");
}

// Only existing files and folders and web addresses reach xdg-open; nothing
// else is started (no xdg-open runs in this test).
TEST(SystemInfo, ShellOpenTakesOnlySafePaths) {
  char folder[] = "/tmp/shell_open_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string base = folder;
  // These files exist so that the cases below differ only in name or shape, not in whether the
  // file is there.
  for (const char *name : {"/play.url", "/zorun.exe", "/-flag", "/a:b"})
    std::ofstream(base + name) << "x";
  struct CASE {
    std::string path;
    bool openable;
  };
  const CASE cases[] = {
      {base + "/play.url", true},
      {base, true},
      {"https://example.org/page?a=1", true},
      {"http://example.org", true},
      {"https://example.org/a b", false},
      {base + "/zorun.exe", false},
      {base + "/missing.txt", false},
      {"mailto:someone@example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-flag", false},
      {base + "/a:b", false},
      {"", false},
  };
  for (const CASE &c : cases)
    EXPECT_EQ(shell_openable(c.path), c.openable) << c.path;
  // A rejected path makes shell_open fail without starting anything.
  EXPECT_FALSE(shell_open(base + "/zorun.exe"));
  std::filesystem::remove_all(base);
}

namespace {
// Sixteen below the 32-bit wrap, so read as a signed number the time is -16.
uint32_t fixed_clock() {
  return 0xFFFFFFF0u;
}
} // namespace

TEST(SystemInfo, SmallHelpers) {
  EXPECT_FALSE(set_wallpaper("picture.png"));
  EXPECT_EQ(zero_seconds(), 0.0);
  // The previous clock is put back afterwards, so later tests see the real one.
  const XF_CLOCK previous = set_clock(fixed_clock);
  int32_t into = 0;
  EXPECT_EQ(time_ms_into(into), 0xFFFFFFF0u);
  EXPECT_EQ(into, -16);
  set_clock(previous);
}
