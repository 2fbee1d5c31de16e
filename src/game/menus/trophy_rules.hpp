// What the trophies window shows of one trophy, as a plain function of its
// counter and its configured ranks.
//
// Trophies 1-3 are awarded for completed packs of five levels, so the window
// counts completed packs for them too (the last pack once level 45 has
// stars), not levels: they show as won exactly when they are.
#pragma once

#include <array>
#include <cstdint>

#include "game/level/rules/trophy_rules.hpp"

namespace game {

constexpr int32_t TROPHIES_PER_PAGE = 6;

struct TROPHY_INPUT {
  int32_t trophy = 1;
  int32_t counter = 0;
  int32_t ranks = 1; // 1 or 3
  std::array<int32_t, 3> conditions{};
  // Trophies 1-3 only.
  int32_t completed_packs = 0;
};

struct TROPHY_VIEW {
  int32_t ranks_won = 0;  // w
  int32_t shown_rank = 1; // s
  int32_t goal = 0;       // condition of the shown rank
  int32_t progress = 0;   // counter shown against the goal
  bool all_won = false;   // w >= R: reward and progress hidden
};

// Packs of five levels completed: levels before the last open one, plus
// level 45 itself once it has stars.
int32_t completed_packs(int32_t last_open_level, bool last_level_has_stars);

TROPHY_VIEW trophy_view(const TROPHY_INPUT &input);

// Page 1 trophies 1-6, page 2 7-12, page 3 13-18.
bool trophy_on_page(int32_t trophy, int32_t page);

} // namespace game
