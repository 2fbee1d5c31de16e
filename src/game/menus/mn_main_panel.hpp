// The hub of the menus between the title and a level ("WINDOW_MAIN_PANEL"):
// the player's money, a stars counter with its bar, and four tabs, each a
// window of its own shown inside the frame - 1 worlds, 2 levels, 3 shop,
// 4 trophies. It switches the music back to the title's when the player
// returns to the worlds or leaves, and leads back to the title with its
// leave button (once it has closed).
//
// Clicks are ignored while a story comic is open or the current tab's
// window is still opening or closing.
#pragma once

#include <cstdint>
#include <string>

#include "game/menus/level_list_rules.hpp"
#include "game/menus/menu_links.hpp"
#include "game/menus/menu_window.hpp"

namespace VEX {
class XC_GUI_IMAGE;
}

namespace game {

class MN_MAIN_PANEL : public MENU_WINDOW, public MAIN_PANEL_TABS {
public:
  static constexpr const char *NAME = "WINDOW_MAIN_PANEL";
  enum : int32_t {
    ID_MONEY = 1,
    ID_STARS_BAR = 2,
    ID_STARS = 4,
    ID_WORLDS = 5,
    ID_TROPHIES = 6,
    ID_SHOP = 7,
    ID_LEAVE = 8,
    ID_NEW_TROPHY = 9,
  };
  enum : int32_t { TAB_WORLDS = 1, TAB_LEVELS, TAB_SHOP, TAB_TROPHIES };

  explicit MN_MAIN_PANEL(const pugi::xml_node &root) : MENU_WINDOW(root) {}

  void switch_tab(int32_t new_tab) override;
  void refresh_money();
  void refresh_stars();
  void show_new_trophy_mark();
  void hide_new_trophy_mark();
  bool is_tab_busy();
  // A level was chosen: the panel closes with no follow-up of its own.
  void close_for_level();

  int32_t update() override { return G_WINDOW::update(); }
  void on_open_begin() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  int32_t get_tab() const { return tab; }
  int32_t get_bar_width() const { return bar_width; }
  bool is_new_trophy_mark_shown() const { return new_trophy_mark; }
  int32_t get_last_event() const { return last_event; }

  // The window of a tab; empty for others.
  static std::string tab_window(int32_t tab);
  // Crops the bar's picture to the stars earned and anchors it by its
  // upper-left corner, so it grows from its left edge: the layout places
  // the bar's picture by that corner too, on the groove of its back.
  static void fill_stars_bar(VEX::XC_GUI_IMAGE &bar, const STARS_VIEW &view);

private:
  void close_tab_window();

  int32_t last_event = 0;
  int32_t tab = 0;
  int32_t bar_width = 0;
  bool new_trophy_mark = false;
};

} // namespace game
