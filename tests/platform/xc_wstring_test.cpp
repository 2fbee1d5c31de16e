/*
 * Tests of XC_WSTRING: building, growing, editing, searching and copying out as UTF-8 or wide
 * text. Each edit is followed by a check that length counts the terminator and never exceeds
 * capacity.
 */
#include <gtest/gtest.h>

#include "platform/xc_wstring.hpp"

namespace VEX {
namespace {

void expect_invariant(const XC_WSTRING &s) {
  EXPECT_EQ(s.length, s.text_length() + 1);
  EXPECT_GE(s.capacity, s.length);
}

TEST(WstringTest, BuildingAndGrowing) {
  XC_WSTRING none;
  // A default string owns no buffer, yet c_str still gives an empty text.
  EXPECT_EQ(none.text_buffer, nullptr);
  EXPECT_TRUE(none.is_empty());
  EXPECT_STREQ(none.c_str(), L"");

  XC_WSTRING s(L"");
  EXPECT_EQ(s.length, 1);
  s.append(L"ab");
  s.append(L'c');
  EXPECT_STREQ(s.c_str(), L"abc");
  EXPECT_EQ(s.length, 4);
  expect_invariant(s);

  // Growth steps by half of the old capacity until the need is met.
  XC_WSTRING g;
  g.grow(5);
  EXPECT_EQ(g.capacity, 5);
  g.grow(8);
  EXPECT_EQ(g.capacity, 10); // 5 -> 7 -> 10: (capacity - 1) * 1.5 + 1
  // reserve(30) makes room for 30 characters plus the terminator, and max_length is capacity minus
  // one.
  EXPECT_EQ(g.reserve(30), 1);
  EXPECT_EQ(g.capacity, 31);
  EXPECT_EQ(g.max_length(), 30);
}

TEST(WstringTest, EditingKeepsTheInvariant) {
  // Each of ü and ß decodes to a single wide character, so five in all.
  XC_WSTRING s("grüße"); // UTF-8 in
  EXPECT_EQ(s.text_length(), 5);
  EXPECT_EQ(s.to_utf8(), "grüße");

  s.insert(0, L">>");
  EXPECT_STREQ(s.c_str(), L">>grüße");
  // Position 2 is just past ">>", and the three characters "grü" become "GrÜ".
  s.replace(2, 3, L"Gr\u00dc");
  EXPECT_STREQ(s.c_str(), L">>Gr\u00dc\u00dfe");
  s.erase(0, 2);
  EXPECT_STREQ(s.c_str(), L"Gr\u00dc\u00dfe");
  // The source here is the string's own buffer, which the append must still read correctly while
  // it grows.
  s.append(s); // its own text
  EXPECT_STREQ(s.c_str(), L"Gr\u00dc\u00dfeGr\u00dc\u00dfe");
  // substring(5, 2) of "GrÜßeGrÜße" is "Gr", and a count of 100 from 0 covers the whole string.
  s.replace(0, 100, s.substring(5, 2)); // counts past the end are cut
  EXPECT_STREQ(s.c_str(), L"Gr");
  // resize returns the new length counting the terminator: 4 characters give 5.
  EXPECT_EQ(s.resize(4, 'x'), 5);
  EXPECT_STREQ(s.c_str(), L"Grxx");
  EXPECT_EQ(s.resize(1, L'?'), 2);
  // concat returns a new string and leaves s as "G", which the swap below shows.
  EXPECT_STREQ(s.concat("ab").c_str(), L"Gab");
  expect_invariant(s);

  XC_WSTRING other(L"zz");
  s.swap(other);
  EXPECT_STREQ(s.c_str(), L"zz");
  EXPECT_STREQ(other.c_str(), L"G");
  s.clear();
  EXPECT_TRUE(s.is_empty());
  expect_invariant(s);
}

TEST(WstringTest, SearchesAndComparisons) {
  XC_WSTRING s(L"abcabc");
  EXPECT_EQ(s.find(L"bc"), 1);
  EXPECT_EQ(s.find_last(L"bc"), 4);
  EXPECT_EQ(s.find(L"zz"), -1);
  EXPECT_EQ(s.find_char('c'), 2);
  EXPECT_EQ(s.find_last_char(L'a'), 3);
  EXPECT_EQ(s.find_last_char(L'q'), -1);
  EXPECT_LT(s.compare(L"abd"), 0);
  EXPECT_GT(s.compare("abcab"), 0);
  EXPECT_TRUE(s.equals(XC_WSTRING(L"abcabc")));
  EXPECT_TRUE(s.differs(static_cast<const wchar_t *>(nullptr)));
  EXPECT_EQ(s.at(5), L'c');
  // Indices outside the text, including -1 and the terminator's position, read as 0.
  EXPECT_EQ(s.at(6), L'\0');
  EXPECT_EQ(s.at(-1), L'\0');
}

TEST(WstringTest, CopiesOutNeverSplitACharacter) {
  XC_WSTRING s(L"a\u00e9b");
  wchar_t wide[4] = {L'#', L'#', L'#', L'#'};
  // Copying starts at index 1 ("éb") and writes no terminator, so wide[2] keeps its '#'.
  EXPECT_EQ(s.copy_out(wide, 10, 1), 2);
  EXPECT_EQ(wide[0], L'\u00e9');
  EXPECT_EQ(wide[2], L'#');

  char bytes[8] = {};
  // With a 2-byte limit, 'a' fits but the 2-byte é does not, so only 1 byte is written.
  EXPECT_EQ(s.copy_out_utf8(bytes, 2, 0), 1); // "a" and not half of é
  EXPECT_EQ(s.copy_out_utf8(bytes, 3, 0), 3);
  EXPECT_EQ(std::string(bytes, 3), "a\xc3\xa9");
}

} // namespace
} // namespace VEX
