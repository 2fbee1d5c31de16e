// stringsgen: the game's string table from its plain source.
//
//   stringsgen TABLE.tsv STRINGS.xml [CHARACTERS.txt]
//
// Writes the Excel 2003 XML workbook the engine's string table reads and,
// when asked, the characters of every text (for the font bake). Each output
// is written whole or not at all. Exit status: 0 done, 1 a fault (the
// message names the line), 2 bad usage.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "common/whole_file.hpp"
#include "stringsgen/string_sheet.hpp"

int main(int argc, char **argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: stringsgen TABLE.tsv STRINGS.xml [CHARACTERS.txt]\n",
               stderr);
    return 2;
  }
  try {
    std::string table;
    if (!tool_common::read_whole_file(argv[1], table))
      throw std::runtime_error(std::string(argv[1]) + ": cannot be read");
    const auto rows = stringsgen::parse_string_table(table, argv[1]);
    tool_common::write_whole_file(argv[2], stringsgen::workbook_xml(rows));
    if (argc == 4)
      tool_common::write_whole_file(argv[3], stringsgen::characters_used(rows));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "stringsgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
