// The game's one player list of gPlayer_Pluvo profiles, and making a new
// player for it.
//
// A new profile comes with fresh progress (levels 1 to 45, only level 1
// open). The list and its players live until the process ends.
#pragma once

#include <string>

#include "framework/g_players_list.hpp"
#include "game/profile/g_player_pluvo.hpp"

namespace game {

using PLAYERS = VEX_GF::gPlayersList<gPlayer_Pluvo>;

PLAYERS &fGetPlayers();

// A new profile of that name with fresh progress, added to the list but
// neither made current nor saved; null (the list unchanged) when the name is
// taken.
gPlayer_Pluvo *create_player(const std::wstring &name);

} // namespace game
