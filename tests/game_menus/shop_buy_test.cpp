// What one purchase gives besides its charge: item 1 one destruction bonus
// only below the cap, a money pack its configured money on top of its price.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/menus/mn_window_shop.hpp"
#include "game/shell/game_application.hpp"
#include "game_menus/panel_fixture.hpp"
#include "resources/xc_string_table.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_SHOP;

class ShopBuy : public PanelTest {
protected:
  MN_WINDOW_SHOP &open_shop() {
    show(MN_WINDOW_SHOP::NAME);
    settle();
    return *dynamic_cast<MN_WINDOW_SHOP *>(find(MN_WINDOW_SHOP::NAME));
  }
};

TEST_F(ShopBuy, ItemOneAddsADestructionBonusOnlyBelowTheCap) {
  // The cap is 3 (no item 8); item 1 costs 60.
  const struct {
    int32_t before, after;
  } counts[] = {{0, 1}, {2, 3}, {3, 3}, {5, 5}};
  MN_WINDOW_SHOP &shop = open_shop();
  for (const auto &c : counts) {
    player().money = 1000;
    player().destruction_bonuses = c.before;
    shop.buy(1);
    EXPECT_EQ(player().destruction_bonuses, c.after) << c.before;
    EXPECT_EQ(player().money, 940) << "charged also at the cap";
  }
}

TEST_F(ShopBuy, AMoneyPackCreditsItsMoneyAfterItsPrice) {
  // Pack 13 costs 100 and gives 500.
  pugi::xml_document prices;
  ASSERT_TRUE(prices.load_string(
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet>"
      "<Table><Row><Cell><Data ss:Type=\"String\">shop_item13_price1</Data>"
      "</Cell><Cell><Data ss:Type=\"String\">100</Data></Cell></Row></Table>"
      "</Worksheet></Workbook>"));
  game::fGetStringTable().load(&prices);
  MN_WINDOW_SHOP &shop = open_shop();
  const struct {
    int32_t money, after;
  } purses[] = {{100, 500}, {1000, 1400}, {99, 99}};
  for (const auto &p : purses) {
    player().money = p.money;
    shop.buy(13);
    EXPECT_EQ(player().money, p.after) << p.money;
  }
}

} // namespace
} // namespace menu_tests
