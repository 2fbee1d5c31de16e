// The shop ("WINDOW_SHOP"): sixteen items on two pages - from the menus
// items 5-12 (the money packs 13-16 are never placed on screen), over a
// running level items 1-12 with the player's money and bonus counts. It
// owns the buying: prices with the discount of item 11, level marks, the
// caps of the bonus items, trophy 15 for purchases, and a coin burst over
// each item bought. The players are saved each time the shop has closed.
//
// A price missing from the string table or not a number leaves the item
// not for sale, and a purchase never takes the money below 0 (shop_rules).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/menus/effects_window.hpp"
#include "game/menus/scene_shop_host.hpp"
#include "game/menus/shop_rules.hpp"

namespace game {

class SHOP_LEVEL_HOST;

class MN_WINDOW_SHOP : public EFFECTS_WINDOW {
public:
  static constexpr const char *NAME = "WINDOW_SHOP";
  enum : int32_t {
    ID_OWNED_DISCOUNT = 1112,
    ID_PAGE = 10000,
    ID_PREVIOUS = 20000,
    ID_NEXT = 30000,
    ID_LEVEL_PANEL = 100000,
    ID_CLOSE = 100001,
    ID_LEVEL_MONEY = 100002,
    ID_DESTRUCTION_COUNT = 100005,
    ID_COMPLETION_COUNT = 100006,
  };
  static constexpr int32_t PAGE_COUNT = 2;

  explicit MN_WINDOW_SHOP(const pugi::xml_node &root) : EFFECTS_WINDOW(root) {}

  void refresh();
  void buy(int32_t item);
  void refresh_money();
  void refresh_bonus_counts();

  void on_open_begin() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  int32_t get_page() const { return page; }
  bool is_in_level() const { return in_level; }

  static int32_t description_id(int32_t item) { return 100 * item + 2; }
  static int32_t buy_id(int32_t item) { return 100 * item + 4; }
  static int32_t price_id(int32_t item) { return 100 * item + 5; }
  static int32_t mark_id(int32_t item, int32_t mark) {
    return 100 * item + 10 + 2 * mark;
  }

  // The item's state read from the player and the configuration.
  SHOP_ITEM_INPUT item_input(int32_t item) const;
  // The price text of the string table for level k of the item.
  static std::optional<int32_t> price_of(int32_t item, int32_t k);

private:
  void read_panel_positions();
  void place_panels();
  void refresh_item(int32_t item);
  SHOP_LEVEL_HOST *level_host() const;

  // The running level scene seen as the shop's host, made anew at each
  // use so it never outlives the scene.
  mutable std::unique_ptr<SCENE_SHOP_HOST> scene_host;
  int32_t last_event = 0;
  int32_t page = 1;
  int32_t page_count = PAGE_COUNT;
  bool in_level = false;
  std::map<int32_t, VEX::XS_VECTOR2> positions_1024;
  std::map<int32_t, VEX::XS_VECTOR2> positions_1366;
};

// The bonus stock cap's extra from item 8's level (0 before it is bought).
int32_t shop_extra_bonus_cap();

} // namespace game
