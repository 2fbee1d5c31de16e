#include "game/menus/menu_panel_types.hpp"

#include <pugixml.hpp>

#include "game/menus/comics_window.hpp"
#include "game/menus/mn_finish_panel.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/menus/mn_window_worlds.hpp"
#include "game/shell/menu_hooks.hpp"

namespace game {
namespace {

template <typename WINDOW>
std::unique_ptr<VEX_GF::G_WINDOW> make_window(const pugi::xml_node &root) {
  return std::make_unique<WINDOW>(root);
}

} // namespace

const std::vector<std::pair<std::string, PANEL_WINDOW_BUILDER>> &
menu_panel_types() {
  static const std::vector<std::pair<std::string, PANEL_WINDOW_BUILDER>> types =
      {
          {"MN_MAIN_PANEL", make_window<MN_MAIN_PANEL>},
          {"MN_WINDOW_WORLDS", make_window<MN_WINDOW_WORLDS>},
          {"MN_WINDOW_LEVELS", make_window<MN_WINDOW_LEVELS>},
          {"MN_WINDOW_SHOP", make_window<MN_WINDOW_SHOP>},
          {"MN_WINDOW_TROPHIES", make_window<MN_WINDOW_TROPHIES>},
          {"MN_FINISH_PANEL", make_window<MN_FINISH_PANEL>},
          {"COMICS_WINDOW", make_window<COMICS_WINDOW>},
      };
  return types;
}

std::unique_ptr<VEX_GF::G_WINDOW>
create_menu_panel_window(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  if (!root.attribute("_type") || !root.attribute("_name"))
    return nullptr;
  const std::string type = root.attribute("_type").value();
  for (const auto &[name, build] : menu_panel_types()) {
    if (name != type)
      continue;
    std::unique_ptr<VEX_GF::G_WINDOW> window = build(root);
    localise_window_labels(window->get_gui().get_root());
    return window;
  }
  return nullptr;
}

} // namespace game
