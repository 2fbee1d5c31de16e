// Writes a file whole or not at all.
//
// The bytes go to a temporary file beside the target, which is flushed to the
// disk and then renamed over the target, so a reader sees either the old file
// or the new one, never a part. Used for everything written for the player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VEX {

// False when any step fails; the target is then unchanged and no temporary
// file is left behind.
bool write_whole_file(const std::string &path, const uint8_t *data,
                      size_t size);

} // namespace VEX
