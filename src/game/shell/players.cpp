#include "game/shell/players.hpp"

namespace game {

PLAYERS &fGetPlayers() {
  static PLAYERS players;
  return players;
}

VEX_GF::gPlayer *create_player(const std::wstring &name) {
  std::unique_ptr<VEX_GF::gPlayer> player = fGetPlayers().make(name);
  if (!player || !fGetPlayers().add(player.get()))
    return nullptr;
  return player.release();
}

} // namespace game
