/*
 * Turns a table of keys and texts separated by tabs into an Excel 2003 XML workbook and a
 * character list. parse_string_table checks each line and yields rows in file order. workbook_xml
 * writes one two-cell row per entry, and characters_used collects the distinct code points of all
 * texts. Both output functions only read the rows, so one parse serves both.
 */
#include "stringsgen/string_sheet.hpp"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace stringsgen {
namespace {

std::runtime_error fault(const std::string &source, int line,
                         const std::string &why) {
  return std::runtime_error(source + ":" + std::to_string(line) + ": " + why);
}

void append_cell(pugi::xml_node row, const std::string &text) {
  pugi::xml_node data = row.append_child("Cell").append_child("Data");
  data.append_attribute("ss:Type") = "String";
  data.text() = text.c_str();
}

} // namespace

std::vector<string_row> parse_string_table(const std::string &table,
                                           const std::string &source) {
  std::vector<string_row> rows;
  std::set<std::string> keys;
  std::istringstream in(table);
  std::string line;
  // number counts every physical line, comments and blanks included, so error messages name the
  // line as an editor shows it.
  for (int number = 1; std::getline(in, line); ++number) {
    // Drops a CRLF line's carriage return, so such a file parses like an LF one and no text ends
    // in '\r'.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty() || line[0] == '#')
      continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
      throw fault(source, number, "no tab between key and text");
    // The text may hold no tab, so "k<TAB>a<TAB>b" is refused rather than read as key k with text
    // "a<TAB>b".
    if (line.find('\t', tab + 1) != std::string::npos)
      throw fault(source, number, "more than one tab");
    string_row row{line.substr(0, tab), line.substr(tab + 1)};
    // A table line cannot hold a line feed: '|' stands for one.
    std::replace(row.text.begin(), row.text.end(), '|', '\n');
    if (row.key.empty())
      throw fault(source, number, "empty key");
    // set::insert reports false in second for a key already seen, so duplicates are caught in one
    // lookup.
    if (!keys.insert(row.key).second)
      throw fault(source, number, "the key " + row.key + " is given twice");
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string workbook_xml(const std::vector<string_row> &rows) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node application = document.append_child(pugi::node_pi);
  application.set_name("mso-application");
  application.set_value("progid=\"Excel.Sheet\"");
  pugi::xml_node workbook = document.append_child("Workbook");
  workbook.append_attribute("xmlns") =
      "urn:schemas-microsoft-com:office:spreadsheet";
  workbook.append_attribute("xmlns:ss") =
      "urn:schemas-microsoft-com:office:spreadsheet";
  pugi::xml_node worksheet = workbook.append_child("Worksheet");
  worksheet.append_attribute("ss:Name") = "strings";
  pugi::xml_node sheet = worksheet.append_child("Table");
  for (const string_row &row : rows) {
    pugi::xml_node sheet_row = sheet.append_child("Row");
    append_cell(sheet_row, row.key);
    append_cell(sheet_row, row.text);
  }
  std::ostringstream out;
  document.save(out, " ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::string characters_used(const std::vector<string_row> &rows) {
  std::set<wchar_t> codes;
  for (const string_row &row : rows)
    for (wchar_t code : pugi::as_wide(row.text))
      if (code >= 0x20)
        codes.insert(code);
  return pugi::as_utf8(std::wstring(codes.begin(), codes.end()));
}

} // namespace stringsgen
