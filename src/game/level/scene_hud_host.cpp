#include "game/level/scene_hud_host.hpp"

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
#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/level/level_windows.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

std::wstring SCENE_HUD_HOST::text(const std::string &key) const {
  const VEX::XC_STRING_TABLE *table = services().strings();
  return table ? table->get_wide(key) : LEVEL_HUD_HOST::text(key);
}

int32_t SCENE_HUD_HOST::screen_width() const {
  return services().screen_width();
}

LEVEL_HUD_HOST &CScene_Level::hud_host() {
  if (!hudHost_)
    hudHost_ = std::make_unique<SCENE_HUD_HOST>(*this);
  return *hudHost_;
}

namespace {

template <typename WINDOW> void build_plain(const char *type) {
  set_level_window_builder(type,
                           [](const pugi::xml_node &root, CScene_Level &) {
                             return std::make_unique<WINDOW>(root);
                           });
}

template <typename WINDOW> void build_with_host(const char *type) {
  set_level_window_builder(
      type, [](const pugi::xml_node &root, CScene_Level &scene) {
        return std::make_unique<WINDOW>(root, scene.hud_host());
      });
}

} // namespace

void install_level_hud_windows() {
  build_plain<HUD_PANEL_MONEY>("HUD_PANEL_MONEY");
  build_plain<HUD_PANEL_TAPE>("HUD_PANEL_TAPE");
  build_plain<HUD_INTERFACE_BOTTOM_PANEL>("HUD_INTERFACE_BOTTOM_PANEL");
  build_plain<HUD_PANEL_PRESS>("HUD_PANEL_PRESS");
  build_plain<HUD_PANEL_WATER_INDICATOR>("HUD_PANEL_WATER_INDICATOR");
  build_with_host<HUD_BUTTON_PAUSE>("HUD_BUTTON_PAUSE");
  build_with_host<HUD_BUTTON_COMPLETION>("HUD_BUTTON_COMPLETION");
  build_with_host<HUD_BUTTON_DESTRUCTION>("HUD_BUTTON_DESTRUCTION");
  build_with_host<HUD_PANEL_WATER_INSCRIPTION>("HUD_PANEL_WATER_INSCRIPTION");
  build_with_host<HUD_PANEL_TROPHY>("HUD_PANEL_TROPHY");
  build_with_host<CLOSE_UP_WINDOW>("CLOSE_UP_WINDOW");
}

} // namespace game
