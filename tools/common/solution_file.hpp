// The placements of a level's solution file, one a line "type angle x y
// [ox oy]" (the format levelcheck defines); '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tool_common {

struct PLACEMENT {
  int32_t type = 0, angle = 0, x = 0, y = 0;
  // The pointer inside the cell; the centre when the line leaves it out.
  int32_t ox = 25, oy = 25;
  // The file's line it was read from, counted from 1; 0 for one made by
  // hand.
  int32_t line = 0;
};

// The empty text, else why the file cannot be read: "cannot read \"...\"",
// or "line 3 is not \"type angle x y\"", "line 3: the pointer needs both ox
// and oy".
std::string load_solution(const std::string &path, std::vector<PLACEMENT> &out);

// False when the file cannot be read or a line is not four or six numbers.
bool read_solution(const std::string &path, std::vector<PLACEMENT> &out);

} // namespace tool_common
