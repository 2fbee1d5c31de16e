#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "resources/xc_string_table.hpp"

namespace VEX {
namespace {

// A sheet as Excel 2003 saves it: namespaces, column records before the
// rows, a title row, a rich-text cell, an empty key, a short row, a cell
// placed by index after a skipped column, and a key given twice.
const char *const SHEET = R"(<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
 <Worksheet ss:Name="Texts">
  <Table ss:ExpandedColumnCount="3">
   <Column ss:Width="120"/>
   <Row><Cell><Data ss:Type="String">key</Data></Cell><Cell><Data ss:Type="String">english</Data></Cell><Cell><Data ss:Type="String">deutsch</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">play</Data></Cell><Cell><Data ss:Type="String">Play</Data></Cell><Cell><Data ss:Type="String">Spielen</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">rich</Data></Cell><Cell><ss:Data ss:Type="String" xmlns="http://www.w3.org/TR/REC-html40"><B>Bold</B> plain<I>italic</I></ss:Data></Cell></Row>
   <Row><Cell/><Cell><Data ss:Type="String">no key</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">short</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">indexed</Data></Cell><Cell ss:Index="3"><Data ss:Type="String">third</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">play</Data></Cell><Cell><Data ss:Type="String">Again</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">money</Data></Cell><Cell><Data ss:Type="String">Münzen: %d</Data></Cell></Row>
  </Table>
 </Worksheet>
 <Worksheet ss:Name="Ignored">
  <Table><Row><Cell><Data>other</Data></Cell><Cell><Data>sheet</Data></Cell></Row></Table>
 </Worksheet>
</Workbook>)";

class StringTableTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(document.load_string(SHEET)); }
  pugi::xml_document document;
  XC_STRING_TABLE table;
};

TEST_F(StringTableTest, TextsByKey) {
  EXPECT_EQ(table.load(&document, 0, 0), 8);
  struct CASE {
    const char *key;
    const char *text;
  };
  const CASE cases[] = {
      {"key", "english"}, // a title row is a row like any other
      {"play", "Play"},   // the upper of two rows wins
      {"rich", " plain"}, // the first text directly inside the Data
      {"", "no key"},
      {"short", "Value not loaded"},
      {"indexed", "third"}, // cell indices are not consulted
      {"money", "Münzen: %d"},
      {"Value not loaded", "etwas"},
      {"missing", "etwas"},
      {"Play", "etwas"},  // keys are compared byte by byte
      {"other", "etwas"}, // only the first worksheet
  };
  for (const CASE &c : cases)
    EXPECT_STREQ(table.get(c.key), c.text) << c.key;
  EXPECT_EQ(table.get_wide("money"), L"Münzen: %d");
  EXPECT_EQ(table.get_wide("missing"), L"etwas");
}

TEST_F(StringTableTest, ChosenColumnsAndRows) {
  EXPECT_EQ(table.load(&document, 1, 3), 8);
  EXPECT_STREQ(table.get("play"), "Spielen");
  EXPECT_STREQ(table.get("short"), "Value not loaded");
  // A row with fewer cells than the key column has that text as its key.
  table.clear();
  EXPECT_EQ(table.load(&document, 3, 1), 8);
  EXPECT_STREQ(table.get("Value not loaded"), "rich");
  EXPECT_STREQ(table.get_by_row(2), "play");
  EXPECT_STREQ(table.get_by_row(9), "etwas");
}

TEST_F(StringTableTest, LoadingAgainAppends) {
  table.load(&document);
  const char *play = table.get("play");
  pugi::xml_document other;
  ASSERT_TRUE(other.load_string(
      "<Workbook><Worksheet><Table><Row><Cell><Data>play</Data></Cell>"
      "<Cell><Data>Later</Data></Cell></Row><Row><Cell><Data>new</Data>"
      "</Cell><Cell><Data>New</Data></Cell></Row></Table></Worksheet>"
      "</Workbook>"));
  EXPECT_EQ(table.load(&other), 10);
  EXPECT_EQ(table.get_row_count(), 10);
  EXPECT_STREQ(table.get("play"), "Play");
  EXPECT_EQ(table.get("play"), play); // texts do not move
  EXPECT_STREQ(table.get("new"), "New");
  // The last row of a number: the second load numbers from 1 again.
  EXPECT_STREQ(table.get_by_row(2), "New");
}

TEST_F(StringTableTest, SheetsWithoutRowsLoadNothing) {
  const char *const broken[] = {
      "<Book><Worksheet><Table><Row><Cell><Data>a</Data></Cell></Row>"
      "</Table></Worksheet></Book>",
      "<Workbook><Table><Row><Cell><Data>a</Data></Cell></Row></Table>"
      "</Workbook>",
      "<Workbook><Worksheet><Row><Cell><Data>a</Data></Cell></Row>"
      "</Worksheet></Workbook>",
      "<Workbook><Worksheet><Table/></Worksheet></Workbook>",
  };
  for (const char *text : broken) {
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_string(text));
    EXPECT_EQ(table.load(&sheet), 0) << text;
  }
  EXPECT_EQ(table.load(nullptr), 0);
  EXPECT_STREQ(table.get("a"), "etwas");
}

} // namespace
} // namespace VEX
