// The least a level file needs for the game to load it for play, as level
// file elements: a special pipe (the water source, 2x2) beside a starting
// pipe, a final pipe and one pipe kind on the tape. With its corner at
// (x, y) it takes columns x to x + 3 of rows y to y + 2.
#pragma once

#include <cstdint>
#include <string>

namespace game {
namespace test {

struct PLAYABLE_LEVEL {
  int32_t x = 0, y = 0;

  std::string tape() const { return "<availablePipes pipe5='true'/>"; }
  // A type 13 block whose part 0 lies at (x, y + 1); `besideStart` adds
  // attributes to its part 3, the cell beside the starting pipe.
  std::string source(const std::string &besideStart = "") const {
    static const int32_t PARTS[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::string cells;
    for (int32_t part = 0; part < 4; ++part)
      cells += cell(PARTS[part][0], PARTS[part][1]) +
               "contentType='2' pipeType='13' pipeAngle='0' pipePartNumber='" +
               std::to_string(part) + "' " + (part == 3 ? besideStart : "") +
               "/>";
    return cells;
  }
  // A straight pipe at (x + 2, y + 1), right of the source.
  std::string start(int32_t angle = 0, const std::string &more = "") const {
    return cell(2, 1) + "contentType='2' pipeType='5' pipeAngle='" +
           std::to_string(angle) + "' isStarting='true' " + more + "/>";
  }
  std::string final_pipe(const std::string &more = "") const {
    return cell(0, 2) + "contentType='2' pipeType='5' isFinal='true' " + more +
           "/>";
  }
  std::string all() const { return tape() + source() + start() + final_pipe(); }

  // "<cell x='..' y='..' " at (x + dx, y + dy).
  std::string cell(int32_t dx, int32_t dy) const {
    return "<cell x='" + std::to_string(x + dx) + "' y='" +
           std::to_string(y + dy) + "' ";
  }
};

} // namespace test
} // namespace game
