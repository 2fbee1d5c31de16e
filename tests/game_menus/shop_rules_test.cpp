/*
 * Checks the shop's rules apart from any window: price parsing, the percentage discount, what an
 * item's row shows, what one purchase charges and sets, and which items each page holds. Each
 * table case builds a SHOP_ITEM_INPUT and a price table, turns the table into the lookup the rule
 * asks by level index, and compares every field of the result. A case with an empty table stands
 * for an item whose price is missing.
 */
#include "game/menus/shop_rules.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using game::SHOP_ITEM_INPUT;

// Prices by level index; an index that is not there has no price.
game::SHOP_PRICE_LOOKUP prices(std::map<int32_t, int32_t> table) {
  // The map is captured by value, so the lookup stays valid after the argument that built it is
  // gone.
  return [table](int32_t k) -> std::optional<int32_t> {
    const auto found = table.find(k);
    // A level index absent from the table gives nullopt, which the cases below treat as no price
    // and so not for sale.
    if (found == table.end())
      return std::nullopt;
    return found->second;
  };
}

TEST(ShopPrice, ParsesOnlyWholeDecimalNumbers) {
  EXPECT_EQ(game::parse_price(L"155"), 155);
  EXPECT_EQ(game::parse_price(L" 40 "), 40);
  EXPECT_EQ(game::parse_price(L"0"), 0);
  EXPECT_FALSE(game::parse_price(L"etwas"));
  EXPECT_FALSE(game::parse_price(L""));
  EXPECT_FALSE(game::parse_price(L"12a"));
  EXPECT_FALSE(game::parse_price(L"-5"));
  // Eleven digits exceed the int32 range, so the parse fails instead of wrapping.
  EXPECT_FALSE(game::parse_price(L"99999999999"));
}

TEST(ShopPrice, DiscountTruncatesTheAmountOff) {
  // The amount off is truncated: 10 percent of 155 is 15.5, taken as 15, so 140 remains.
  EXPECT_EQ(game::discounted_price(155, 10), 140);
  EXPECT_EQ(game::discounted_price(200, 10), 180);
  EXPECT_EQ(game::discounted_price(155, 0), 155);
  // 2000000000 times 50 would overflow int32, so this case checks the halving still comes out
  // exact.
  EXPECT_EQ(game::discounted_price(2000000000, 50), 1000000000);
}

// index is the price level looked up, shown the price on the row, enabled and visible the state of
// the item's buy button.
struct VIEW_CASE {
  const char *what;
  SHOP_ITEM_INPUT input;
  std::map<int32_t, int32_t> prices;
  int32_t index;
  std::optional<int32_t> shown;
  bool enabled;
  bool visible;
};

