/*
 * Tests the string sheet tool. parse_string_table turns tab-separated key and text lines into
 * rows, workbook_xml turns the rows into XML that the engine's string table loads back, and
 * characters_used collects the characters of the texts. The tests check the round trip through
 * that table, the bar as a line break, fault messages that name file and line, and the character
 * set.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "resources/xc_string_table.hpp"
#include "stringsgen/string_sheet.hpp"

namespace {

using namespace stringsgen;

TEST(string_sheet, workbook_reads_back_through_the_string_table) {
  // The comment and blank lines are skipped and the CRLF ending is accepted, so exactly three rows
  // come out; the greeting checks that XML-special and non-ASCII characters survive.
  const auto rows = parse_string_table("# texts\n"
                                       "\n"
                                       "title\tFlumara\r\n"
                                       "greeting\tGrüße & <Wasser>…\n"
                                       "empty\t\n",
                                       "strings.tsv");
  ASSERT_EQ(rows.size(), 3u);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(workbook_xml(rows).c_str()));
  VEX::XC_STRING_TABLE table;
  EXPECT_EQ(table.load(&document), 3);
  EXPECT_STREQ(table.get("title"), "Flumara");
  EXPECT_STREQ(table.get("greeting"), "Grüße & <Wasser>…");
  EXPECT_STREQ(table.get("empty"), "");
}

TEST(string_sheet, a_bar_is_a_line_break) {
  const auto rows = parse_string_table("help\tLay pipes|turn them\n", "t");
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(workbook_xml(rows).c_str()));
  VEX::XC_STRING_TABLE table;
  ASSERT_EQ(table.load(&document), 1);
  EXPECT_STREQ(table.get("help"), "Lay pipes\nturn them");
}

TEST(string_sheet, faults_name_the_line) {
  const struct {
    const char *table;
    const char *fault;
  } cases[] = {
      {"a\tone\nnotab\n", "strings.tsv:2: no tab"},
      {"a\tone\tmore\n", "strings.tsv:1: more than one tab"},
      {"\ttext\n", "strings.tsv:1: empty key"},
      {"a\tone\n#\na\ttwo\n", "strings.tsv:3: the key a is given twice"},
  };
  for (const auto &c : cases) {
    try {
      parse_string_table(c.table, "strings.tsv");
      ADD_FAILURE() << "no fault for " << c.table;
    } catch (const std::runtime_error &error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos)
          << error.what();
    }
  }
}

TEST(string_sheet, characters_are_those_of_the_texts_once_in_order) {
  // The expected text is sorted by code point, each character once: space, a, b, ä, …; in order of
  // appearance it would begin with b.
  const auto rows = parse_string_table("zz\tbab\nyy\tä a…\n", "t");
  EXPECT_EQ(characters_used(rows), " abä…");
}

} // namespace
