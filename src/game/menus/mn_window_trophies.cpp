/*
 * Fills the trophies window: for each trophy it reads the configured ranks, conditions and rewards
 * and the player's progress into a TROPHY_INPUT. It turns that into a TROPHY_VIEW and shows the
 * goal, progress, reward, rank picture and rank marks under widget ids based on 100 * trophy.
 * Paging redraws every trophy, and opening the window starts at page 1 and clears the player's
 * new-trophy flags.
 */
#include "game/menus/mn_window_trophies.hpp"

#include <algorithm>
#include <string>

#include "framework/window_sounds.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "resources/game_config.hpp"

namespace game {
namespace {

int32_t trophy_config(int32_t trophy, const std::wstring &rest) {
  return VEX::fGetConfig()->get_int_w(L"trophy_" + std::to_wstring(trophy) +
                                      L"_" + rest);
}

int32_t rank_value(int32_t trophy, int32_t rank, const wchar_t *what) {
  return trophy_config(trophy, L"rank" + std::to_wstring(rank) + what);
}

} // namespace

TROPHY_INPUT MN_WINDOW_TROPHIES::trophy_input(int32_t trophy) {
  TROPHY_INPUT input;
  input.trophy = trophy;
  input.ranks = trophy_config(trophy, L"numberOfRanks");
  // All three rank conditions are read even for trophies configured with fewer ranks.
  for (int32_t rank = 1; rank <= 3; ++rank)
    input.conditions[rank - 1] = rank_value(trophy, rank, L"_condition");
  if (const gPlayer_Pluvo *player = current_profile()) {
    input.counter = player->trophy_progress(trophy);
    const int32_t last = player->last_open_level();
    // The completed packs are worked out from the last open level and from whether that level has
    // any stars.
    input.completed_packs =
        completed_packs(last, player->level_stars(last) > 0);
  }
  return input;
}

void MN_WINDOW_TROPHIES::fill_trophy(int32_t trophy) {
  const TROPHY_INPUT input = trophy_input(trophy);
  const TROPHY_VIEW view = trophy_view(input);
  const int32_t base = 100 * trophy;
  fill_label(base + 1, {view.goal});
  // Only the trophies that pay money show a reward: the others never pay.
  const bool shows_reward = !view.all_won && trophy_pays_reward(trophy);
  show_widget(base + 2, shows_reward);
  show_widget(base + 3, !view.all_won);
  if (shows_reward)
    fill_label(base + 2, {rank_value(trophy, view.shown_rank, L"_reward")});
  if (!view.all_won)
    fill_label(base + 3, {view.progress, view.goal});
  show_widget(base + 5, !view.all_won);
  if (input.ranks == 3) {
    // For three-rank trophies one of four pictures shows, chosen by ranks won (0 to 3). For trophy
    // 5 with two ranks won, picture 507 shows and marks 512 and 514 light while 516 stays hidden.
    const int32_t pictures[] = {base + 4, base + 6, base + 7, base + 8};
    for (const int32_t id : pictures)
      show_widget(id, false);
    show_widget(pictures[std::clamp(view.ranks_won, 0, 3)], true);
    for (int32_t mark = 1; mark <= 3; ++mark)
      show_widget(base + 10 + 2 * mark, view.ranks_won >= mark);
  } else {
    // Single-rank trophies switch between picture base + 4 and base + 8 and light only mark base +
    // 12.
    const bool won = view.ranks_won >= 1;
    show_widget(base + 8, won);
    show_widget(base + 4, !won);
    show_widget(base + 12, won);
  }
  show_and_enable(trophy, trophy_on_page(trophy, page));
}

void MN_WINDOW_TROPHIES::fill() {
  fill_label(ID_PAGE, {page, page_count});
  for (int32_t trophy = 1; trophy <= TROPHY_COUNT; ++trophy)
    fill_trophy(trophy);
  enable_button(ID_PREVIOUS, page > 1);
  enable_button(ID_NEXT, page < page_count);
}

void MN_WINDOW_TROPHIES::on_open_begin() {
  page = 1;
  // Opening the window counts as seeing every trophy.
  if (gPlayer_Pluvo *player = current_profile())
    player->clear_new_trophies();
  fill();
  VEX_GF::play_window_sound("sound_gui_window");
}

void MN_WINDOW_TROPHIES::on_gui_event(int32_t widget_id) {
  last_event = widget_id;
  if (widget_id != ID_PREVIOUS && widget_id != ID_NEXT)
    return;
  VEX_GF::play_window_sound("sound_button_click");
  // The page is clamped to the range 1 to page_count, and the whole window is redrawn.
  page = std::clamp(page + (widget_id == ID_NEXT ? 1 : -1), 1, page_count);
  fill();
}

} // namespace game
