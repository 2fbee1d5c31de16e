/*
 * Tests the text helpers with tables of inputs and expected outputs run in loops. The areas
 * covered are number-to-text conversions that keep the classic format whatever the global C++
 * locale is, %d and %i substitution, splitting and formatting seconds, wide text edits, name
 * tables, float and int conversion with clamping, and file_exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "platform/file_fixtures.hpp"
#include "resources/text_helpers.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

// A user locale that groups thousands and writes a decimal comma.
struct GROUPING_COMMA : std::numpunct<char> {
  // Narrow punctuation with a decimal comma, a dot between thousands and digits grouped in threes.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
struct WIDE_GROUPING_COMMA : std::numpunct<wchar_t> {
  wchar_t do_decimal_point() const override { return L','; }
  wchar_t do_thousands_sep() const override { return L'.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(TextHelpers, NumbersToTextAndBack) {
  // Both facets go into the global locale. The previous locale comes back before the checks, so no
  // later test runs under this one.
  const std::locale before = std::locale::global(
      std::locale(std::locale(std::locale::classic(), new GROUPING_COMMA),
                  new WIDE_GROUPING_COMMA));
  // Under this locale a locale-aware stream would write 1.234.567; the helper must not.
  const std::string big = int_to_string(1234567);
  const std::wstring wide = int_to_wstring(-1234567);
  const float fraction = wstring_to_float(L"2.5");
  // "1.234" reads as 1, because the dot is not taken as a thousands separator.
  const int32_t grouped = string_to_int("1.234");
  std::locale::global(before);
  EXPECT_EQ(big, "1234567");
  EXPECT_EQ(wide, L"-1234567");
  EXPECT_EQ(fraction, 2.5f);
  EXPECT_EQ(grouped, 1);

  struct CASE {
    const char *text;
    int32_t value;
  };
  // Leading blanks and a sign are read, and trailing text ends the number. "3.9" stops at the dot.
  // One past INT32_MAX gives 0, not the limit.
  const CASE ints[] = {{"42", 42},
                       {"  -17xyz", -17},
                       {"+8", 8},
                       {"abc", 0},
                       {"", 0},
                       {"3.9", 3},
                       {"2147483647", INT32_MAX},
                       {"2147483648", 0},
                       {"-2147483648", INT32_MIN}};
  for (const CASE &c : ints)
    EXPECT_EQ(string_to_int(c.text), c.value) << c.text;
  EXPECT_EQ(int_to_string(0), "0");
  EXPECT_EQ(int_to_string(INT32_MIN), "-2147483648");

  // The exponent is read: -1.25e2 is -125, and " rest" is ignored.
  EXPECT_EQ(wstring_to_float(L" -1.25e2 rest"), -125.0f);
  EXPECT_EQ(wstring_to_float(L"none"), 0.0f);
  EXPECT_EQ(wstring_to_float(L"7"), 7.0f);
}

TEST(TextHelpers, FormatWide) {
  struct CASE {
    const wchar_t *text;
    std::vector<int32_t> numbers;
    const wchar_t *result;
  };
  // Only %d and %i take numbers, in order. "%%" is no escape: the first % stays and the following
  // %d takes 7. A % with no d or i after it stays as written, and so does a %d left over when the
  // numbers run out.
  const CASE cases[] = {
      {L"%d of %d", {5, 12}, L"5 of 12"},
      {L"%%d", {7}, L"%7"},
      {L"%i coins, %d stars", {-3, 2}, L"-3 coins, 2 stars"},
      {L"%d%d", {1, 2}, L"12"},
      {L"100%", {}, L"100%"},
      {L"%s and %x", {4}, L"%s and %x"},
      {L"%d and %d", {9}, L"9 and %d"}, // too few numbers
      {L"", {1}, L""},
  };
  for (const CASE &c : cases)
    EXPECT_EQ(format_wide(c.text, c.numbers), c.result);
  EXPECT_EQ(format_wide(L"%d/%d", 3, 45), L"3/45");
  EXPECT_EQ(format_wide(L"no numbers"), L"no numbers");
}

TEST(TextHelpers, TimesFromSeconds) {
  struct CASE {
    float seconds;
    int32_t hours, minutes, rest;
    const wchar_t *text;
  };
  // Seconds are truncated, never rounded: 754.5 is 12 min 34 s (754 = 12 × 60 + 34), and 3599.99
  // stays 59:59. Hours show only when non-zero and take as many digits as they need.
  const CASE cases[] = {
      {59.9f, 0, 0, 59, L"00:59"},     {3661.0f, 1, 1, 1, L"01:01:01"},
      {0.0f, 0, 0, 0, L"00:00"},       {754.5f, 0, 12, 34, L"12:34"},
      {3599.99f, 0, 59, 59, L"59:59"}, {360000.0f, 100, 0, 0, L"100:00:00"},
  };
  for (const CASE &c : cases) {
    int32_t hours = -1, minutes = -1, rest = -1;
    split_seconds(c.seconds, hours, minutes, rest);
    EXPECT_EQ(hours, c.hours) << c.seconds;
    EXPECT_EQ(minutes, c.minutes) << c.seconds;
    EXPECT_EQ(rest, c.rest) << c.seconds;
    EXPECT_EQ(format_time(c.seconds), c.text) << c.seconds;
  }
  // Beyond the int range the nearest limit, never undefined.
  int32_t hours = 0, minutes = 0, rest = 0;
  // Hours reach INT32_MAX, while minutes and seconds come from INT32_MAX seconds: 2147483647 −
  // 596523 × 3600 = 847 = 14 × 60 + 7.
  split_seconds(1e20f, hours, minutes, rest);
  EXPECT_EQ(hours, INT32_MAX);
  EXPECT_EQ(minutes, 14); // INT32_MAX seconds: 847 past the hour
  EXPECT_EQ(rest, 7);
  // NaN must give parts that add up to 0.
  split_seconds(std::nanf(""), hours, minutes, rest);
  EXPECT_EQ(hours + minutes + rest, 0);
}

TEST(TextHelpers, WideTextEdits) {
  EXPECT_EQ(to_narrow(L"abc"), "abc");
  EXPECT_EQ(to_narrow(std::wstring(1, wchar_t(0x141))), "A");
  EXPECT_EQ(replace_at(L"Level %d!", 6, L"12"), L"Level 12!");
  // replace_at overwrites as many characters as the new text has, running past the end when
  // needed. At the end it appends, and beyond the end nothing changes.
  EXPECT_EQ(replace_at(L"ab", 1, L"XY"), L"aXY");
  EXPECT_EQ(replace_at(L"ab", 2, L"!"), L"ab!");
  EXPECT_EQ(replace_at(L"ab", 3, L"!"), L"ab");
  EXPECT_EQ(remove_bars(L"a||b|c"), L"abc");
  EXPECT_EQ(bars_to_newlines(L"one|two||"), L"one\ntwo\n\n");
}

TEST(TextHelpers, NameTables) {
  const char *const anchors[] = {"HS_MID", "HS_UL", "HS_UR", "HS_DL", "HS_DR",
                                 "HS_MU",  "HS_MD", "HS_ML", "HS_MR"};
  for (int32_t i = 0; i < 9; ++i)
    EXPECT_EQ(hot_spot_from_name(anchors[i]), i) << anchors[i];
  // Matching is exact and case-sensitive. An unknown name gives 0, the same value as HS_MID.
  for (const char *other : {"hs_ul", "HS_UL ", "", "HS_X"})
    EXPECT_EQ(hot_spot_from_name(other), 0) << other;

  EXPECT_EQ(platform_name(1), "OSX");
  EXPECT_EQ(platform_name(2), "IOS");
  EXPECT_EQ(platform_name(3), "ANDROID");
  // Both 0 and 4 give WINDOWS.
  EXPECT_EQ(platform_name(0), "WINDOWS");
  EXPECT_EQ(platform_name(4), "WINDOWS");
  EXPECT_EQ(platform_from_letter("OSX"), 1);
  // One letter is enough for IOS. Lowercase matches nothing and gives 0.
  EXPECT_EQ(platform_from_letter("I"), 2);
  EXPECT_EQ(platform_from_letter("ANDROID"), 3);
  EXPECT_EQ(platform_from_letter("osx"), 0);
  EXPECT_EQ(platform_from_letter(""), 0);
}

TEST(TextHelpers, FloatsAndInts) {
  int32_t x = 0, y = 0;
  // Conversion truncates toward zero.
  floats_to_ints(2.9f, -2.9f, x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, -2);
  // Values beyond the int range clamp to its limits.
  floats_to_ints(3e9f, -3e9f, x, y);
  EXPECT_EQ(x, INT32_MAX);
  EXPECT_EQ(y, INT32_MIN);
  float fx = 0, fy = 0;
  // 16777216 is 2^24, which a float still holds exactly.
  ints_to_floats(-4, 16777216, fx, fy);
  EXPECT_EQ(fx, -4.0f);
  EXPECT_EQ(fy, 16777216.0f);
}

TEST(TextHelpers, FileExists) {
  tool_tests::scratch_folder temp;
  file_fixtures::write_file(temp.file("here.txt"), "x");
  EXPECT_TRUE(file_exists(temp.file("here.txt")));
  // A folder counts as existing; an empty path does not.
  EXPECT_TRUE(file_exists(temp.path()));
  EXPECT_FALSE(file_exists(temp.file("gone.txt")));
  EXPECT_FALSE(file_exists(""));
}

} // namespace
} // namespace VEX
