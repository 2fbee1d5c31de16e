#include "game/shell/players.hpp"

#include "game/shell/menu_hooks.hpp"

namespace game {

PLAYERS &fGetPlayers() {
  // The menus' profile maker is asked at each make, so a game profile
  // installed later is the one loaded.
  static PLAYERS players([](const std::wstring &name) {
    return std::unique_ptr<VEX_GF::gPlayer>(menu_hooks().create_profile(name));
  });
  return players;
}

gPlayer_Pluvo *create_player(const std::wstring &name) {
  std::unique_ptr<gPlayer_Pluvo> player = fGetPlayers().make(name);
  if (!player || !fGetPlayers().add(player.get()))
    return nullptr;
  return player.release();
}

} // namespace game
