/*
 * Connects the level scene to its HUD windows. SCENE_HUD_HOST forwards HUD requests to the scene
 * or its services and is created lazily by hud_host. A fixed table maps each window `_type` to a
 * builder that constructs the class with or without that host. Installing and removing walk the
 * same table, so both touch the same types.
 */
#include "game/level/scene_hud_host.hpp"

#include <vector>

#include <pugixml.hpp>

#include "game/level/hud/close_up_window.hpp"
#include "game/level/hud/hud_button_completion.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_button_pause.hpp"
#include "game/level/hud/hud_interface_bottom_panel.hpp"
#include "game/level/hud/hud_panel_money.hpp"
#include "game/level/hud/hud_panel_press.hpp"
#include "game/level/hud/hud_panel_tape.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"
#include "game/level/hud/hud_panel_tutorial.hpp"
#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/level/level_windows.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

std::wstring SCENE_HUD_HOST::text(const std::string &key) const {
  const VEX::XC_STRING_TABLE *table = services().strings();
  // Without a string table, the base class's text is used.
  return table ? table->get_wide(key) : LEVEL_HUD_HOST::text(key);
}

int32_t SCENE_HUD_HOST::screen_width() const {
  return services().screen_width();
}

LEVEL_HUD_HOST &CScene_Level::hud_host() {
  // Created on first use and kept for the scene's lifetime, so every window built with the host
  // shares one instance.
  if (!hudHost_)
    hudHost_ = std::make_unique<SCENE_HUD_HOST>(*this);
  return *hudHost_;
}

namespace {

template <typename WINDOW>
std::unique_ptr<VEX_GF::G_WINDOW> build_plain(const pugi::xml_node &root,
                                              CScene_Level &) {
  // For classes whose constructor takes only the window's XML root.
  return std::make_unique<WINDOW>(root);
}

template <typename WINDOW>
std::unique_ptr<VEX_GF::G_WINDOW> build_with_host(const pugi::xml_node &root,
                                                  CScene_Level &scene) {
  // For classes that call back into the scene; calling this may create the shared host.
  return std::make_unique<WINDOW>(root, scene.hud_host());
}

struct BUILT_CLASS {
  const char *type;
  LEVEL_WINDOW_BUILDER builder;
};

const std::vector<BUILT_CLASS> &built_classes() {
  // A function-local static, so the table is built once on first use. It holds twelve types: five
  // built from the root alone and seven given the host.
  static const std::vector<BUILT_CLASS> classes = {
      {"HUD_PANEL_MONEY", build_plain<HUD_PANEL_MONEY>},
      {"HUD_PANEL_TAPE", build_plain<HUD_PANEL_TAPE>},
      {"HUD_INTERFACE_BOTTOM_PANEL", build_plain<HUD_INTERFACE_BOTTOM_PANEL>},
      {"HUD_PANEL_PRESS", build_plain<HUD_PANEL_PRESS>},
      {"HUD_PANEL_WATER_INDICATOR", build_plain<HUD_PANEL_WATER_INDICATOR>},
      {"HUD_BUTTON_PAUSE", build_with_host<HUD_BUTTON_PAUSE>},
      {"HUD_BUTTON_COMPLETION", build_with_host<HUD_BUTTON_COMPLETION>},
      {"HUD_BUTTON_DESTRUCTION", build_with_host<HUD_BUTTON_DESTRUCTION>},
      {"HUD_PANEL_WATER_INSCRIPTION",
       build_with_host<HUD_PANEL_WATER_INSCRIPTION>},
      {"HUD_PANEL_TROPHY", build_with_host<HUD_PANEL_TROPHY>},
      {"HUD_PANEL_TUTORIAL", build_with_host<HUD_PANEL_TUTORIAL>},
      {"CLOSE_UP_WINDOW", build_with_host<CLOSE_UP_WINDOW>},
  };
  return classes;
}

} // namespace

void install_level_hud_windows() {
  for (const BUILT_CLASS &built : built_classes())
    set_level_window_builder(built.type, built.builder);
}

void remove_level_hud_windows() {
  for (const BUILT_CLASS &built : built_classes())
    set_level_window_builder(built.type, nullptr);
}

} // namespace game
