#include "common/solution_file.hpp"

#include <fstream>
#include <sstream>

namespace tool_common {

bool read_solution(const std::string &path, std::vector<PLACEMENT> &out) {
  std::ifstream file(path);
  if (!file)
    return false;
  std::string line;
  while (std::getline(file, line)) {
    const size_t comment = line.find('#');
    if (comment != std::string::npos)
      line.erase(comment);
    if (line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    std::istringstream fields(line);
    PLACEMENT p;
    if (!(fields >> p.type >> p.angle >> p.x >> p.y))
      return false;
    int32_t ox = 0, oy = 0;
    if (fields >> ox) {
      if (!(fields >> oy))
        return false;
      p.ox = ox;
      p.oy = oy;
    }
    out.push_back(p);
  }
  return true;
}

} // namespace tool_common
