/*
 * Fills a table of keys and texts from the rows of a spreadsheet XML document and answers lookups
 * by key or by row number, falling back to MISSING when nothing matches. load appends rows, get
 * scans from the front and get_by_row scans from the back, and clear empties both the rows and the
 * count.
 */
#include "resources/xc_string_table.hpp"

#include <pugixml.hpp>

namespace VEX {

int32_t XC_STRING_TABLE::load(const pugi::xml_document *document,
                              int32_t key_column, int32_t text_column) {
  // Zero picks the default column; any other value is kept as given, even one that no cell
  // reaches.
  this->key_column = key_column ? key_column : 1;
  this->text_column = text_column ? text_column : 2;
  if (document) {
    int32_t number = 1;
    for (pugi::xml_node row = document->child("Workbook")
                                  .child("Worksheet")
                                  .child("Table")
                                  .child("Row");
         row; row = row.next_sibling(), ++number) {
      auto read = std::make_unique<XS_STRING_ROW>();
      read->row = number;
      int32_t position = 1;
      for (pugi::xml_node cell = row.first_child(); cell;
           cell = cell.next_sibling(), ++position) {
        if (position == this->key_column)
          read->key = cell.first_child().child_value();
        if (position == this->text_column)
          read->text = cell.first_child().child_value();
      }
      rows.push_back(std::move(read));
    }
  }
  // Counts every row held, including those from earlier loads.
  row_count = static_cast<int32_t>(rows.size());
  return row_count;
}

const char *XC_STRING_TABLE::get(const std::string &key) const {
  for (const auto &row : rows)
    if (row->key == key)
      return row->text.c_str();
  return MISSING;
}

std::wstring XC_STRING_TABLE::get_wide(const std::string &key) const {
  return pugi::as_wide(get(key));
}

const char *XC_STRING_TABLE::get_by_row(int32_t row) const {
  for (auto found = rows.rbegin(); found != rows.rend(); ++found)
    if ((*found)->row == row)
      return (*found)->text.c_str();
  return MISSING;
}

void XC_STRING_TABLE::clear() {
  rows.clear();
  row_count = 0;
}

} // namespace VEX
