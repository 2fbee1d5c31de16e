// A tool's --help: when its first argument is "--help", prints the tool's
// help.txt (built into the program by flumara_tool_help) on standard output
// and answers true; the tool then ends with status 0.
#pragma once

namespace tool_common {

bool asked_for_help(int argc, char **argv);

} // namespace tool_common
