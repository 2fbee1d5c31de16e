/*
 * Builds the level's windows from XML documents. Each factory admits a fixed list of _type values,
 * uses the builder registered for that type or else a plain window, and then localises the labels
 * of the result. All builders live in one process-wide table keyed by type, so a registration
 * affects every later build and must come before the windows it should shape.
 */
#include "game/level/level_windows.hpp"

#include <initializer_list>
#include <map>

#include <pugixml.hpp>

#include "game/level/level_tutorial.hpp"
#include "game/shell/menu_hooks.hpp"
#include "gui/xc_gui_container.hpp"

namespace game {

namespace {

std::map<std::string, LEVEL_WINDOW_BUILDER> &builders() {
  // A function-local static, created on first use, so a registration made from another file's
  // static initialiser still finds the table.
  static std::map<std::string, LEVEL_WINDOW_BUILDER> table;
  return table;
}

std::unique_ptr<VEX_GF::G_WINDOW>
build_window(const pugi::xml_document &document, CScene_Level &scene,
             std::initializer_list<const char *> types) {
  const pugi::xml_node root = document.document_element();
  const pugi::xml_attribute type = root.attribute("_type");
  // A root that lacks either _type or _name yields no window.
  if (!type || !root.attribute("_name"))
    return nullptr;
  const std::string name = type.value();
  bool known = false;
  // The type must equal one entry exactly. For example, HUD_PANEL_PRESS passes
  // create_hud_bottom_window but not create_hud_window.
  for (const char *t : types)
    known = known || name == t;
  if (!known)
    return nullptr;
  // The tutorial panel is built only while gTutorialRunning is set.
  if (name == "HUD_PANEL_TUTORIAL" && !gTutorialRunning)
    return nullptr;
  const auto builder = builders().find(name);
  std::unique_ptr<VEX_GF::G_WINDOW> window =
      builder != builders().end() ? builder->second(root, scene)
                                  : std::make_unique<PLAIN_LEVEL_WINDOW>(root);
  // A registered builder may return null, and then localisation is skipped and null is returned.
  if (window)
    localise_level_window_labels(window->get_gui().get_root());
  return window;
}

} // namespace

void set_level_window_builder(const std::string &type,
                              LEVEL_WINDOW_BUILDER builder) {
  // An empty builder erases the type's entry, so that type falls back to the plain window. A
  // second registration replaces the first.
  if (builder)
    builders()[type] = std::move(builder);
  else
    builders().erase(type);
}

std::unique_ptr<VEX_GF::G_WINDOW>
create_hud_window(const pugi::xml_document &document, CScene_Level &scene) {
  return build_window(document, scene,
                      {"HUD_BUTTON_PAUSE", "HUD_BUTTON_COMPLETION",
                       "HUD_BUTTON_DESTRUCTION", "HUD_PANEL_MONEY",
                       "HUD_PANEL_WATER_INDICATOR",
                       "HUD_PANEL_WATER_INSCRIPTION", "HUD_PANEL_TROPHY",
                       "HUD_PANEL_TUTORIAL"});
}

std::unique_ptr<VEX_GF::G_WINDOW>
create_hud_bottom_window(const pugi::xml_document &document,
                         CScene_Level &scene) {
  return build_window(
      document, scene,
      {"HUD_INTERFACE_BOTTOM_PANEL", "HUD_PANEL_PRESS", "HUD_PANEL_TAPE"});
}

std::unique_ptr<VEX_GF::G_WINDOW>
create_close_up_window(const pugi::xml_document &document,
                       CScene_Level &scene) {
  return build_window(document, scene, {"CLOSE_UP_WINDOW"});
}

void localise_level_window_labels(VEX::XC_GUI_OBJECT &widget) {
  localise_window_labels(widget);
}

} // namespace game
