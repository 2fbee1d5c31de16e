// The level scene's HUD: the counters after every change of money or
// bonuses, the water gauge's limits, and the interface sliding away for a
// pack close-up and coming back on a restart.
#include "game/level/c_scene_level.hpp"

namespace game {

void CScene_Level::refresh_hud_counters() {
  if (MONEY_PANEL *money = hudWindows_.money)
    money->set_money(services_->money());
  if (COMPLETION_BUTTON_PANEL *completion = hudWindows_.completionButton)
    completion->set_count(services_->completion_bonuses());
  if (DESTRUCTION_BUTTONS_PANEL *buttons = hudWindows_.bonusCounters) {
    buttons->set_destruction_count(services_->destruction_bonuses());
    buttons->set_completion_count(services_->completion_bonuses());
  }
}

void CScene_Level::feed_level_times_to_gauge() {
  if (WATER_INDICATOR_PANEL *gauge = hudWindows_.waterGauge) {
    const LEVEL_DATA &data = description_->data();
    gauge->set_level_times(data.timeFor3Stars, data.timeFor2Stars);
  }
}

namespace {

struct SLIDE {
  const char *name;
  float distance;
};

const SLIDE HUD_SLIDES[] = {{"HUD_PAUSE", -200.0f},
                            {"HUD_COMPLETION", 200.0f},
                            {"HUD_MONEY", 200.0f},
                            {"HUD_WATER_INDICATOR", -200.0f}};
const SLIDE BOTTOM_SLIDES[] = {
    {"HUD_BOTTOM_PANEL", 200.0f}, {"HUD_TAPE", 200.0f}, {"HUD_PRESS", 200.0f}};
const char *const HUD_RETURNING[] = {"HUD_PAUSE", "HUD_COMPLETION",
                                     "HUD_DESTRUCTION", "HUD_MONEY",
                                     "HUD_WATER_INDICATOR"};

} // namespace

// A window missing from the lists is skipped rather than followed.
void CScene_Level::hide_interface() {
  const float seconds = services_->config_float("interfaceHidingTime");
  for (const SLIDE &slide : HUD_SLIDES)
    if (VEX_GF::G_WINDOW *window = hud_.find(slide.name))
      window->start_slide(slide.distance, seconds);
  for (const SLIDE &slide : BOTTOM_SLIDES)
    if (VEX_GF::G_WINDOW *window = hudBottom_.find(slide.name))
      window->start_slide(slide.distance, seconds);
  tape_->clear();
}

void CScene_Level::show_interface() {
  for (const char *name : HUD_RETURNING)
    if (VEX_GF::G_WINDOW *window = hud_.find(name))
      window->reset_position();
  for (const SLIDE &slide : BOTTOM_SLIDES)
    if (VEX_GF::G_WINDOW *window = hudBottom_.find(slide.name))
      window->reset_position();
}

} // namespace game
