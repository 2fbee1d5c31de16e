// The trophies tab ("WINDOW_TROPHIES"): eighteen trophies on three pages of
// six, each with its goal, the player's progress, the reward of the rank
// being worked on and the ranks already won. Opening it marks every trophy
// as seen. It only displays; the trophy model lives with the level scene
// and the profile.
#pragma once

#include <cstdint>

#include "game/menus/menu_window.hpp"
#include "game/menus/trophy_rules.hpp"

namespace game {

class MN_WINDOW_TROPHIES : public MENU_WINDOW {
public:
  static constexpr const char *NAME = "WINDOW_TROPHIES";
  enum : int32_t { ID_PAGE = 10000, ID_PREVIOUS = 20000, ID_NEXT = 30000 };
  static constexpr int32_t PAGE_COUNT = 3;

  explicit MN_WINDOW_TROPHIES(const pugi::xml_node &root) : MENU_WINDOW(root) {}

  void fill();

  void on_open_begin() override;
  void on_closed() override {}
  void on_gui_event(int32_t widget_id) override;

  int32_t get_page() const { return page; }
  // The trophy's counter and configured ranks for the current player.
  static TROPHY_INPUT trophy_input(int32_t trophy);

private:
  void fill_trophy(int32_t trophy);

  int32_t last_event = 0;
  int32_t page = 1;
  int32_t page_count = PAGE_COUNT;
};

} // namespace game
