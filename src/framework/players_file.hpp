// Reading and writing players.xml, the part of the player list that does
// not depend on the game's profile type.
//
// The file is UTF-8 with a byte-order mark and pugixml's default declaration,
// indented with one tab per level. It is written whole or not at all; a file
// that does not parse is moved aside and the player told, so the game starts
// without players instead of with whatever part of it pugixml recovered.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace VEX_GF {

constexpr const char *PLAYERS_FILE_NAME = "players.xml";

enum class PLAYERS_FILE_READ { MISSING, UNREADABLE, DAMAGED, READ };

// READ with the document filled; DAMAGED when the file was there but did
// not parse or has no element (it is then moved aside and the player told);
// UNREADABLE when it could not be read at all (the player is told, the file
// stays).
PLAYERS_FILE_READ read_players_file(const std::string &path,
                                    pugi::xml_document &document);

// The bytes as they go to the disk.
std::string players_file_bytes(const pugi::xml_document &document);

// Creates the folder when missing, then writes the file whole. A failure is
// told to the player and answers false; the old file is then untouched.
bool write_players_file(const std::string &folder,
                        const pugi::xml_document &document);

} // namespace VEX_GF
