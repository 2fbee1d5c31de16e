// The menus' side of the shell's menu hooks: the window factory of the
// game's window manager, the title's new-player prompt and the developer
// money key, and the refreshes of the main panel's family (main panel,
// worlds, levels, shop).
#pragma once

#include "game/shell/menu_hooks.hpp"

namespace game {

class GAME_MENU_HOOKS : public MENU_HOOKS {
public:
  std::unique_ptr<VEX_GF::G_WINDOW>
  create_window(const pugi::xml_document &document) override;
  void ask_new_player_if_none(VEX_GF::G_WINDOW &window) override;
  void refresh_worlds(VEX_GF::G_WINDOW &window) override;
  void refresh_levels(VEX_GF::G_WINDOW &window) override;
  void refresh_main_panel_money(VEX_GF::G_WINDOW &window) override;
  void refresh_shop(VEX_GF::G_WINDOW &window) override;
  void switch_main_panel_tab(VEX_GF::G_WINDOW &window, int32_t tab) override;
  // Saturating, as every change of money.
  void add_money(VEX_GF::gPlayer &player, int32_t amount) override;
};

// Installs the game's menu hooks and the main panel family's window types
// (once; the object lives for the process).
void install_game_menus();

} // namespace game
