/*
 * Pure decisions over plain values. shop_item_view turns one item's upgrade count N, owned level
 * L, money and discount into its shown price and button state, and shop_purchase turns a click
 * into the new level and the amount charged. Both read prices only through the SHOP_PRICE_LOOKUP
 * callback and lower them with discounted_price, so a missing price simply yields none.
 */
#include "game/menus/shop_rules.hpp"

#include <algorithm>
#include <cwctype>
#include <limits>

namespace game {
namespace {

// L + 1 without wrapping: a level read from a hand-edited save can be the
// largest int.
int32_t next_level(int32_t level) {
  return level < std::numeric_limits<int32_t>::max() ? level + 1 : level;
}

} // namespace

std::optional<int32_t> parse_price(const std::wstring &text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::iswspace(text[begin]))
    ++begin;
  while (end > begin && std::iswspace(text[end - 1]))
    --end;
  // Nine digits at most keep the value under 1,000,000,000, so the loop below cannot overflow; "
  // 250 " gives 250, while "-5" or "2 5" gives none.
  if (begin == end || end - begin > 9)
    return std::nullopt;
  int32_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < L'0' || text[i] > L'9')
      return std::nullopt;
    value = value * 10 + static_cast<int32_t>(text[i] - L'0');
  }
  return value;
}

int32_t discounted_price(int32_t price, int32_t discount_percent) {
  // Truncates toward zero: 250 at 15 percent takes off 3750 / 100 = 37, leaving 213.
  const int64_t off = static_cast<int64_t>(price) * discount_percent / 100;
  return static_cast<int32_t>(static_cast<int64_t>(price) - off);
}

bool is_consumable(int32_t item) {
  return item >= 1 && item <= 4;
}
bool fills_destruction_stock(int32_t item) {
  return item == 1 || item == 2;
}
bool fills_completion_stock(int32_t item) {
  return item == 3 || item == 4;
}

int32_t shown_price_index(const SHOP_ITEM_INPUT &input) {
  if (is_consumable(input.item))
    return 1;
  // A maxed item keeps showing its last price: N = 3 and L = 3 give index 3.
  return std::min(input.number_of_upgrades, next_level(input.owned_level));
}

SHOP_ITEM_VIEW shop_item_view(const SHOP_ITEM_INPUT &input,
                              const SHOP_PRICE_LOOKUP &price_of) {
  SHOP_ITEM_VIEW view;
  const int32_t n = input.number_of_upgrades;
  const int32_t level = input.owned_level;
  view.price_index = shown_price_index(input);
  if (const auto price = price_of(view.price_index))
    view.shown_price = discounted_price(*price, input.discount);
  const bool affordable = view.shown_price && *view.shown_price <= input.money;
  // An item at or past its last upgrade (N > 0, L >= N) is disabled and, by the next line, hidden;
  // N <= 0 keeps it visible whatever L is.
  view.enabled = affordable && !(n > 0 && level >= n);
  view.visible = level < n || n <= 0;
  // For items 1-4 the maxed test is replaced: they stay enabled while affordable and while the
  // stock is not exactly at its cap.
  if (is_consumable(input.item))
    view.enabled = affordable && input.bonus_count != input.bonus_cap;
  return view;
}

SHOP_PURCHASE shop_purchase(const SHOP_ITEM_INPUT &input,
                            int32_t discount_item_level, int32_t discount_value,
                            const SHOP_PRICE_LOOKUP &price_of) {
  const int32_t n = input.number_of_upgrades;
  const int32_t level = input.owned_level;
  SHOP_PURCHASE purchase;
  purchase.new_level = level;
  // With a single upgrade, only item 10 and the discount item move from 0 to 1; for other items
  // with N = 1, or with N <= 0, the level stays.
  if (n == 1 && level == 0 &&
      (input.item == 10 || input.item == SHOP_DISCOUNT_ITEM))
    purchase.new_level = 1;
  else if (n > 1 && level < n)
    purchase.new_level = level + 1;

  purchase.price_index = next_level(level);
  if (n != 0 && n < purchase.price_index)
    purchase.price_index = n;
  const auto price = price_of(purchase.price_index);
  const int32_t item11_level = input.item == SHOP_DISCOUNT_ITEM
                                   ? purchase.new_level
                                   : discount_item_level;
  const int32_t discount = item11_level == 1 ? discount_value : 0;
  // A refusal restores the old level but keeps the computed price_index. Example: L 1, N 3, price
  // 200 for index 2, a 10 percent discount and money 150: 180 is too much, so nothing is bought.
  if (!price || discounted_price(*price, discount) > input.money) {
    purchase.new_level = level;
    return purchase;
  }
  purchase.bought = true;
  purchase.charged = discounted_price(*price, discount);
  return purchase;
}

bool shop_item_on_page(int32_t item, int32_t page, bool in_level) {
  const int32_t first = (in_level ? 1 : 5) + (page - 1) * 6;
  return item >= first && item < first + 6;
}

} // namespace game
