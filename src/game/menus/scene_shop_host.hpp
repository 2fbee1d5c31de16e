// The shop's hold on the running level scene: closing the shop resumes the
// level, a purchase reaches the level's press and HUD counters, and an
// upgraded press shows on the HUD's press panel.
#pragma once

#include <cstdint>

#include "game/menus/shop_level_host.hpp"

namespace game {

class CScene_Level;

class SCENE_SHOP_HOST : public SHOP_LEVEL_HOST {
public:
  explicit SCENE_SHOP_HOST(CScene_Level &scene) : scene_(scene) {}

  void close_shop_window() override;
  void on_shop_item_bought(int32_t item) override;
  void set_press_upgraded() override;

private:
  CScene_Level &scene_;
};

} // namespace game
