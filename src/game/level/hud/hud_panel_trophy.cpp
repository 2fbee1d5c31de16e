/*
 * Fills the trophy pop-up from configuration values and localized texts keyed by the trophy
 * number, and closes it once its configured show time of level clock has passed. show_trophy reads
 * the show time, the rank count, the rank's condition and its reward, writes the four labels and
 * picks the rank pictures. update_auto_close takes its start time on its first call after
 * on_opened resets it.
 */
#include "game/level/hud/hud_panel_trophy.hpp"

#include <string>

#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/text_helpers.hpp"

namespace game {

namespace {

void show_text(VEX::XC_GUI_WLABEL *label, const std::wstring &text) {
  if (label)
    label->set_text(text);
}

} // namespace

void HUD_PANEL_TROPHY::show_trophy(int32_t trophy, int32_t rank) {
  showTime = float(host.config_int("timeOfShowingTrophyWindow"));
  const std::string n = std::to_string(trophy);
  const int32_t ranks = host.config_int(trophy_rank_count_key(trophy));
  // A rank above the configured rank count reads no condition key and shows 0.
  const int32_t condition =
      rank <= ranks ? host.config_int(trophy_condition_key(trophy, rank)) : 0;
  const std::string text_key = "trophy_item" + n;
  show_text(find_label(*this, 1), host.text(text_key + "_title"));
  show_text(find_label(*this, 2),
            VEX::format_wide(host.text(text_key + "_description"), condition));
  // A rank just reached shows its condition as both the count and the goal.
  show_text(find_label(*this, 4),
            VEX::format_wide(host.text(text_key + "_progress"), condition,
                             condition));
  const int32_t reward = host.config_int(trophy_reward_key(trophy, rank));
  show_text(find_label(*this, 3),
            VEX::format_wide(host.text(text_key + "_reward"), reward));

  for (int32_t id = 11; id <= 13; ++id)
    show_widget(find_image(*this, id), false);
  // A trophy with any other rank count leaves all three pictures hidden.
  if (ranks == 1)
    show_widget(find_image(*this, 13), true);
  else if (ranks == 3)
    show_rank_marks(rank);
}

void HUD_PANEL_TROPHY::show_rank_marks(int32_t rank) {
  if (rank >= 1 && rank <= 3)
    show_widget(find_image(*this, 10 + rank), true);
  for (int32_t id = 111; id <= 116; ++id)
    show_widget(find_image(*this, id), false);
  int32_t filled = 0;
  for (int32_t id = 111; id <= 116; ++id) {
    VEX::XC_GUI_IMAGE *mark = find_image(*this, id);
    if (!mark)
      continue;
    // Odd ids are the empty marks and are always shown. Each existing even id fills one more mark,
    // so rank 2 shows 112 and 114 but not 116; a missing even mark is not counted.
    if (id % 2 == 1)
      mark->set_visible(true);
    else if (rank >= ++filled)
      mark->set_visible(true);
  }
}

void HUD_PANEL_TROPHY::update_auto_close(int32_t clock) {
  if (shownSince == 0)
    shownSince = clock;
  // With a show time of 3 seconds and a first clock of 10000, the pop-up closes at the first clock
  // above 13000.
  if (float(clock) > float(shownSince) + showTime * 1000.0f)
    close();
}

} // namespace game
