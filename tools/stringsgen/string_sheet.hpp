// The game's string table source: a plain key<TAB>text table, one row a
// line, turned into the spreadsheet (Excel 2003 XML) that the engine's
// string table reads, and into the list of characters the fonts must hold.
//
// Table rules: UTF-8; blank lines and lines starting with '#' are skipped;
// every other line is a key, one tab and the text (which may be empty and
// holds no tab). Keys are unique and not empty.
#pragma once

#include <string>
#include <vector>

namespace stringsgen {

struct string_row {
  std::string key;
  std::string text;
};

// Throws std::runtime_error naming `source` and the line of a fault.
std::vector<string_row> parse_string_table(const std::string &table,
                                           const std::string &source);

// The workbook: one worksheet whose table has one row per string, the key in
// the first cell and the text in the second.
std::string workbook_xml(const std::vector<string_row> &rows);

// Every character of the texts from the blank (U+0020) up, once, in code
// point order, as UTF-8.
std::string characters_used(const std::vector<string_row> &rows);

} // namespace stringsgen
