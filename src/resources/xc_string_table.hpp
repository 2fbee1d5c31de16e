// The localised texts the player reads, by key, from "strings.xml": a
// spreadsheet saved in the Excel 2003 XML format so translators can edit it
// as a table.
//
// What is read: the root "Workbook", its first "Worksheet", that sheet's
// first "Table", and from the table's first "Row" on every node that follows
// as one row. The children of a row are counted from 1 as its cells; a
// cell's text is the first piece of text directly inside its first child
// (the cell's "Data"). Cell-index attributes are not consulted, so a skipped
// empty column shifts the count. By default the first cell is the key and
// the second the text.
//
// A key missing from the table reads as "etwas". Loading appends: after a
// second load the earlier rows still come first. Texts handed out stay valid
// while the table lives and is not cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/xs_string_row.hpp"

namespace pugi {
class xml_document;
}

namespace VEX {

class XC_STRING_TABLE {
public:
  static constexpr const char *MISSING = "etwas";

  // Appends one row per sheet row; a column of 0 takes the default (1 for
  // the key, 2 for the text). The number of rows in the table.
  int32_t load(const pugi::xml_document *document, int32_t key_column = 0,
               int32_t text_column = 0);
  // The text of the first row with exactly this key.
  const char *get(const std::string &key) const;
  std::wstring get_wide(const std::string &key) const;
  // The text of the last row with this number.
  const char *get_by_row(int32_t row) const;
  void clear();

  int32_t get_row_count() const { return row_count; }
  size_t size() const { return rows.size(); }

private:
  // Rows are held by pointer so their texts do not move when rows are added.
  std::vector<std::unique_ptr<XS_STRING_ROW>> rows;
  int32_t row_count = 0;
  int32_t key_column = 0;
  int32_t text_column = 0;
};

} // namespace VEX
