// What the shell's menu hooks ask of the main panel's family, for the
// game's hooks to forward: refreshing the worlds, the levels, the main
// panel's money and the shop after a developer key, and switching the main
// panel's tab when a level is left. A window of another class is left alone.
#pragma once

#include <cstdint>

namespace VEX_GF {
class G_WINDOW;
}

namespace game {

void refresh_worlds_window(VEX_GF::G_WINDOW &window);
void refresh_levels_window(VEX_GF::G_WINDOW &window);
void refresh_main_panel_money(VEX_GF::G_WINDOW &window);
void refresh_shop_window(VEX_GF::G_WINDOW &window);
void switch_main_panel_tab(VEX_GF::G_WINDOW &window, int32_t tab);

} // namespace game
