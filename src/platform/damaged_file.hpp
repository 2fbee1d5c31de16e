// Keeps a damaged save file aside for the player to look at, without ever
// overwriting a copy kept before.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// Damaged copies of one file kept at most; an older one beyond goes.
constexpr int32_t KEPT_DAMAGED_COPIES = 4;

// Moves the file to "<path>.broken". The copies kept before move one place
// on first: ".broken" to ".broken.2", ".broken.2" to ".broken.3" and so on
// up to ".broken.<KEPT_DAMAGED_COPIES>", so the newest is always ".broken".
// Answers the new name, or empty when the file could not be moved (it is
// then where it was).
std::string keep_damaged_file(const std::string &path);

// The name of the n-th newest copy kept (1 is the newest).
std::string damaged_copy_name(const std::string &path, int32_t n);

} // namespace VEX
