/*
 * Parses a solution file one line at a time into PLACEMENT records and stops at the first
 * malformed line; read_solution reduces that error text to a yes or no.
 */
#include "common/solution_file.hpp"

#include <fstream>
#include <sstream>

namespace tool_common {

std::string load_solution(const std::string &path,
                          std::vector<PLACEMENT> &out) {
  std::ifstream file(path);
  if (!file)
    return "cannot read \"" + path + "\"";
  std::string line;
  // Every line read is counted, including blank and comment-only ones, so the reported number
  // matches the line in the file.
  for (int32_t number = 1; std::getline(file, line); ++number) {
    const size_t comment = line.find('#');
    if (comment != std::string::npos)
      line.erase(comment);
    if (line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    std::istringstream fields(line);
    PLACEMENT p;
    p.line = number;
    const std::string where = "line " + std::to_string(number);
    if (!(fields >> p.type >> p.angle >> p.x >> p.y))
      return where + " is not \"type angle x y\"";
    int32_t ox = 0, oy = 0;
    // A fifth number needs a sixth: "3 90 2 1 10" is refused, while "3 90 2 1 10 40" sets the
    // pointer to (10, 40). Placements read before an error stay in out.
    if (fields >> ox) {
      if (!(fields >> oy))
        return where + ": the pointer needs both ox and oy";
      p.ox = ox;
      p.oy = oy;
    }
    out.push_back(p);
  }
  return std::string();
}

bool read_solution(const std::string &path, std::vector<PLACEMENT> &out) {
  return load_solution(path, out).empty();
}

} // namespace tool_common
