/*
 * Plain arithmetic from counters and configured conditions to what a trophy shows.
 */
#include "game/menus/trophy_rules.hpp"

#include <algorithm>

namespace game {

int32_t completed_packs(int32_t last_open_level, bool last_level_has_stars) {
  // Levels before the last open one count as completed: last open 12 gives 11 levels, so 2 packs;
  // 45 with stars gives 9.
  int32_t completed = std::max(0, last_open_level - 1);
  if (last_open_level >= 45 && last_level_has_stars)
    completed = 45;
  return completed / 5;
}

TROPHY_VIEW trophy_view(const TROPHY_INPUT &input) {
  TROPHY_VIEW view;
  const auto &c = input.conditions;
  int32_t value = input.counter;
  // Conditions {5, 10, 20} with counter 12: rank 3 is the first not met, so 2 are won, and rank 3
  // is shown with goal 20.
  if (input.ranks == 3) {
    view.ranks_won = 3;
    for (int32_t r = 0; r < 3; ++r)
      if (value < c[r]) {
        view.ranks_won = r;
        break;
      }
    view.shown_rank = std::min(view.ranks_won + 1, 3);
  } else {
    view.ranks_won = value >= c[0] ? 1 : 0;
    view.shown_rank = 1;
  }
  view.goal = c[view.shown_rank - 1];
  if (input.trophy >= 1 && input.trophy <= 3) {
    value = input.completed_packs;
    if (value >= view.goal) {
      value = view.goal;
      view.ranks_won = 1;
    }
  }
  view.progress = value;
  view.all_won = view.ranks_won >= input.ranks;
  return view;
}

bool trophy_on_page(int32_t trophy, int32_t page) {
  return (trophy - 1) / TROPHIES_PER_PAGE + 1 == page;
}

} // namespace game
