/*
 * Tests the text helpers: split, space counting, backslash replacement, narrow and wide
 * conversion, hex parsing and numbers to wide text, plus the text_to_float, text_to_int and
 * format_floats routines. Two tests install a decimal-comma locale, one as the C++ global locale
 * built from COMMA_POINT and one as the process locale through COMMA_LOCALE, and check that
 * written and read numbers keep the plain '.' form. Table-driven tests print the failing input
 * with each mismatch.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/text_numbers.hpp"
#include "resources/comma_locale.hpp"

namespace VEX {
namespace {

using FIELDS = std::vector<std::string>;

// One split call: the input, the separator, whether the separator is dropped from each field, and
// the expected fields.
struct SPLIT_CASE {
  const char *text;
  char separator;
  bool drop;
  FIELDS fields;
};

TEST(Split, CutsAtEverySeparator) {
  // With drop false the separator stays at the end of each field; two separators in a row give an
  // empty field, a leading one gives an empty first field, a trailing one adds nothing, and empty
  // input gives no fields.
  const SPLIT_CASE cases[] = {
      {"a b c", ' ', true, {"a", "b", "c"}},
      {"a b c", ' ', false, {"a ", "b ", "c"}},
      {"a  b", ' ', true, {"a", "", "b"}},
      {" a", ' ', true, {"", "a"}},
      {"a ", ' ', true, {"a"}},
      {"", ' ', true, {}},
      {"abc", ' ', true, {"abc"}},
      {"x/y/z.png", '/', false, {"x/", "y/", "z.png"}},
      {"  ", ' ', true, {"", ""}},
  };
  for (const SPLIT_CASE &c : cases)
    EXPECT_EQ(split(c.text, c.separator, c.drop), c.fields)
        << '"' << c.text << "\" drop " << c.drop;
}

TEST(Split, SecondFormAppends) {
  FIELDS fields{"kept"};
  // The four-argument form appends to the vector it is given rather than clearing it.
  split("1 2", ' ', true, fields);
  EXPECT_EQ(fields, (FIELDS{"kept", "1", "2"}));
}

TEST(StringHelpers, SpacesAndSlashes) {
  EXPECT_EQ(count_spaces(""), 0);
  EXPECT_EQ(count_spaces("  "), 2);
  EXPECT_EQ(count_spaces("xml Levels level_1.xml"), 2);

  std::string path = "a\\b\\c";
  replace_backslashes(path);
  EXPECT_EQ(path, "a/b/c");
}

TEST(StringHelpers, NarrowWideConversions) {
  // Bytes above 127 are sign-extended: 0xE9 becomes 233 + 65280 = 0xFFE9 and 0x80 becomes 0xFF80,
  // while 0x7F stays 127.
  EXPECT_EQ(narrow_to_wide("A\xE9"),
            std::wstring({L'A', wchar_t(233 + 65280)}));
  EXPECT_EQ(narrow_to_wide(std::string("\x7F\x80", 2)),
            std::wstring({wchar_t(127), wchar_t(0xFF80)}));
  // Narrowing keeps only the low byte: 321 is 0x141, so it becomes 0x41, 'A'.
  EXPECT_EQ(wide_to_narrow(std::wstring({wchar_t(321), L'b'})), "Ab");
  EXPECT_EQ(wide_to_narrow(narrow_to_wide("\xE9z")), "\xE9z");
}

TEST(StringHelpers, HexToInt) {
  // Leading spaces and a 0x prefix are skipped, a minus sign negates, reading stops at the first
  // non-hex character, text without digits gives 0, and values past 32 bits clamp to INT32_MAX.
  const std::pair<const char *, int32_t> cases[] = {
      {"ff", 255},    {"  0x1A", 26}, {"-10", -16}, {"7fffffff", 0x7FFFFFFF},
      {"12g4", 0x12}, {"", 0},        {"zz", 0},    {"FFFFFFFFF", INT32_MAX},
  };
  for (const auto &c : cases)
    EXPECT_EQ(hex_to_int(c.first), c.second) << '"' << c.first << '"';
}

TEST(StringHelpers, NumbersToWideText) {
  EXPECT_EQ(int_to_hex_wstring(255), L"ff");
  // A negative number prints as its 32-bit two's-complement pattern.
  EXPECT_EQ(int_to_hex_wstring(-1), L"ffffffff");
  EXPECT_EQ(int_to_hex_wstring(0), L"0");
  EXPECT_EQ(float_to_wstring(1.5f), L"1.5");
  // Six significant digits, switching to exponent form for large values: 1234567 becomes
  // 1.23457e+06.
  EXPECT_EQ(float_to_wstring(1234567.0f), L"1.23457e+06");
  EXPECT_EQ(float_to_wstring(0.0001f), L"0.0001");
  EXPECT_EQ(float_to_wstring(-2.0f), L"-2");
}

// Numeric punctuation with a decimal comma, '.' between thousands and groups of three digits.
struct COMMA_POINT : std::numpunct<wchar_t> {
  wchar_t do_decimal_point() const override { return L','; }
  std::string do_grouping() const override { return "\3"; }
  wchar_t do_thousands_sep() const override { return L'.'; }
};

// A global C++ locale with a decimal comma and digit grouping must not reach
// the wide number texts.
TEST(StringHelpers, WideNumberTextsIgnoreTheGlobalLocale) {
  // The texts are taken and the previous global locale put back before any check, so later tests
  // run under the original locale.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new COMMA_POINT));
  const std::wstring fraction = float_to_wstring(1.5f);
  const std::wstring large = float_to_wstring(12345.0f);
  const std::wstring hex = int_to_hex_wstring(0x123456);
  std::locale::global(before);
  EXPECT_EQ(fraction, L"1.5");
  EXPECT_EQ(large, L"12345");
  EXPECT_EQ(hex, L"123456");
}

// A process locale with a decimal comma must not change how numbers in
// texts are written or read.
TEST(TextNumbers, IgnoreTheProcessLocale) {
  float values[] = {1.5f, -2.25f};
  char text[64];
  float read = 0.0f;
  {
    // The locale lasts only for this block; results are taken inside it and compared after it
    // closes.
    resource_tests::COMMA_LOCALE comma;
    ASSERT_TRUE(comma.active()) << "a decimal-comma locale could not be made";
    format_floats(text, sizeof text, values, 2);
    read = text_to_float("3.75");
  }
  // Each value is written with three decimals, separated by single spaces.
  EXPECT_STREQ(text, "1.500 -2.250");
  EXPECT_EQ(read, 3.75f);
}

TEST(TextNumbers, AtofAndAtoiPrefixRules) {
  EXPECT_EQ(text_to_float("  2.5xyz"), 2.5f);
  EXPECT_EQ(text_to_float("abc"), 0.0f);
  EXPECT_EQ(text_to_float(""), 0.0f);
  EXPECT_EQ(text_to_float("-1e2"), -100.0f);
  EXPECT_EQ(text_to_int(" 42abc"), 42);
  // Reading stops at the '.', so -7.9 gives -7; values out of range clamp to the int32_t limits.
  EXPECT_EQ(text_to_int("-7.9"), -7);
  EXPECT_EQ(text_to_int("x1"), 0);
  EXPECT_EQ(text_to_int("99999999999"), INT32_MAX);
  EXPECT_EQ(text_to_int("-99999999999"), INT32_MIN);
}

TEST(TextNumbers, FormatIsBoundedByTheBuffer) {
  const float values[] = {123.0f, 456.0f};
  char text[8];
  // Eight bytes hold "123.000" and its terminator only, so the second value is cut off.
  format_floats(text, sizeof text, values, 2);
  EXPECT_STREQ(text, "123.000");
  char tiny[1] = {'x'};
  // Even a one-byte buffer is terminated: the 'x' is overwritten with '\0'.
  format_floats(tiny, sizeof tiny, values, 2);
  EXPECT_EQ(tiny[0], '\0');
}

} // namespace
} // namespace VEX
