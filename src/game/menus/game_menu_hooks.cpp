#include "game/menus/game_menu_hooks.hpp"

#include "game/menus/create_game_window.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/profile/g_player_pluvo.hpp"

namespace game {

std::unique_ptr<VEX_GF::G_WINDOW>
GAME_MENU_HOOKS::create_window(const pugi::xml_document &document) {
  return create_game_window(document);
}

void GAME_MENU_HOOKS::ask_new_player_if_none(VEX_GF::G_WINDOW &window) {
  if (auto *title = dynamic_cast<MN_WINDOW_TITLE *>(&window))
    title->ask_new_player_if_none();
}

void GAME_MENU_HOOKS::add_money(VEX_GF::gPlayer &player, int32_t amount) {
  if (auto *profile = dynamic_cast<gPlayer_Pluvo *>(&player))
    profile->add_money(amount);
}

void install_game_menus() {
  static GAME_MENU_HOOKS hooks;
  set_menu_hooks(&hooks);
}

} // namespace game
