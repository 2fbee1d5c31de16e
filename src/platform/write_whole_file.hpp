// Writes a file whole or not at all, safely beside other writers of it.
//
// The bytes go to a temporary file of a name no other writer uses, in the
// target's folder; it is flushed to the disk and then renamed over the
// target, so a reader sees one whole version, never a part. Where the file
// system allows, the temporary has no name until its bytes are on the disk,
// so a writer killed while writing leaves nothing behind. A writer holds a
// lock on its temporary for as long as it exists; a temporary nobody locks
// was left by a writer that died, and remove_stale_temporaries clears it at
// the next start. Used for everything written for the player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VEX {

// Ending of every temporary name ("settings.xml.<16 hex digits>.tmp~").
constexpr const char *TEMPORARY_SUFFIX = ".tmp~";

// False when any step fails; the target is then unchanged and no temporary
// file is left behind.
bool write_whole_file(const std::string &path, const uint8_t *data,
                      size_t size);

// Deletes the temporaries in the folder that no live writer holds (their
// writers died before the rename); answers how many. Temporaries being
// written at this moment are left alone.
int32_t remove_stale_temporaries(const std::string &folder);

} // namespace VEX