TEST(ShopItemView, Table) {
  const VIEW_CASE cases[] = {
      {"upgrade level 0 affordable",
       {5, 3, 0, 0, 500},
       {{1, 100}, {2, 200}},
       1,
       100,
       true,
       true},
      {"upgrade level 2 shows price 3",
       {5, 3, 2, 0, 500},
       {{1, 100}, {2, 200}, {3, 300}},
       3,
       300,
       true,
       true},
      {"upgrade at cap: no button",
       {5, 3, 3, 0, 5000},
       {{3, 300}},
       3,
       300,
       false,
       false},
      {"short of money", {6, 3, 0, 0, 99}, {{1, 100}}, 1, 100, false, true},
      {"discount 10 on 155",
       {7, 3, 0, 10, 140},
       {{1, 155}},
       1,
       140,
       true,
       true},
      {"N = 0 shows price 0",
       {12, 0, 0, 0, 500},
       {{0, 30}, {1, 70}},
       0,
       30,
       true,
       true},
      {"missing price: not for sale",
       {10, 1, 0, 0, 5000},
       {},
       1,
       std::nullopt,
       false,
       true},
      {"one-off owned: hidden",
       {10, 1, 1, 0, 5000},
       {{1, 100}},
       1,
       100,
       false,
       false},
      {"bonus below cap",
       {1, 1, 0, 0, 500, 2, 5},
       {{1, 50}},
       1,
       50,
       true,
       true},
      {"bonus at cap", {2, 1, 0, 0, 5000, 5, 5}, {{1, 50}}, 1, 50, false, true},
      {"bonus short of money",
       {3, 1, 0, 0, 10, 0, 5},
       {{1, 50}},
       1,
       50,
       false,
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // By the case names the input reads as item, its level count, the owned level, the discount
    // percent and the money, plus a bonus count and cap in the bonus cases; owned level 2 of 3
    // looks up index 3 and shows 300.
    const auto view = game::shop_item_view(c.input, prices(c.prices));
    EXPECT_EQ(view.price_index, c.index);
    EXPECT_EQ(view.shown_price, c.shown);
    EXPECT_EQ(view.enabled, c.enabled);
    EXPECT_EQ(view.visible, c.visible);
  }
}

struct BUY_CASE {
  const char *what;
  SHOP_ITEM_INPUT input;
  // The owned level of item 11, which turns the discount on.
  int32_t item11_level;
  std::map<int32_t, int32_t> prices;
  bool bought;
  int32_t new_level;
  int32_t charged;
};

TEST(ShopPurchase, Table) {
  const BUY_CASE cases[] = {
      {"upgrade 0 -> 1", {5, 3, 0, 0, 500}, 0, {{1, 155}}, true, 1, 155},
      {"discounted with item 11 owned",
       {5, 3, 0, 0, 500},
       1,
       {{1, 155}},
       true,
       1,
       140},
      {"item 11 discounts its own purchase",
       {11, 1, 0, 0, 500},
       0,
       {{1, 200}},
       true,
       1,
       180},
      {"N = 0 charges price 1",
       {12, 0, 0, 0, 500},
       0,
       {{0, 30}, {1, 70}},
       true,
       0,
       70},
      {"consumable keeps level 0",
       {1, 1, 0, 0, 500},
       0,
       {{1, 50}},
       true,
       0,
       50},
      {"finished upgrade charged price N",
       {6, 3, 3, 0, 500},
       0,
       {{3, 300}},
       true,
       3,
       300},
      {"missing price: refused", {7, 3, 0, 0, 500}, 0, {}, false, 0, 0},
      {"a level at the int limit is charged price N",
       {6, 3, INT32_MAX, 0, 500},
       0,
       {{3, 300}},
       true,
       INT32_MAX,
       300},
      {"money would go below 0: refused",
       {7, 3, 1, 0, 199},
       0,
       {{2, 200}},
       false,
       1,
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The 10 is the discount percent: 155 becomes 140 with item 11 owned, and buying item 11
    // itself turns 200 into 180.
    const auto buy =
        game::shop_purchase(c.input, c.item11_level, 10, prices(c.prices));
    // A level count of 0 shows price 0 but charges price 1 and leaves the level at 0; a purchase
    // at or past the last level is still charged price N and keeps its level.
    EXPECT_EQ(buy.bought, c.bought);
    EXPECT_EQ(buy.new_level, c.new_level);
    EXPECT_EQ(buy.charged, c.charged);
  }
}

TEST(ShopPages, MenusShowFiveToSixteenLevelsOneToTwelve) {
  // Outside a level page 1 holds items 5 to 10 and page 2 items 11 on; over a level, the true
  // flag, items 1 to 6 and 7 to 12.
  for (int32_t item = 1; item <= game::SHOP_ITEM_COUNT; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(game::shop_item_on_page(item, 1, false), item >= 5 && item <= 10);
    EXPECT_EQ(game::shop_item_on_page(item, 2, false), item >= 11);
    EXPECT_EQ(game::shop_item_on_page(item, 1, true), item <= 6);
    EXPECT_EQ(game::shop_item_on_page(item, 2, true), item >= 7 && item <= 12);
  }
}

} // namespace
