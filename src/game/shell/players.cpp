/*
 * Holds the game's one player list, created on first use, and adds new profiles to it.
 */
#include "game/shell/players.hpp"

namespace game {

PLAYERS &fGetPlayers() {
  static PLAYERS players;
  return players;
}

gPlayer_Pluvo *create_player(const std::wstring &name) {
  std::unique_ptr<gPlayer_Pluvo> player = fGetPlayers().make(name);
  if (!player || !fGetPlayers().add(player.get()))
    return nullptr;
  // Ownership is released only after add succeeded; on any failure the unique_ptr frees the
  // profile.
  return player.release();
}

} // namespace game
