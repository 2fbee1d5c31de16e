// Every tool answers --help with its help.txt on standard output and status
// 0, before it looks for a display, data or its other arguments.
#include <gtest/gtest.h>

#include <unistd.h>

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

// The art scripts are Python: their --help runs where Python 3 is.
TEST(ToolHelp, TheArtScriptsAnswerHelp) {
  const char *const PYTHON = "/usr/bin/python3";
  if (access(PYTHON, X_OK) != 0)
    GTEST_SKIP() << "no " << PYTHON;
  tool_tests::scratch_folder temp;
  for (const char *script : {"artgen.py", "preview.py"}) {
    SCOPED_TRACE(script);
    const std::string output = temp.file(std::string(script) + ".txt");
    EXPECT_EQ(tool_tests::run_program(
                  PYTHON,
                  {std::string(FLUMARA_SOURCE_DIR "/tools/artgen/") + script,
                   "--help"},
                  output),
              0);
    EXPECT_NE(text_of(output).find(script), std::string::npos)
        << text_of(output);
  }
}

} // namespace
