// The shop and the trophies window over the shipped window files: prices,
// buttons and marks from the player and the configuration, purchases with
// the discount and the caps, what item 1 and a money pack give, a price that
// is no number, trophy 15, pages in the menus and over a level, the 1366
// layout; the trophies' fill and pages.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "bots/screen_size.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/menus/shop_level_host.hpp"
#include "game/profile/saturating_count.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/screen_settings.hpp"
#include "game_menus/panel_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_object.hpp"
#include <pugixml.hpp>
#include "resources/xc_string_table.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_SHOP;
using game::MN_WINDOW_TROPHIES;

class ShopTest : public PanelTest {
protected:
  MN_WINDOW_SHOP &open_shop() {
    show(MN_WINDOW_SHOP::NAME);
    settle();
    return *dynamic_cast<MN_WINDOW_SHOP *>(find(MN_WINDOW_SHOP::NAME));
  }
  // A hidden buy button counts as not buyable even when its state is not disabled.
  bool buyable(MN_WINDOW_SHOP &shop, int32_t item) {
    return visible(shop, MN_WINDOW_SHOP::buy_id(item)) &&
           button_state(shop, MN_WINDOW_SHOP::buy_id(item)) != VEX::BS_DISABLED;
  }
  // Empty text when the item has no price.
  std::wstring price(MN_WINDOW_SHOP &shop, int32_t item) {
    return text(shop, MN_WINDOW_SHOP::price_id(item));
  }
};

TEST_F(ShopTest, PricesButtonsAndMarksFromThePlayer) {
  // 150 leaves item 5, priced 155, out of reach while item 6 stays affordable.
  player().money = 150;
  MN_WINDOW_SHOP &shop = open_shop();
  EXPECT_EQ(price(shop, 5), L"155");
  EXPECT_FALSE(buyable(shop, 5)) << "5 short";
  EXPECT_TRUE(buyable(shop, 6));
  // Item 7's configured price is no whole number, so its price text stays empty and its button
  // disabled.
  EXPECT_FALSE(buyable(shop, 7)) << "a price that is no number";
  EXPECT_EQ(price(shop, 7), L"");
  EXPECT_EQ(price(shop, 12), L"30") << "N = 0 shows price 0";

  // Item 5 at level 2 shows its third price, and owning item 11 takes 10 percent off it and shows
  // the owned-discount notice.
  player().set_shop_level(5, 2);
  player().set_shop_level(11, 1);
  player().money = 5000;
  shop.refresh();
  EXPECT_EQ(price(shop, 5), L"810") << "price 3, less 10 percent";
  EXPECT_EQ(text(shop, MN_WINDOW_SHOP::description_id(5)), L"third");
  EXPECT_TRUE(visible(shop, MN_WINDOW_SHOP::mark_id(5, 2)));
  EXPECT_FALSE(visible(shop, MN_WINDOW_SHOP::mark_id(5, 3)));
  EXPECT_TRUE(visible(shop, MN_WINDOW_SHOP::ID_OWNED_DISCOUNT));
  // Item 11 has one level, so owning it hides its buy button.
  EXPECT_FALSE(visible(shop, MN_WINDOW_SHOP::buy_id(11)));

  // Level 3 is item 5's last, so its button goes and its third mark shows.
  player().set_shop_level(5, 3);
  shop.refresh();
  EXPECT_FALSE(visible(shop, MN_WINDOW_SHOP::buy_id(5)));
  EXPECT_TRUE(visible(shop, MN_WINDOW_SHOP::mark_id(5, 3)));
}

TEST_F(ShopTest, PurchasesChargeTheDiscountedPriceAndNeverGoBelowZero) {
  // The running total: 500 less 180 for item 11, less 140 for item 5, less 63 for item 12 leaves
  // 117; item 5's second level then costs 360, more than 117, and is refused.
  player().money = 500;
  MN_WINDOW_SHOP &shop = open_shop();
  shop.buy(11);
  EXPECT_EQ(player().money, 320) << "item 11 discounts its own purchase";
  EXPECT_EQ(player().shop_level(11), 1);
  shop.buy(5);
  EXPECT_EQ(player().money, 180) << "155 less 15";
  EXPECT_EQ(player().shop_level(5), 1);
  shop.buy(12);
  EXPECT_EQ(player().money, 117) << "N = 0 charges price 1 (70 less 7)";
  EXPECT_EQ(player().shop_level(12), 0);
  shop.buy(7);
  EXPECT_EQ(player().money, 117) << "no price, no sale";
  shop.buy(5);
  EXPECT_EQ(player().money, 117) << "400 less 40 is more than the money";
  EXPECT_EQ(player().shop_level(5), 1);
  // Each of the three accepted purchases starts one coin burst; the two refused start none.
  EXPECT_EQ(shop.get_effects().count(), 3u) << "a coin burst per purchase";
}

