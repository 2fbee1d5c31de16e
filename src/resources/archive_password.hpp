// The password of the game's protected data archives ("xml/Levels" and
// "xml/Config"), fixed when the game is built (the game's own, or one read
// from the owner-only file FLUMARA_ARCHIVE_PASSWORD_FILE names) and shared
// with the data build.
//
// Hand it only to the resource manager's mounts. Never write it to a log,
// an error text or a message.
#pragma once

namespace VEX {

const char *archive_password();

} // namespace VEX
