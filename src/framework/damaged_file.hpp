// A player's file that cannot be read is kept, never overwritten unread: it
// is renamed beside itself so that the game can start clean and the player
// (or a developer) still has the old bytes.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace VEX_GF {

// The file was read but is not a well-formed document; a file that could
// not be read at all is not damaged and stays where it is.
bool is_damaged(const pugi::xml_parse_result &result);

// Renames the file to "<path>.damaged", or "<path>.damaged-2", -3, ... when
// earlier copies are there; an earlier copy is never replaced. Answers the
// new path, or empty when the file could not be moved.
std::string move_damaged_file_aside(const std::string &path);

// Moves the file aside and tells the player through the message box what
// happened and what the game does instead (`consequence`). True when the
// file was moved.
bool set_damaged_file_aside(const std::string &path,
                            const std::string &consequence);

} // namespace VEX_GF
