/*
 * Implements the engine-backed settings host by passing each call to an engine global, the sound
 * manager, or a cursor, window manager or level hook that the game sets. Calls that depend on the
 * game, main window, cursor, windows or hook do nothing while that target is null. settings_host
 * returns whichever host was last set, or the engine one when none was set.
 */
#include "game/shell/settings_host.hpp"

#include "SERVICE/xc_game.hpp"
#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/engine_resolution.hpp"
#include "framework/g_player.hpp"
#include "framework/g_window_manager.hpp"
#include "gui/xs_auto_transform.hpp"
#include "platform/xc_main_window.hpp"
#include "resources/g_cursor.hpp"
#include "resources/g_sound_manager.hpp"

namespace game {
namespace {

// Not owned. While non-null, settings_host returns it instead of the engine host.
SETTINGS_HOST *host_in_force = nullptr;

} // namespace

VEX::XS_POINT ENGINE_SETTINGS_HOST::desktop_size() {
  return VEX::get_desktop_size();
}

int32_t ENGINE_SETTINGS_HOST::screen_width() {
  return VEX_GF::engine_resolution().x;
}

void ENGINE_SETTINGS_HOST::set_letterbox(bool on) {
  // Without a running game object the flag is not stored anywhere, and a later call has to set it
  // again.
  if (VEX::xcGAME)
    VEX::xcGAME->letterbox = on;
}

void ENGINE_SETTINGS_HOST::set_display_mode(int32_t width, int32_t height,
                                            bool full_screen, bool letterbox) {
  if (VEX::xcGAME)
    VEX::service_set_display_mode(VEX::xcGAME, width, height, full_screen,
                                  letterbox);
}

void ENGINE_SETTINGS_HOST::show_system_cursor(bool show) {
  if (VEX::xcWINDOW)
    VEX::xcWINDOW->show_cursor(show);
}

void ENGINE_SETTINGS_HOST::set_volumes(float music, float sound) {
  VEX_GF::G_SOUND_MANAGER *sounds = VEX_GF::fGetSoundManager();
  sounds->set_music_volume(music);
  sounds->set_sound_volume(sound);
}

void ENGINE_SETTINGS_HOST::set_cursor_from_player(
    const VEX_GF::gPlayer *player) {
  // A null player counts as choosing the custom cursor, so the cursor is shown when no player is
  // loaded.
  if (cursor)
    cursor->set_visible(!player || player->get_game_cursor());
}

void ENGINE_SETTINGS_HOST::set_gui_screen_size(int32_t width, int32_t height) {
  VEX::set_gui_screen_size(width, height);
}

void ENGINE_SETTINGS_HOST::relayout_windows(int32_t previous_width) {
  if (windows)
    windows->relayout_for_width(previous_width);
}

void ENGINE_SETTINGS_HOST::refresh_windows() {
  if (windows)
    windows->refresh_all();
}

void ENGINE_SETTINGS_HOST::level_width_changed(int32_t previous_width) {
  // The hook is empty unless a level is running, so a width change with no level does nothing.
  if (on_level_width_changed)
    on_level_width_changed(previous_width);
}

ENGINE_SETTINGS_HOST &engine_settings_host() {
  // A function-local static, built on the first call and kept until the process ends.
  static ENGINE_SETTINGS_HOST host;
  return host;
}

SETTINGS_HOST &settings_host() {
  // Checked on every call, so swapping the host takes effect at the next settings call.
  return host_in_force ? *host_in_force : engine_settings_host();
}

void set_settings_host(SETTINGS_HOST *host) {
  host_in_force = host;
}

} // namespace game
