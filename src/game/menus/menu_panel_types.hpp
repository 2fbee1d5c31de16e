// The window classes of the main panel's family, by the `_type` their window
// files name: "MN_MAIN_PANEL", "MN_WINDOW_WORLDS", "MN_WINDOW_LEVELS",
// "MN_WINDOW_SHOP", "MN_WINDOW_TROPHIES", "MN_FINISH_PANEL" and
// "COMICS_WINDOW". MN_WINDOW_LEVEL_SCORE has no type: the game never builds
// it. The game's window factory registers these builders.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace VEX_GF {
class G_WINDOW;
}

namespace game {

using PANEL_WINDOW_BUILDER =
    std::function<std::unique_ptr<VEX_GF::G_WINDOW>(const pugi::xml_node &)>;

const std::vector<std::pair<std::string, PANEL_WINDOW_BUILDER>> &
menu_panel_types();

// The window of one of the seven types with its labels localised; null for
// any other type or without `_type` or `_name`.
std::unique_ptr<VEX_GF::G_WINDOW>
create_menu_panel_window(const pugi::xml_document &document);

} // namespace game
