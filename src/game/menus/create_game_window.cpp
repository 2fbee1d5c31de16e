/*
 * Builds a game window from a window document by looking up its root's `_type` in a
 * name-to-builder table, passes unknown types to the framework's factory, and localises the labels
 * of every window it builds itself. register_window_type adds to or replaces entries in the same
 * table.
 */
#include "game/menus/create_game_window.hpp"

#include <map>
#include <pugixml.hpp>

#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/menus/mn_window_credits.hpp"
#include "game/menus/mn_window_help.hpp"
#include "game/menus/mn_window_options.hpp"
#include "game/menus/mn_window_pause.hpp"
#include "game/menus/mn_window_players.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/shell/menu_hooks.hpp"
#include "gui/xc_gui_container.hpp"

namespace game {
namespace {

std::map<std::string, WINDOW_BUILDER> &window_types() {
  // A function-local static is built on first use, so register_window_type works even when it is
  // called before any window is created.
  static std::map<std::string, WINDOW_BUILDER> types = {
      {"MN_WINDOW_TITLE", build_window<MN_WINDOW_TITLE>},
      {"MN_WINDOW_OPTIONS", build_window<MN_WINDOW_OPTIONS>},
      {"MN_WINDOW_HELP", build_window<MN_WINDOW_HELP>},
      {"MN_WINDOW_PLAYERS", build_window<MN_WINDOW_PLAYERS>},
      {"MN_WINDOW_CONFIRM_EX", build_window<MN_WINDOW_CONFIRM_EX>},
      {"MN_WINDOW_PAUSE", build_window<MN_WINDOW_PAUSE>},
      {"MN_WINDOW_CREDITS", build_window<MN_WINDOW_CREDITS>},
  };
  return types;
}

} // namespace

std::unique_ptr<VEX_GF::G_WINDOW>
create_game_window(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  // Both attributes must be present; without either, no window is built and nothing falls through
  // to the framework.
  if (!root.attribute("_type") || !root.attribute("_name"))
    return nullptr;
  const auto found = window_types().find(root.attribute("_type").value());
  if (found == window_types().end())
    // The confirm, edit-box and simple windows are the framework's.
    return create_framework_window(document);
  std::unique_ptr<VEX_GF::G_WINDOW> window = found->second(root);
  // A builder that returns null yields null, and no labels are localised.
  if (window)
    localise_window_labels(window->get_gui().get_root());
  return window;
}

void register_window_type(const std::string &type, WINDOW_BUILDER builder) {
  window_types()[type] = std::move(builder);
}

} // namespace game
