/*
 * Edits the current player's screen, cursor and volume settings live. Each opening copies the
 * profile and loads it into the controls. apply writes the controls into the profile, screen
 * settings and sound manager, then saves the players; restore puts the copy back without saving.
 * Pointer moves while the music slider has focus apply at most once per APPLY_INTERVAL of rendered
 * time; the slider and the timer are globals shared by all instances.
 */
#include "game/menus/mn_window_options.hpp"

#include <algorithm>

#include "SERVICE/xc_globals.hpp"
#include "game/menus/menu_widgets.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "resources/g_sound_manager.hpp"

namespace game {

VEX::XC_GUI_OBJECT *gOptionsWatchedSlider = nullptr;
float gOptionsApplyTimer = 0.0f;

MN_WINDOW_OPTIONS::MN_WINDOW_OPTIONS(const pugi::xml_node &root)
    : G_WINDOW(root) {
  // These defaults of 50 stay until an opening loads a player's volumes.
  set_slider(ID_SOUND, 50.0f);
  set_slider(ID_MUSIC, 50.0f);
}

MN_WINDOW_OPTIONS::~MN_WINDOW_OPTIONS() {
  // The shared pointer is cleared only when it is this window's own music slider, so destroying
  // another options window does not clear it.
  if (gOptionsWatchedSlider &&
      get_gui().find(ID_MUSIC) == gOptionsWatchedSlider)
    gOptionsWatchedSlider = nullptr;
}

bool MN_WINDOW_OPTIONS::checked(int32_t id) {
  const auto *box = find_widget<VEX::XC_GUI_CHECKBOX5>(*this, id);
  // A missing checkbox reads as unchecked; a missing slider reads as 0.
  return box && box->is_checked();
}

float MN_WINDOW_OPTIONS::slider_value(int32_t id) {
  const auto *slider = find_widget<VEX::XC_GUI_SLIDER13>(*this, id);
  return slider ? slider->get_value() : 0.0f;
}

void MN_WINDOW_OPTIONS::set_checked(int32_t id, bool on) {
  if (auto *box = find_widget<VEX::XC_GUI_CHECKBOX5>(*this, id))
    box->set_checked(on, true);
}

void MN_WINDOW_OPTIONS::set_slider(int32_t id, float value) {
  if (auto *slider = find_widget<VEX::XC_GUI_SLIDER13>(*this, id))
    slider->set_value(value);
}

void MN_WINDOW_OPTIONS::keep_player_copy() {
  // Without a current profile the controls keep their values, and apply and restore do nothing.
  player = current_profile();
  if (!player)
    return;
  // The copy is retaken at every opening, so Cancel returns to this opening's values, not the
  // first opening's.
  player_copy = std::make_unique<gPlayer_Pluvo>(*player);
  set_checked(ID_GAME_CURSOR, player->game_cursor);
  set_slider(ID_MUSIC, player->music_volume);
  set_slider(ID_SOUND, player->sound_volume);
  set_checked(ID_FULL_SCREEN, player->full_screen);
  set_label_text(*this, ID_VERSION, get_version());
  set_label_text(*this, ID_COPYRIGHT, std::wstring());
}

void MN_WINDOW_OPTIONS::on_open_begin() {
  keep_player_copy();
  play_window_opening();
  gOptionsWatchedSlider = find_widget<VEX::XC_GUI_SLIDER13>(*this, ID_MUSIC);
}

void MN_WINDOW_OPTIONS::on_opened() {
  set_label_text(*this, ID_COPYRIGHT, get_copyright());
}

void MN_WINDOW_OPTIONS::apply() {
  if (!player)
    return;
  player->game_cursor = checked(ID_GAME_CURSOR);
  player->full_screen = checked(ID_FULL_SCREEN);
  player->music_volume = slider_value(ID_MUSIC);
  player->sound_volume = slider_value(ID_SOUND);
  gScreenSettings.full_screen = player->full_screen;
  // Profile volumes are divided by 100 for the sound manager, so 50 becomes 0.5.
  VEX_GF::fGetSoundManager()->set_music_volume(player->music_volume / 100.0f);
  VEX_GF::fGetSoundManager()->set_sound_volume(player->sound_volume / 100.0f);
  apply_player_settings(player);
  fGetApplication().save_players();
}

void MN_WINDOW_OPTIONS::restore() {
  if (!player || !player_copy)
    return;
  player->game_cursor = player_copy->game_cursor;
  player->full_screen = player_copy->full_screen;
  player->music_volume = player_copy->music_volume;
  player->sound_volume = player_copy->sound_volume;
  VEX_GF::fGetSoundManager()->set_music_volume(player->music_volume / 100.0f);
  VEX_GF::fGetSoundManager()->set_sound_volume(player->sound_volume / 100.0f);
  apply_player_settings(player);
}

void MN_WINDOW_OPTIONS::on_gui_event(int32_t widget_id) {
  // Clicks during the opening or closing animation do nothing.
  if (!window_in_state("Options", VEX_GF::ANIM_OPENED))
    return;
  switch (widget_id) {
  case ID_OK:
  case ID_CANCEL:
    play_click();
    if (widget_id == ID_OK)
      apply();
    else
      restore();
    set_label_text(*this, ID_COPYRIGHT, std::wstring());
    close();
    play_window_opening();
    break;
  case ID_CREDITS:
    play_click();
    show_menu_window("Credits");
    play_window_opening();
    break;
  case ID_FULL_SCREEN:
  case ID_GAME_CURSOR:
  case ID_SOUND:
  case ID_MUSIC:
    play_click();
    // A click on any of these four controls takes effect and is saved at once, not only on OK.
    apply();
    break;
  default:
    break;
  }
}

VEX::XS_GUI_EVENT *MN_WINDOW_OPTIONS::on_key_up(int32_t key) {
  G_WINDOW::on_key_up(key);
  // Once OK or Cancel started the closing, Cancel's restored settings stay.
  if (is_open())
    apply();
  return nullptr;
}

VEX::XS_GUI_EVENT *MN_WINDOW_OPTIONS::on_key_down(int32_t key) {
  G_WINDOW::on_key_down(key);
  // Key events are passed to the base class but never reported back to the caller.
  return nullptr;
}

VEX::XS_GUI_EVENT *MN_WINDOW_OPTIONS::on_pointer_move() {
  G_WINDOW::on_pointer_move();
  if (is_open() && gOptionsWatchedSlider && gOptionsWatchedSlider->focus &&
      gOptionsApplyTimer == 0.0f) {
    apply();
    gOptionsApplyTimer = APPLY_INTERVAL;
  }
  return nullptr;
}

void MN_WINDOW_OPTIONS::render() {
  // The countdown advances only while the window is rendered.
  gOptionsApplyTimer = std::max(0.0f, gOptionsApplyTimer - VEX::xcFRAME_DELTA);
  G_WINDOW::render();
}

} // namespace game
