// Reads a tool's input file; writes a tool's output file whole or not at all.
//
// The bytes go to a temporary file beside the target, which is then renamed
// over it, so an interrupted data build never leaves a cut-off file that a
// later build would take for finished. Throws std::runtime_error on failure
// and removes the temporary file.
#pragma once

#include <string>
#include <string_view>

namespace tool_common {

void write_whole_file(const std::string &path, std::string_view bytes);

// Appends the file's bytes to `out`; false when it cannot be opened or read.
bool read_whole_file(const std::string &path, std::string &out);

} // namespace tool_common