TEST_F(ShopTest, ShopLevelsAtTheIntLimitInTheSaveNeitherWrapNorSell) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<player money='2147483647'><shop item5='2147483647' item6='2147483647' "
      "item11='2147483647'/></player>"));
  // After loading, the levels still read SHOP_LEVEL_LIMIT after two more purchases, and the money,
  // starting at INT32_MAX, never turns negative.
  player().load(document.document_element());
  MN_WINDOW_SHOP &shop = open_shop();
  EXPECT_FALSE(visible(shop, MN_WINDOW_SHOP::buy_id(5))) << "all bought";
  shop.buy(5);
  shop.buy(6);
  EXPECT_EQ(player().shop_level(5), game::SHOP_LEVEL_LIMIT);
  EXPECT_EQ(player().shop_level(6), game::SHOP_LEVEL_LIMIT);
  EXPECT_GE(player().money, 0);
}

TEST_F(ShopTest, BonusItemsStopAtTheCap) {
  player().money = 5000;
  player().destruction_bonuses = 1;
  MN_WINDOW_SHOP &shop = open_shop();
  // Over a level the bonus items are on page 1; the cap is 3 here.
  shop.buy(1);
  EXPECT_EQ(player().destruction_bonuses, 2);
  // Item 2 also adds a destruction bonus, reaching the cap of 3 that disables both bonus buttons.
  shop.buy(2);
  EXPECT_EQ(player().destruction_bonuses, 3);
  EXPECT_FALSE(buyable(shop, 1));
  EXPECT_FALSE(buyable(shop, 2));
  // Item 8 lifts the cap to 4, so item 1 sells one more.
  shop.buy(8); // one more of each bonus
  shop.buy(1);
  EXPECT_EQ(player().destruction_bonuses, 4);
}

TEST_F(ShopTest, ItemOneAddsADestructionBonusOnlyBelowTheCap) {
  // The cap is 3 (no item 8); item 1 costs 60.
  const struct {
    int32_t before, after;
  } counts[] = {{0, 1}, {2, 3}, {3, 3}, {5, 5}};
  MN_WINDOW_SHOP &shop = open_shop();
  // Money is reset each round, so every purchase must leave 940: at or above the cap item 1 is
  // still charged while the count neither rises nor falls, 5 staying 5.
  for (const auto &c : counts) {
    player().money = 1000;
    player().destruction_bonuses = c.before;
    shop.buy(1);
    EXPECT_EQ(player().destruction_bonuses, c.after) << c.before;
    EXPECT_EQ(player().money, 940) << "charged also at the cap";
  }
}

