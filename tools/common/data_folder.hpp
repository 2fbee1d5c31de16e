// Where a tool finds the game's data: the folder given on the command line
// may be the one that holds Resources/ or Resources/ itself.
#pragma once

#include <string>

namespace tool_common {

// The absolute folder holding Resources/, or empty when there is none.
std::string data_start_folder(const std::string &data);

} // namespace tool_common
