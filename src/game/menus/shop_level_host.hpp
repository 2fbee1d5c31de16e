// What the shop needs of a running level: closing the shop over it, telling
// the level a purchase happened (the press cool-down and the HUD counters),
// and the HUD press's upgraded frames. The level scene implements it; the
// shop finds it by casting the application's level scene.
#pragma once

#include <cstdint>

namespace game {

class SHOP_LEVEL_HOST {
public:
  virtual ~SHOP_LEVEL_HOST() = default;
  virtual void close_shop_window() = 0;
  virtual void on_shop_item_bought(int32_t item) = 0;
  // The HUD's press panel shows its upgraded frames.
  virtual void set_press_upgraded() = 0;
};

} // namespace game