TEST_F(ShopTest, AMoneyPackCreditsItsMoneyAfterItsPrice) {
  // Pack 13 costs 100 and gives 500.
  pugi::xml_document prices;
  // One string-table row gives pack 13 its first price, 100.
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

TEST_F(ShopTest, TheFifthPurchaseAwardsTrophy15) {
  player().money = 5000;
  // The main panel is shown first so its new-trophy mark can be read at the end.
  show(game::MN_MAIN_PANEL::NAME);
  MN_WINDOW_SHOP &shop = open_shop();
  for (int32_t purchase = 1; purchase <= 6; ++purchase) {
    shop.buy(1);
    EXPECT_EQ(player().is_trophy_new(15), purchase == 5) << purchase;
    // Clearing the mark after the fifth purchase shows that the sixth does not mark trophy 15
    // again, while progress still counts every purchase.
    if (purchase == 5)
      player().clear_new_trophies();
  }
  EXPECT_EQ(player().trophy_progress(15), 6);
  auto *panel =
      dynamic_cast<game::MN_MAIN_PANEL *>(find(game::MN_MAIN_PANEL::NAME));
  EXPECT_TRUE(panel->is_new_trophy_mark_shown());
}

TEST_F(ShopTest, PagesInTheMenus) {
  // Outside a level page 1 shows items 5 to 10 and hides the level panel; Previous is disabled on
  // the first page, as Next is on the last.
  MN_WINDOW_SHOP &shop = open_shop();
  for (int32_t item = 1; item <= 16; ++item)
    EXPECT_EQ(visible(shop, item), item >= 5 && item <= 10) << item;
  EXPECT_EQ(button_state(shop, MN_WINDOW_SHOP::ID_PREVIOUS), VEX::BS_DISABLED);
  EXPECT_FALSE(visible(shop, MN_WINDOW_SHOP::ID_LEVEL_PANEL));
  shop.on_gui_event(MN_WINDOW_SHOP::ID_NEXT);
  EXPECT_EQ(shop.get_page(), 2);
  EXPECT_EQ(text(shop, MN_WINDOW_SHOP::ID_PAGE), L"2/2");
  for (int32_t item = 1; item <= 12; ++item)
    EXPECT_EQ(visible(shop, item), item >= 11) << item;
  EXPECT_EQ(button_state(shop, MN_WINDOW_SHOP::ID_NEXT), VEX::BS_DISABLED);
  // Item 11 takes the first slot of the layout on page 2 as item 5 on 1.
  const VEX::XS_VECTOR2 first =
      shop.get_gui().find(1)->get_layout_position(true);
  // The true flag picks the layout used at width 1024, and item 11 is placed on its first slot.
  const VEX::XS_VECTOR2 at = shop.get_gui().find(11)->transform.get_position();
  EXPECT_EQ(at.x, first.x);
  EXPECT_EQ(at.y, first.y);
  // The money packs are never placed on screen.
  EXPECT_EQ(shop.get_gui().find(13)->transform.get_position().x, -1000.0f);
}

TEST_F(ShopTest, TheWideScreenTakesTheWideLayout) {
  game::gScreenSettings.width = 1366;
  MN_WINDOW_SHOP &shop = open_shop();
  const VEX::XS_VECTOR2 wide =
      shop.get_gui().find(3)->get_layout_position(false);
  // Item 7 is the third item of page 1, so it takes slot 3's wide position.
  const VEX::XS_VECTOR2 at = shop.get_gui().find(7)->transform.get_position();
  EXPECT_EQ(at.x, wide.x);
  EXPECT_NE(wide.x, shop.get_gui().find(3)->get_layout_position(true).x);
  // The width is a global, so it is put back and the shop relaid for later tests.
  game::gScreenSettings.width = 1024;
  shop.refresh();
}

// A level that records what the shop asks of it.
class SHOP_LEVEL : public game::LEVEL_SCENE, public game::SHOP_LEVEL_HOST {
public:
  // The scene's own duties are stubbed; only the shop host's calls are logged, in the order they
  // come.
  void init() override {}
  void restart() override {}
  void open_pause_window() override {}
  void refresh_hud_counters() override {}
  void close_hud_windows() override {}
  void on_screen_width_changed(int32_t) override {}
  void close_shop_window() override { log.push_back("close shop"); }
  void on_shop_item_bought(int32_t item) override {
    log.push_back("bought " + std::to_string(item));
  }
  void set_press_upgraded() override { log.push_back("press upgraded"); }
  std::vector<std::string> log;
};

TEST_F(ShopTest, OverALevelItemsOneToTwelveAndTheLevelIsTold) {
  SHOP_LEVEL *level = nullptr;
  // start_level builds the scene through this maker; the raw pointer is kept to read the log,
  // while the returned unique_ptr hands ownership on.
  game::set_level_scene_maker([&level] {
    auto made = std::make_unique<SHOP_LEVEL>();
    level = made.get();
    return made;
  });
  ASSERT_TRUE(game::fGetApplication().start_level());
  player().money = 1000;
  MN_WINDOW_SHOP &shop = open_shop();
  EXPECT_TRUE(shop.is_in_level());
  // Over a level page 1 holds items 1 to 6 and the level panel shows the player's money.
  for (int32_t item = 1; item <= 16; ++item)
    EXPECT_EQ(visible(shop, item), item <= 6) << item;
  EXPECT_TRUE(visible(shop, MN_WINDOW_SHOP::ID_LEVEL_PANEL));
  EXPECT_EQ(text(shop, MN_WINDOW_SHOP::ID_LEVEL_MONEY), L"1000");
  shop.on_gui_event(MN_WINDOW_SHOP::ID_NEXT);
  for (int32_t item = 1; item <= 12; ++item)
    EXPECT_EQ(visible(shop, item), item >= 7) << item;
  // Item 9 upgrades the HUD press, which the level hears before the purchase itself; closing then
  // asks the level to close the shop.
  shop.buy(9);
  shop.on_gui_event(MN_WINDOW_SHOP::ID_CLOSE);
  EXPECT_EQ(level->log, (std::vector<std::string>{"press upgraded", "bought 9",
                                                  "close shop"}));
  // The level panel's money follows the purchase: 1000 less item 9's price of 220, with no
  // discount owned.
  EXPECT_EQ(text(shop, MN_WINDOW_SHOP::ID_LEVEL_MONEY), L"780");
  // Leaving the level and clearing the maker keep the recording scene out of later tests; the
  // level pointer is not read after this.
  game::fGetApplication().leave_level();
  settle();
  game::set_level_scene_maker(nullptr);
}

// ---- trophies -------------------------------------------------------------

TEST_F(ShopTest, TrophiesFillFromCountersAndPacks) {
  // Counters are indexed from 0, so index 6 is trophy 7.
  player().trophy_counters[6] = 60; // trophy 7: ranks 10, 50, 100
  player().trophy_counters[7] = 12; // trophy 8: ranks 5, 10, 20
  player().trophy_counters[12] = 4; // trophy 13: one rank at 5
  open_levels(14);                  // two packs done; trophy 1 wants 3
  player().award_trophy(7);
  show(MN_WINDOW_TROPHIES::NAME);
  settle();
  VEX_GF::G_WINDOW &trophies = *find(MN_WINDOW_TROPHIES::NAME);
  // Opening the trophies window clears the player's new-trophy flag.
  EXPECT_FALSE(player().has_new_trophies());
  // Widget ids are the trophy number times 100 plus a slot: 701 to 716 belong to trophy 7, 801 on
  // to trophy 8, 1303 on to 13 and 103 on to 1.
  EXPECT_EQ(text(trophies, 701), L"100");
  EXPECT_FALSE(visible(trophies, 702)) << "trophy 7 pays no money";
  EXPECT_EQ(text(trophies, 801), L"20");
  EXPECT_TRUE(visible(trophies, 802));
  EXPECT_EQ(text(trophies, 802), L"300") << "the reward of rank 3";
  EXPECT_EQ(text(trophies, 703), L"60 of 100");
  EXPECT_TRUE(visible(trophies, 707)) << "two ranks won";
  EXPECT_FALSE(visible(trophies, 708));
  EXPECT_TRUE(visible(trophies, 712));
  EXPECT_TRUE(visible(trophies, 714));
  EXPECT_FALSE(visible(trophies, 716));
  EXPECT_EQ(text(trophies, 1303), L"4 of 5");
  EXPECT_TRUE(visible(trophies, 1304));
  EXPECT_FALSE(visible(trophies, 1312));
  EXPECT_EQ(text(trophies, 103), L"2 of 3") << "packs, not levels";
  EXPECT_FALSE(visible(trophies, 108));

  player().trophy_counters[6] = 100;
  open_levels(16);
  auto &window = dynamic_cast<MN_WINDOW_TROPHIES &>(trophies);
  // fill redraws from the player without reopening: with trophy 7 complete its progress and reward
  // go and its last rank marks show, and a third pack done shows 108.
  window.fill();
  EXPECT_FALSE(visible(trophies, 702));
  EXPECT_FALSE(visible(trophies, 703));
  EXPECT_FALSE(visible(trophies, 705));
  EXPECT_TRUE(visible(trophies, 708));
  EXPECT_TRUE(visible(trophies, 716));
  EXPECT_EQ(text(trophies, 701), L"100");
  EXPECT_TRUE(visible(trophies, 108)) << "three packs done";
}

TEST_F(ShopTest, TrophyPages) {
  // Six trophies to a page over three pages; page 2 shows 7 to 12 with both arrows enabled, and
  // page 3 disables Next.
  show(MN_WINDOW_TROPHIES::NAME);
  settle();
  auto &trophies =
      *dynamic_cast<MN_WINDOW_TROPHIES *>(find(MN_WINDOW_TROPHIES::NAME));
  trophies.on_gui_event(MN_WINDOW_TROPHIES::ID_NEXT);
  EXPECT_EQ(text(trophies, MN_WINDOW_TROPHIES::ID_PAGE), L"2/3");
  for (int32_t n = 1; n <= 18; ++n)
    EXPECT_EQ(visible(trophies, n), n >= 7 && n <= 12) << n;
  EXPECT_NE(button_state(trophies, MN_WINDOW_TROPHIES::ID_PREVIOUS),
            VEX::BS_DISABLED);
  EXPECT_NE(button_state(trophies, MN_WINDOW_TROPHIES::ID_NEXT),
            VEX::BS_DISABLED);
  trophies.on_gui_event(MN_WINDOW_TROPHIES::ID_NEXT);
  EXPECT_EQ(button_state(trophies, MN_WINDOW_TROPHIES::ID_NEXT),
            VEX::BS_DISABLED);
}

} // namespace
} // namespace menu_tests
