// The art and level generators (Python) read the pipes' open sides from the
// game's own table; this runs them and holds every row they keep against the
// table the game was compiled with, so a copy written back into a tool, or a
// tool that reads the table wrongly, fails here instead of drawing or drafting
// a pipe the game plays differently.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "game/field/pipe_kinds.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace {

using SIDES = std::array<int, 4>;
using TYPE_AND_PART = std::pair<int, int>;

// Each tool's rows as pipetable.py prints them: "tool type part u r d l".
std::map<std::string, std::map<TYPE_AND_PART, SIDES>>
read_tool_tables(const std::string &file) {
  std::map<std::string, std::map<TYPE_AND_PART, SIDES>> tables;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string tool;
    int type = 0, part = 0;
    SIDES sides{};
    if (fields >> tool >> type >> part >> sides[0] >> sides[1] >> sides[2] >>
        sides[3])
      tables[tool][{type, part}] = sides;
  }
  return tables;
}

TEST(PipeTables, TheGeneratorsOpenTheSidesTheGameOpens) {
  const char *const PYTHON = "/usr/bin/python3";
  if (access(PYTHON, X_OK) != 0)
    GTEST_SKIP() << "no " << PYTHON;
  tool_tests::scratch_folder temp;
  const std::string output = temp.file("tables.txt");
  ASSERT_EQ(
      tool_tests::run_program(
          PYTHON, {FLUMARA_SOURCE_DIR "/tools/pipetable/pipetable.py"}, output),
      0);
  const auto tables = read_tool_tables(output);
  for (const char *tool : {"artgen", "levelgen"}) {
    SCOPED_TRACE(tool);
    ASSERT_EQ(tables.count(tool), 1u);
    const auto &rows = tables.at(tool);
    for (int type = 1; type <= 12; ++type) {
      for (int part = 0; part < 2; ++part) {
        SIDES expected;
        for (int side = 0; side < 4; ++side)
          expected[side] = PIPE_OPEN_SIDES[type - 1][part][side];
        // A tool may leave out the second part of a one-cell pipe: it
        // opens nothing.
        const auto row = rows.find({type, part});
        const SIDES kept = row == rows.end() ? SIDES{} : row->second;
        EXPECT_EQ(kept, expected) << "type " << type << " part " << part;
      }
    }
  }
}

} // namespace
} // namespace game
