/*
 * Checks wide_printf, a printf-like writer into a wide buffer of a given capacity: each
 * conversion, flag and width against the expected text and count, the cut at the capacity, and a
 * null text argument.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>

#include "platform/wide_format.hpp"

namespace VEX {
namespace {

// The written count and the text of one call, each in a buffer of its own.
struct FORMATTED {
  int32_t written;
  std::wstring text;
};

template <typename... ARGS>
FORMATTED format(const wchar_t *pattern, ARGS... arguments) {
  // Sixty-four characters hold every case's output, so no case here is cut; the wstring takes the
  // text up to its terminator.
  wchar_t out[64];
  const int32_t written = wide_printf(out, 64, pattern, arguments...);
  return {written, out};
}

TEST(WideFormatTest, Conversions) {
  struct CASE {
    FORMATTED result;
    const wchar_t *expected;
  };
  const CASE cases[] = {
      {format(L"%05d", 42), L"00042"},
      {format(L"%5d", 42), L"   42"},
      {format(L"%3d", 12345), L"12345"},
      {format(L"%d|%i|%ld", 0, 7, 123456789012L), L"0|7|123456789012"},
      {format(L"%8s", L"abc"), L"     abc"},
      {format(L"%s%ls", L"ab", L"cd"), L"abcd"},
      {format(L"%.2f", 3.14159), L"3.14"},
      {format(L"%07.3f", -2.5), L"-02.500"},
      {format(L"%x%d", 5), L"x5"}, // %x takes no argument
      {format(L"100%%"), L"100%"},
      {format(L"tail %"), L"tail "}, // the format ends inside a conversion
      {format(L"%d", -42), L"-42"},
      {format(L"%5d", -42), L"  -42"},
      {format(L"%05d", -42), L"-0042"},
      {format(L"%d", INT_MIN), L"-2147483648"},
      {format(L"%d", INT_MAX), L"2147483647"},
  };
  for (const CASE &c : cases) {
    EXPECT_EQ(c.result.text, c.expected);
    // The count must equal the expected text's length, so it leaves out the terminator.
    EXPECT_EQ(c.result.written, static_cast<int32_t>(std::wcslen(c.expected)))
        << c.expected;
  }
}

TEST(WideFormatTest, OutputIsCutAtTheCapacity) {
  wchar_t out[8];
  std::wmemset(out, L'#', 8);
  // A capacity of 1 holds only the terminator; out[1] still '#' shows nothing went past it.
  EXPECT_EQ(wide_printf(out, 1, L"abc"), 0);
  EXPECT_EQ(out[0], L'\0');
  EXPECT_EQ(out[1], L'#');

  // With capacity 5, four characters fit before the terminator, and the count is what was written,
  // not what the whole output would have needed.
  EXPECT_EQ(wide_printf(out, 5, L"abcdefgh"), 4);
  EXPECT_STREQ(out, L"abcd");
  EXPECT_EQ(wide_printf(out, 5, L"%08d", 7), 4);
  EXPECT_STREQ(out, L"0000");
  EXPECT_EQ(wide_printf(out, 5, L"%.3f", 1234.5), 4);
  EXPECT_STREQ(out, L"1234");
  EXPECT_EQ(wide_printf(out, 5, L"%s", L"longer"), 4);
  EXPECT_STREQ(out, L"long");
  // After every cut call, the character past the capacity is still untouched.
  EXPECT_EQ(out[5], L'#');

  std::wmemset(out, L'#', 8);
  // A capacity of 0 or a null pattern writes nothing at all, not even a terminator.
  EXPECT_EQ(wide_printf(out, 0, L"abc"), 0);
  EXPECT_EQ(out[0], L'#');
  EXPECT_EQ(wide_printf(out, 8, nullptr), 0);
  EXPECT_EQ(out[0], L'#');
}

TEST(WideFormatTest, NullTextEndsFormattingWhereItsSpecBegan) {
  wchar_t out[32];
  // The count is 0 although the text before %s stays in the buffer, terminated.
  EXPECT_EQ(wide_printf(out, 32, L"name: %s!", static_cast<wchar_t *>(nullptr)),
            0);
  EXPECT_STREQ(out, L"name: ");
}

} // namespace
} // namespace VEX
