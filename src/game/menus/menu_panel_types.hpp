// The window classes of the main panel's family, by the `_type` their window
// files name: "MN_MAIN_PANEL", "MN_WINDOW_WORLDS", "MN_WINDOW_LEVELS",
// "MN_WINDOW_SHOP", "MN_WINDOW_TROPHIES", "MN_FINISH_PANEL" and
// "COMICS_WINDOW". MN_WINDOW_LEVEL_SCORE has no type: the game never builds
// it. The game's window factory registers these builders.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/menus/create_game_window.hpp"

namespace game {

const std::vector<std::pair<std::string, WINDOW_BUILDER>> &menu_panel_types();

} // namespace game
