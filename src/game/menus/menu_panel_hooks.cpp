/*
 * Each function casts the window to one class of the main panel's family and calls its refresh or
 * tab switch. A window of any other class passes through without effect.
 */
#include "game/menus/menu_panel_hooks.hpp"

#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_worlds.hpp"

namespace game {

void refresh_worlds_window(VEX_GF::G_WINDOW &window) {
  if (auto *worlds = dynamic_cast<MN_WINDOW_WORLDS *>(&window))
    worlds->refresh();
}

void refresh_levels_window(VEX_GF::G_WINDOW &window) {
  if (auto *levels = dynamic_cast<MN_WINDOW_LEVELS *>(&window))
    levels->refresh();
}

void refresh_main_panel_money(VEX_GF::G_WINDOW &window) {
  // Only the main panel itself matches, so a tab window's money is not touched here.
  if (auto *panel = dynamic_cast<MN_MAIN_PANEL *>(&window))
    panel->refresh_money();
}

void refresh_shop_window(VEX_GF::G_WINDOW &window) {
  if (auto *shop = dynamic_cast<MN_WINDOW_SHOP *>(&window))
    shop->refresh();
}

void switch_main_panel_tab(VEX_GF::G_WINDOW &window, int32_t tab) {
  // MN_MAIN_PANEL::switch_tab also plays the window sound and shows the tab's window.
  if (auto *panel = dynamic_cast<MN_MAIN_PANEL *>(&window))
    panel->switch_tab(tab);
}

} // namespace game
