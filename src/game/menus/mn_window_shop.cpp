/*
 * Runs the shop window: each refresh rebuilds every item's price, buy button, level marks and
 * description from the player profile, the configuration and the string table, and places the item
 * panels for the current screen width. A buy click becomes an item number, goes through
 * shop_purchase, then changes the profile, charges the money and applies the item's effect. The
 * level scene is reached through a SHOP_LEVEL_HOST. The purchase also counts toward the shop
 * trophy, and the window then redraws itself and shows a coin burst.
 */
#include "game/menus/mn_window_shop.hpp"

#include <algorithm>

#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/field/field_host.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/scene_shop_host.hpp"
#include "game/menus/shop_level_host.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_button5.hpp"
#include "resources/game_config.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_string_table.hpp"

namespace game {
namespace {

// Items 1 to 4 are hidden in the menus, so item 5 fills the first layout slot there.
constexpr int32_t FIRST_MENU_ITEM = 5;
// Items from here to SHOP_ITEM_COUNT are money packs: they pay out money and are never placed on
// screen.
constexpr int32_t FIRST_MONEY_PACK = 13;

int32_t config_int(const std::wstring &key) {
  return VEX::fGetConfig()->get_int_w(key);
}

std::wstring item_key(int32_t item, const wchar_t *rest) {
  return L"shop_" + std::to_wstring(item) + rest;
}

int32_t number_of_upgrades(int32_t item) {
  return config_int(item_key(item, L"_numberOfUpgrades"));
}

int32_t money_pack_value(int32_t item) {
  return config_int(item_key(item, L"_upgrade1_value"));
}

int32_t discount_value() {
  return config_int(item_key(SHOP_DISCOUNT_ITEM, L"_upgrade1_value"));
}

int32_t destruction_cap() {
  return shop_extra_bonus_cap() +
         VEX::fGetConfig()->get_int("maximumNumberOfDestructionBonus");
}

int32_t completion_cap() {
  return shop_extra_bonus_cap() +
         VEX::fGetConfig()->get_int("maximumNumberOfCompletionBonus");
}

} // namespace

// Reads the configured extra for the player's level of SHOP_BONUS_CAP_ITEM, from a key like
// shop_<item>_upgrade<level>_value. Without a profile, or before that item is bought (level below
// 1), the extra is 0.
int32_t shop_extra_bonus_cap() {
  const gPlayer_Pluvo *player = current_profile();
  const int32_t level = player ? player->shop_level(SHOP_BONUS_CAP_ITEM) : 0;
  if (level < 1)
    return 0;
  return config_int(item_key(SHOP_BONUS_CAP_ITEM, L"_upgrade") +
                    std::to_wstring(level) + L"_value");
}

// Returns whatever parse_price makes of the text, so a missing or non-numeric entry leaves the
// level without a price.
std::optional<int32_t> MN_WINDOW_SHOP::price_of(int32_t item, int32_t k) {
  return parse_price(fGetStringTable().get_wide(
      "shop_item" + std::to_string(item) + "_price" + std::to_string(k)));
}

SHOP_ITEM_INPUT MN_WINDOW_SHOP::item_input(int32_t item) const {
  SHOP_ITEM_INPUT input;
  input.item = item;
  input.number_of_upgrades = number_of_upgrades(item);
  const gPlayer_Pluvo *player = current_profile();
  // Without a profile only the item number and the upgrade count are filled in, and every other
  // field keeps its default.
  if (!player)
    return input;
  input.owned_level = player->shop_level(item);
  // The discount counts only when the discount item's level is exactly 1.
  input.discount =
      player->shop_level(SHOP_DISCOUNT_ITEM) == 1 ? discount_value() : 0;
  input.money = player->money;
  // Only the bonus-stock items get a count and a cap, so the rules can stop a purchase once the
  // stock is full.
  if (fills_destruction_stock(item)) {
    input.bonus_count = player->destruction_bonuses;
    input.bonus_cap = destruction_cap();
  } else if (fills_completion_stock(item)) {
    input.bonus_count = player->completion_bonuses;
    input.bonus_cap = completion_cap();
  }
  return input;
}

// Returns the scene itself when it already implements the host. A plain CScene_Level gets a new
// SCENE_SHOP_HOST wrapper on each call, replacing the previous one, and with no level scene the
// wrapper is dropped and the result is null.
SHOP_LEVEL_HOST *MN_WINDOW_SHOP::level_host() const {
  LEVEL_SCENE *scene = fGetApplication().get_level_scene();
  if (auto *host = dynamic_cast<SHOP_LEVEL_HOST *>(scene))
    return host;
  auto *level = dynamic_cast<CScene_Level *>(scene);
  if (!level) {
    scene_host.reset();
    return nullptr;
  }
  scene_host = std::make_unique<SCENE_SHOP_HOST>(*level);
  return scene_host.get();
}

void MN_WINDOW_SHOP::read_panel_positions() {
  // Both layouts are read only once, on the first refresh that finds widgets, and cached by item
  // number; place_panels later reads them as slot positions.
  if (positions_1024.empty()) {
    for (int32_t item = 1; item <= SHOP_ITEM_COUNT; ++item)
      if (auto *panel = widget<VEX::XC_GUI_OBJECT>(item))
        positions_1024[item] = panel->get_layout_position(true);
    for (int32_t item = FIRST_MONEY_PACK; item <= SHOP_ITEM_COUNT; ++item) {
      auto found = positions_1024.find(item);
      if (found != positions_1024.end())
        found->second.x = -1500.0f;
    }
  }
  if (positions_1366.empty())
    for (int32_t item = 1; item <= SHOP_ITEM_COUNT; ++item)
      if (auto *panel = widget<VEX::XC_GUI_OBJECT>(item))
        positions_1366[item] = panel->get_layout_position(false);
}

void MN_WINDOW_SHOP::place_panels() {
  // A screen exactly WIDE_SCREEN_WIDTH wide uses the 1366 layout; any other width uses the 1024
  // layout.
  const auto &positions = gScreenSettings.width == WIDE_SCREEN_WIDTH
                              ? positions_1366
                              : positions_1024;
  if (positions.empty())
    return;
  // In the menus item 5 takes the layout's first slot.
  const int32_t shift = in_level ? 0 : FIRST_MENU_ITEM - 1;
  for (int32_t item = 1; item <= SHOP_ITEM_COUNT; ++item) {
    auto *panel = widget<VEX::XC_GUI_OBJECT>(item);
    if (!panel)
      continue;
    // In the menus the shift is 4: items 1 to 4 are hidden and item 5 takes slot 1, item 6 takes
    // slot 2, and so on. In a level there is no shift.
    if (item <= shift) {
      panel->set_visible(false);
      continue;
    }
    const auto slot = positions.find(item - shift);
    if (slot != positions.end())
      panel->set_position(slot->second.x, slot->second.y, 0.0f);
    panel->set_visible(true);
  }
}

void MN_WINDOW_SHOP::refresh_item(int32_t item) {
  const SHOP_ITEM_INPUT input = item_input(item);
  const int32_t n = input.number_of_upgrades;
  const int32_t level = input.owned_level;
  if (auto *button = widget<VEX::XC_GUI_BUTTON5>(buy_id(item))) {
    // The view decides the price shown and whether the button is visible and enabled, asking
    // price_of for each level it needs.
    const SHOP_ITEM_VIEW view =
        shop_item_view(input, [item](int32_t k) { return price_of(item, k); });
    set_label_text(price_id(item), view.shown_price
                                       ? VEX::int_to_wstring(*view.shown_price)
                                       : std::wstring());
    enable_button(buy_id(item), view.enabled);
    button->set_visible(view.visible);
  }
  // With several upgrades, mark m lights when the owned level reaches m: for n = 3 and level 2,
  // marks 1 and 2 show and mark 3 stays hidden.
  if (n > 1) {
    for (int32_t mark = 1; mark <= n; ++mark)
      show_widget(mark_id(item, mark), level >= mark);
  } else if (n == 1 && item == SHOP_DISCOUNT_ITEM) {
    show_widget(ID_OWNED_DISCOUNT, level == 1);
  }
  // Money packs describe the money they pay; upgradable items show the description for the level
  // whose price is shown.
  if (item >= FIRST_MONEY_PACK)
    fill_label(description_id(item), {money_pack_value(item)});
  else if (n > 1)
    set_label_text(description_id(item),
                   fGetStringTable().get_wide(
                       "shop_item" + std::to_string(item) + "_description" +
                       std::to_string(shown_price_index(input))));
  show_and_enable(item, shop_item_on_page(item, page, in_level));
}

void MN_WINDOW_SHOP::refresh() {
  read_panel_positions();
  // Whether a level is running decides the panel layout, the level panel and the shop_item_on_page
  // filter used for each item.
  in_level = fGetApplication().get_level_scene() != nullptr;
  page_count = PAGE_COUNT;
  place_panels();
  refresh_money();
  fill_label(ID_PAGE, {page, page_count});
  show_and_enable(ID_LEVEL_PANEL, in_level);
  for (int32_t item = 1; item <= SHOP_ITEM_COUNT; ++item)
    refresh_item(item);
  // Runs after place_panels and refresh_item, so money-pack panels end at (-1000, -1000) even if
  // their visibility was just set.
  for (int32_t item = FIRST_MONEY_PACK; item <= SHOP_ITEM_COUNT; ++item)
    if (auto *panel = widget<VEX::XC_GUI_OBJECT>(item))
      panel->set_position(-1000.0f, -1000.0f, 0.0f);
  enable_button(ID_PREVIOUS, page > 1);
  enable_button(ID_NEXT, page < page_count);
  refresh_bonus_counts();
}

void MN_WINDOW_SHOP::refresh_money() {
  const gPlayer_Pluvo *player = current_profile();
  if (!player)
    return;
  // In the menus the main panel shows the money; over a level the shop's own label does.
  if (!fGetApplication().get_level_scene()) {
    if (auto *panel = menu_window<MN_MAIN_PANEL>(MN_MAIN_PANEL::NAME))
      panel->refresh_money();
    return;
  }
  fill_label(ID_LEVEL_MONEY, {player->money});
}

void MN_WINDOW_SHOP::refresh_bonus_counts() {
  if (const gPlayer_Pluvo *player = current_profile()) {
    set_label_text(ID_DESTRUCTION_COUNT,
                   VEX::int_to_wstring(player->destruction_bonuses));
    set_label_text(ID_COMPLETION_COUNT,
                   VEX::int_to_wstring(player->completion_bonuses));
  }
}

void MN_WINDOW_SHOP::buy(int32_t item) {
  gPlayer_Pluvo *player = current_profile();
  if (!player || item < 1 || item > SHOP_ITEM_COUNT)
    return;
  // A purchase that is refused (not for sale, already maxed, too expensive) changes nothing but a
  // redraw.
  const SHOP_PURCHASE purchase = shop_purchase(
      item_input(item), player->shop_level(SHOP_DISCOUNT_ITEM),
      discount_value(), [item](int32_t k) { return price_of(item, k); });
  if (!purchase.bought) {
    refresh();
    return;
  }
  player->set_shop_level(item, purchase.new_level);
  player->add_money(-static_cast<int64_t>(purchase.charged));
  refresh_money();

  SHOP_LEVEL_HOST *host = level_host();
  // Items 1 and 3 add one bonus only while below the cap, and 2 and 4 fill the stock to the cap.
  // At the cap, item 1 or 3 still charges but takes no branch.
  if (item == 1 && player->destruction_bonuses < destruction_cap())
    player->add_destruction_bonuses(1);
  else if (item == 2)
    player->destruction_bonuses = destruction_cap();
  else if (item == 3 && player->completion_bonuses < completion_cap())
    player->add_completion_bonuses(1);
  else if (item == 4)
    player->completion_bonuses = completion_cap();
  else if (item == 9 && host)
    host->set_press_upgraded();
  else if (item >= FIRST_MONEY_PACK) {
    // Money packs are charged first and then pay their configured value, so the balance changes by
    // both amounts.
    player->add_money(money_pack_value(item));
    refresh_money();
  }
  // The host is told about every purchase, including item 9, which also got set_press_upgraded
  // above.
  if (host)
    host->on_shop_item_bought(item);

  constexpr TROPHY_ID TROPHY = TROPHY_SHOP_PURCHASES;
  const int32_t before = player->trophy_progress(TROPHY);
  player->add_trophy_progress(TROPHY, 1);
  const int32_t condition =
      VEX::fGetConfig()->get_int(trophy_condition_key(TROPHY, 1));
  // The trophy is awarded only on the purchase that crosses the rank 1 condition, so later
  // purchases never award it again.
  if (before < condition && player->trophy_progress(TROPHY) >= condition) {
    player->award_trophy(TROPHY);
    if (!fGetApplication().get_level_scene())
      if (auto *panel = menu_window<MN_MAIN_PANEL>(MN_MAIN_PANEL::NAME))
        panel->show_new_trophy_mark();
  }
  // Redraws before the burst so the effect uses the panel's new position.
  refresh();

  auto *panel = widget<VEX::XC_GUI_OBJECT>(item);
  auto *button = widget<VEX::XC_GUI_OBJECT>(buy_id(item));
  if (panel && button) {
    const VEX::XS_VECTOR2 at = panel->transform.get_position();
    const VEX::XS_VECTOR2 offset = button->transform.get_position();
    // The button's position is added to its panel's position, so the burst starts where the button
    // sits in the window.
    add_burst(EFFECT_COIN, at.x + offset.x, at.y + offset.y);
  }
  refresh_bonus_counts();
}

void MN_WINDOW_SHOP::on_open_begin() {
  page = 1;
  refresh();
  VEX_GF::play_window_sound("sound_gui_window");
}

void MN_WINDOW_SHOP::on_closed() {
  fGetApplication().save_players();
}

void MN_WINDOW_SHOP::on_gui_event(int32_t widget_id) {
  last_event = widget_id;
  // Buy buttons have ids 100 * item + 4: for example 704 means item 7.
  if (widget_id % 100 == 4 && widget_id / 100 >= 1 &&
      widget_id / 100 <= SHOP_ITEM_COUNT) {
    VEX_GF::play_window_sound("sound_button_click");
    buy(widget_id / 100);
  } else if (widget_id == ID_PREVIOUS || widget_id == ID_NEXT) {
    VEX_GF::play_window_sound("sound_button_click");
    // Clamping keeps the page within 1 and page_count even if a disabled arrow still sends an
    // event.
    page = std::clamp(page + (widget_id == ID_NEXT ? 1 : -1), 1, page_count);
    refresh();
  } else if (widget_id == ID_CLOSE) {
    VEX_GF::play_window_sound("sound_button_click");
    // Over a level the host closes the shop; in the menus level_host is null and only the sounds
    // play.
    if (SHOP_LEVEL_HOST *host = level_host())
      host->close_shop_window();
    VEX_GF::play_window_sound("sound_gui_window");
  }
}

} // namespace game
