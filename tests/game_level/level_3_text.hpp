// Level files of the fixture level 3's frame, written by the tests that lay
// out a field of their own: 10 x 12, the starting pipe at (2, 11) opening
// up into (2, 10), the water source (type 13) over (0, 10) to (1, 11) left
// of it, and the final pipe at (7, 0) opening left into (6, 0).
#pragma once

#include <cstdint>
#include <string>

namespace game {
namespace test {

// The level with the cell elements given added.
inline std::string level_3_with(const std::string &cells) {
  return R"(<?xml version="1.0"?>
<level fieldWidth="10" fieldHeight="12" scrollingType="0"
    percentOfBonusPipesOnTape="0" timeFor2Stars="80" timeFor3Stars="40"
    stepOfWaterFlowingOut="1.0">
  <availablePipes pipe4="true" pipe5="true"/>
  <cell x="2" y="11" contentType="2" pipeType="1" pipeAngle="90"
      pipePartNumber="0" isStarting="true"/>
  <cell x="0" y="11" contentType="2" pipeType="13" pipeAngle="0" pipePartNumber="0"/>
  <cell x="0" y="10" contentType="2" pipeType="13" pipeAngle="0" pipePartNumber="1"/>
  <cell x="1" y="10" contentType="2" pipeType="13" pipeAngle="0" pipePartNumber="2"/>
  <cell x="1" y="11" contentType="2" pipeType="13" pipeAngle="0" pipePartNumber="3"/>
)" + cells +
         R"(  <cell x="7" y="0" contentType="2" pipeType="1" pipeAngle="0"
      pipePartNumber="0" isFinal="true"/>
</level>)";
}

// The four cell elements of a pump (pipe type 15, 16 or 17) whose top left
// cell is (left, top): part 0 below it, part 1 on it, part 2 right of it and
// part 3 below that.
inline std::string pump_cells(int32_t type, int32_t left, int32_t top) {
  const struct { int32_t dx, dy; } parts[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  std::string cells;
  for (int32_t part = 0; part < 4; ++part)
    cells += "  <cell x=\"" + std::to_string(left + parts[part].dx) +
             "\" y=\"" + std::to_string(top + parts[part].dy) +
             "\" contentType=\"2\" pipeType=\"" + std::to_string(type) +
             "\" pipeAngle=\"0\" pipePartNumber=\"" + std::to_string(part) +
             "\"/>\n";
  return cells;
}

} // namespace test
} // namespace game
