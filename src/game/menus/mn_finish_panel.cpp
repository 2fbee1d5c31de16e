#include "game/menus/mn_finish_panel.hpp"

#include "framework/window_sounds.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/menus/story_progress.hpp"
#include "game/menus/story_rules.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

void MN_FINISH_PANEL::on_open_begin() {
  last_event = 0;
  // A running level's own result; one set from outside stands otherwise.
  if (const auto *level = dynamic_cast<const CScene_Level *>(
          fGetApplication().get_level_scene()))
    result = level->result();
  fill_label(ID_MONEY, {result.moneyCollected, result.moneyOnLevel});
  // "0 of 0" beside the HUD's own money would read as money lost.
  show_widget(ID_MONEY, result.moneyOnLevel > 0);
  fill_label(ID_SCORE, {result.score});
  // The best score is the one before this run; a first win has none.
  fill_label(ID_BEST_SCORE, {result.bestScore});
  const bool first_win = result.bestScore <= 0;
  show_widget(ID_BEST_SCORE, !first_win);
  show_widget(ID_FIRST_WIN, first_win);
  for (int32_t star = 1; star <= 3; ++star) {
    show_widget(star_id(star), false);
    show_widget(empty_star_id(star), true);
  }
  // The sparks of a panel closed early belong to the last result.
  clear_bursts();
  VEX_GF::play_window_sound("sound_gui_window");
}

void MN_FINISH_PANEL::on_opened() {
  for (int32_t star = 1; star <= 3; ++star) {
    auto *image = widget<VEX::XC_GUI_IMAGE>(star_id(star));
    if (!image)
      break;
    const bool earned = result.stars >= star;
    image->set_visible(earned);
    if (!earned)
      continue;
    const VEX::XS_VECTOR2 at = image->transform.get_position();
    add_burst(EFFECT_STAR, at.x, at.y);
  }
}

void MN_FINISH_PANEL::on_closed() {
  follow_finish_panel(last_event);
  last_event = 0;
}

void MN_FINISH_PANEL::on_gui_event(int32_t widget_id) {
  if (widget_id != ID_BACK && widget_id != ID_NEXT)
    return;
  if (last_event == ID_BACK || last_event == ID_NEXT)
    return;
  last_event = widget_id;
  VEX_GF::play_window_sound("sound_button_click");
  close();
  VEX_GF::play_window_sound("sound_gui_window");
}

} // namespace game
