// The game's one player list, and making a new player for it.
//
// The list holds the game's profiles through their framework base; the game
// installs the maker of its profile type (set_maker) before the list is
// loaded. The list and its players live until the process ends.
#pragma once

#include <string>

#include "framework/g_players_list.hpp"

namespace game {

using PLAYERS = VEX_GF::gPlayersList<VEX_GF::gPlayer>;

PLAYERS &fGetPlayers();

// A new profile of that name with a fresh game part, added to the list but
// neither made current nor saved; null (the list unchanged) when the name is
// taken or no maker is installed.
VEX_GF::gPlayer *create_player(const std::wstring &name);

} // namespace game
