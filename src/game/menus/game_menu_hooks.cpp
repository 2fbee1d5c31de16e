/*
 * Implements the shell's menu hooks by forwarding each one to the menus' own functions. Hooks that
 * need a particular class dynamic_cast the given window or player and do nothing for any other
 * class. install_game_menus first registers the main panel family's window types with the window
 * factory, then publishes one static hooks object.
 */
#include "game/menus/game_menu_hooks.hpp"

#include "game/menus/create_game_window.hpp"
#include "game/menus/menu_panel_hooks.hpp"
#include "game/menus/menu_panel_types.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/profile/g_player_pluvo.hpp"

namespace game {

std::unique_ptr<VEX_GF::G_WINDOW>
GAME_MENU_HOOKS::create_window(const pugi::xml_document &document) {
  return create_game_window(document);
}

void GAME_MENU_HOOKS::ask_new_player_if_none(VEX_GF::G_WINDOW &window) {
  // A pointer dynamic_cast yields null for another class, so any window other than the title is
  // ignored.
  if (auto *title = dynamic_cast<MN_WINDOW_TITLE *>(&window))
    title->ask_new_player_if_none();
}

void GAME_MENU_HOOKS::add_money(VEX_GF::gPlayer &player, int32_t amount) {
  if (auto *profile = dynamic_cast<gPlayer_Pluvo *>(&player))
    profile->add_money(amount);
}

void GAME_MENU_HOOKS::refresh_worlds(VEX_GF::G_WINDOW &window) {
  refresh_worlds_window(window);
}

void GAME_MENU_HOOKS::refresh_levels(VEX_GF::G_WINDOW &window) {
  refresh_levels_window(window);
}

void GAME_MENU_HOOKS::refresh_main_panel_money(VEX_GF::G_WINDOW &window) {
  game::refresh_main_panel_money(window);
}

void GAME_MENU_HOOKS::refresh_shop(VEX_GF::G_WINDOW &window) {
  refresh_shop_window(window);
}

void GAME_MENU_HOOKS::switch_main_panel_tab(VEX_GF::G_WINDOW &window,
                                            int32_t tab) {
  game::switch_main_panel_tab(window, tab);
}

void install_game_menus() {
  // The main panel's family joins the factory before any window is loaded.
  for (const auto &[type, builder] : menu_panel_types())
    register_window_type(type, builder);
  // Function-local static: it is built on the first call and lives for the process, so the pointer
  // given to set_menu_hooks stays valid; a second call registers the types again and sets the same
  // object again.
  static GAME_MENU_HOOKS hooks;
  set_menu_hooks(&hooks);
}

} // namespace game
