// The start's end of a level, as levelrun's check of the ends lists it: the
// water source is the special pipe the water itself enters from (the
// field's find_water_entry), also where it lies beside the other part of a
// two-cell starting pipe only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_ends.hpp"
#include "game/field/field_host.hpp"
#include "game/field/level_field.hpp"
#include "game_field/field_builder.hpp"

namespace levelrun {
namespace {

std::vector<std::string> listed(const std::vector<END_CELL> &cells) {
  std::vector<std::string> lines;
  for (const END_CELL &item : cells)
    lines.push_back(item.what + " (" + std::to_string(item.cell.x) + ", " +
                    std::to_string(item.cell.y) + ")");
  return lines;
}

TEST(FieldEndsSource, IsTheSpecialPipeTheWaterEntersFrom) {
  game::LEVEL_DATA data = game::test::make_level(6, 4);
  // A two-cell starting pipe: part 0 at (3, 1), part 1 left of it at
  // (2, 1), beside the source's cell (1, 1).
  game::test::put_two_cell_pipe(data, 3, 1, 11, 180);
  data.cell(3, 1).isStarting = true;
  game::test::put_block(data, 0, 2, game::CELL_PIPE, 13);
  game::test::put_pipe(data, 5, 3, 1).isFinal = true;
  game::FIELD_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  const std::vector<std::string> start =
      listed(end_cells(field, FIELD_END::START));
  ASSERT_GE(start.size(), 5u) << "the pipe, and the four cells of its source";
  EXPECT_EQ(start[0], "start pipe (3, 1)");
  const std::vector<std::string> source(start.end() - 4, start.end());
  EXPECT_EQ(source, (std::vector<std::string>{
                        "water source (0, 2)", "water source (0, 1)",
                        "water source (1, 1)", "water source (1, 2)"}));
}

} // namespace
} // namespace levelrun
