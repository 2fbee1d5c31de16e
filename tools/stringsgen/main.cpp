// stringsgen: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "common/tool_help.hpp"
#include "common/whole_file.hpp"
#include "stringsgen/string_sheet.hpp"

// Reads the table whole and parses it, which throws on the first bad line, then writes the
// workbook. The character list is written only when a fourth argument is given. Exit code 2 means
// a usage error, and 1 means any thrown failure.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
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
