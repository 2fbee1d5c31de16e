/*
 * Forwards the shop's requests to the level scene it holds by reference, so that scene must
 * outlive this host.
 */
#include "game/menus/scene_shop_host.hpp"

#include "framework/g_window_manager.hpp"
#include "game/field/press_panel.hpp"
#include "game/level/c_scene_level.hpp"

namespace game {

void SCENE_SHOP_HOST::close_shop_window() {
  CScene_Level::close_shop_window(scene_.services());
}

void SCENE_SHOP_HOST::on_shop_item_bought(int32_t item) {
  scene_.on_shop_item_bought(item);
}

void SCENE_SHOP_HOST::set_press_upgraded() {
  // Does nothing when the bottom HUD has no HUD_PRESS widget or that widget is not a PRESS_PANEL.
  if (auto *panel =
          dynamic_cast<PRESS_PANEL *>(scene_.hud_bottom().find("HUD_PRESS")))
    panel->set_upgraded(true);
}

} // namespace game
