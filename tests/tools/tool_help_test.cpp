// Every tool answers --help with its help.txt on standard output and status
// 0, before it looks for a display, data or its other arguments.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/scratch_folder.hpp"

namespace {

struct TOOL {
  const char *name;
  const char *program;
  const char *help_file;
};

const TOOL TOOLS[] = {
#include "tool_help_cases.inc"
};

std::string text_of(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ToolHelp, EveryToolPrintsItsHelpText) {
  tool_tests::scratch_folder temp;
  ASSERT_GT(std::size(TOOLS), 0u);
  for (const TOOL &tool : TOOLS) {
    SCOPED_TRACE(tool.name);
    const std::string help = text_of(tool.help_file);
    ASSERT_NE(help.find("usage: "), std::string::npos) << tool.help_file;
    ASSERT_NE(help.find("--help"), std::string::npos) << tool.help_file;
    const std::string output = temp.file(std::string(tool.name) + ".txt");
    EXPECT_EQ(tool_tests::run_program(tool.program, {"--help"}, output), 0);
    EXPECT_EQ(text_of(output), help);
  }
}

} // namespace
