/*
 * Lists the main panel family's window type names with their builders, in one table that is built
 * on the first call and returned by reference afterwards; install_game_menus registers each pair
 * with the window factory.
 */
#include "game/menus/menu_panel_types.hpp"

#include <pugixml.hpp>

#include "game/menus/comics_window.hpp"
#include "game/menus/mn_finish_panel.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/menus/mn_window_worlds.hpp"

namespace game {

const std::vector<std::pair<std::string, WINDOW_BUILDER>> &menu_panel_types() {
  // Static const, initialised once; each entry pairs a window file's type string with build_window
  // for that class, so the string alone chooses the class built.
  static const std::vector<std::pair<std::string, WINDOW_BUILDER>> types = {
      {"MN_MAIN_PANEL", build_window<MN_MAIN_PANEL>},
      {"MN_WINDOW_WORLDS", build_window<MN_WINDOW_WORLDS>},
      {"MN_WINDOW_LEVELS", build_window<MN_WINDOW_LEVELS>},
      {"MN_WINDOW_SHOP", build_window<MN_WINDOW_SHOP>},
      {"MN_WINDOW_TROPHIES", build_window<MN_WINDOW_TROPHIES>},
      {"MN_FINISH_PANEL", build_window<MN_FINISH_PANEL>},
      {"COMICS_WINDOW", build_window<COMICS_WINDOW>},
  };
  return types;
}

} // namespace game
