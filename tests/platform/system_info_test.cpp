#include "platform/system_info.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/time_ms.hpp"
#include "platform/xc_main_window.hpp"

using namespace VEX;

TEST(SystemInfo, WorkingSetIsTheResidentSize) {
  // A megabyte and more of touched memory is resident.
  std::vector<char> touched(4 << 20, 1);
  XC_MAIN_WINDOW window(1024, 768);
  const uint64_t bytes = window.working_set();
  EXPECT_GT(bytes, uint64_t(touched.size()));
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
  for (const auto &row : table)
    EXPECT_EQ(free_memory_mb_of(row.total_kb, row.available_kb), row.mb)
        << row.total_kb << " " << row.available_kb;
  const int32_t mb = free_memory_mb();
  EXPECT_GT(mb, 0);
}

TEST(SystemInfo, LocaleFromTheEnvironment) {
  const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, bool>> saved;
  for (const char *name : names) {
    const char *value = std::getenv(name);
    saved.emplace_back(value ? value : "", value != nullptr);
    unsetenv(name);
  }
  EXPECT_EQ(locale_name(), "no locale");
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(locale_name(), "de_DE.UTF-8");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(locale_name(), "fr_FR.UTF-8");
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].second)
      setenv(names[i], saved[i].first.c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

namespace {
uint32_t fixed_clock() {
  return 0xFFFFFFF0u;
}
} // namespace

TEST(SystemInfo, SmallHelpers) {
  EXPECT_FALSE(set_wallpaper("picture.png"));
  EXPECT_EQ(zero_seconds(), 0.0);
  const XF_CLOCK previous = set_clock(fixed_clock);
  int32_t into = 0;
  EXPECT_EQ(time_ms_into(into), 0xFFFFFFF0u);
  EXPECT_EQ(into, -16);
  set_clock(previous);
}
