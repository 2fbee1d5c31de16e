// Where a tool finds the game's data: the folder given on the command line
// may be the one that holds Resources/ or Resources/ itself. A Resources
// folder with nothing in it is no data: an empty Resources/ nested in the
// real one is passed over, and a tool given only empty ones says so instead
// of running on nothing.
#pragma once

#include <string>

namespace tool_common {

struct DATA_FOLDER {
  // The absolute folder holding Resources/; empty when there is none.
  std::string start;
  // The Resources folder that will be read, for the tool to name.
  std::string resources;
  // Why there is none, naming the folder looked at.
  std::string error;
};

DATA_FOLDER find_data_folder(const std::string &data);

} // namespace tool_common
