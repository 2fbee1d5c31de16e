// The shop's items by the numbers the data gives them: the player's shop
// levels in players.xml, the configuration's "shop_<n>_..." keys and the
// strings' "shop_item<n>_..." keys all count from 1 in this order.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum SHOP_ITEM : int32_t {
  SHOP_BOMB = 1,
  SHOP_BOMB_CRATE = 2,
  SHOP_MAGIC_PIPE = 3,
  SHOP_MAGIC_PIPE_BOX = 4,
  SHOP_GOLDEN_COINS = 5,
  // Stretches the star times.
  SHOP_PATIENT_STARS = 6,
  SHOP_QUICK_BELT = 7,
  // Raises the bonus caps.
  SHOP_BIGGER_POCKETS = 8,
  // Shortens the press's cool-down.
  SHOP_QUICK_PRESS = 9,
  // Raises the belt's limit.
  SHOP_LUCKY_BELT = 10,
  SHOP_LOYAL_CUSTOMER = 11,
  // Slows the water gauge down.
  SHOP_LAZY_WATER = 12,
  SHOP_BAG_OF_COINS = 13,
  SHOP_CHEST_OF_COINS = 14,
  SHOP_CART_OF_COINS = 15,
  SHOP_VAULT_OF_COINS = 16,
};

constexpr int32_t SHOP_ITEM_COUNT = SHOP_VAULT_OF_COINS;

// The configuration key of what an item's upgrade gives at that shop level:
// "shop_<item>_upgrade<level>_value".
inline std::string shop_upgrade_value_key(SHOP_ITEM item, int32_t level) {
  return "shop_" + std::to_string(int32_t(item)) + "_upgrade" +
         std::to_string(level) + "_value";
}

} // namespace game
