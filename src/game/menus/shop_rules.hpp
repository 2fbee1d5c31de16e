// The shop's buying rules as plain functions: which price an item shows,
// whether its buy button is visible and enabled, and what one purchase
// changes. The window feeds them the player's levels, the configuration and
// the price texts; nothing here reads a profile or a widget.
//
// A price that is missing from the string table or is not a whole decimal
// number leaves the item not for sale (its button disabled, nothing
// charged), and no purchase takes the money below 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/field/shop_items.hpp"

namespace game {

constexpr int32_t SHOP_DISCOUNT_ITEM = SHOP_LOYAL_CUSTOMER;
constexpr int32_t SHOP_BONUS_CAP_ITEM = SHOP_BIGGER_POCKETS;

// The price of level k of the item, or none when it has no price.
using SHOP_PRICE_LOOKUP = std::function<std::optional<int32_t>(int32_t k)>;

// A whole decimal number, blanks around it allowed; none for an empty text,
// the string table's "etwas" or any other character.
std::optional<int32_t> parse_price(const std::wstring &text);

// P - trunc(P x D / 100) in 64 bits, so a large price cannot wrap.
int32_t discounted_price(int32_t price, int32_t discount_percent);

// Items 1-4 are bonuses bought at price 1 whatever their level.
bool is_consumable(int32_t item);
// Items 1 and 2 fill the destruction stock, 3 and 4 the completion stock.
bool fills_destruction_stock(int32_t item);
bool fills_completion_stock(int32_t item);

struct SHOP_ITEM_INPUT {
  int32_t item = 1;
  int32_t number_of_upgrades = 0; // N
  int32_t owned_level = 0;        // L
  int32_t discount = 0;           // D, percent
  int32_t money = 0;
  // Items 1-4: the stock and its cap (E + the configured maximum).
  int32_t bonus_count = 0;
  int32_t bonus_cap = 0;
};

struct SHOP_ITEM_VIEW {
  int32_t price_index = 1;
  // The discounted price; none when the item has no valid price.
  std::optional<int32_t> shown_price;
  bool enabled = false;
  bool visible = false;
};

// The price index shown: min(N, L + 1), or 1 for items 1-4.
int32_t shown_price_index(const SHOP_ITEM_INPUT &input);
SHOP_ITEM_VIEW shop_item_view(const SHOP_ITEM_INPUT &input,
                              const SHOP_PRICE_LOOKUP &price_of);

struct SHOP_PURCHASE {
  bool bought = false;
  int32_t new_level = 0;
  int32_t price_index = 1;
  int32_t charged = 0;
};

// One purchase of the item. The price is that of the old level + 1 (lowered
// to N when N is not 0 and smaller), less the discount that item 11's level
// gives after this purchase (so buying item 11 is already discounted):
// discount_value when that level is exactly 1. Refused, changing nothing,
// without a valid price or when the money does not cover it; input.discount
// is not read.
SHOP_PURCHASE shop_purchase(const SHOP_ITEM_INPUT &input,
                            int32_t discount_item_level, int32_t discount_value,
                            const SHOP_PRICE_LOOKUP &price_of);

// Menus (no level): page 1 items 5-10, page 2 items 11-16; in a level page
// 1 items 1-6, page 2 items 7-12.
bool shop_item_on_page(int32_t item, int32_t page, bool in_level);

} // namespace game
