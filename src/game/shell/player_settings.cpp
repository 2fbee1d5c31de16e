/*
 * Applies either a player's choices or the no-player defaults through the settings host: the
 * cursor, screen width and display mode, volumes and current player. It reads the engine's width
 * first and re-lays out windows and a running level only if the width changed.
 */
#include "game/shell/player_settings.hpp"

#include "framework/g_player.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "game/shell/settings_host.hpp"

namespace game {
namespace {

// Used for both music and sound when there is no player, on the host's 0-to-1 scale.
constexpr float NO_PLAYER_VOLUME = 0.5f;

int32_t screen_width_for(bool full_screen) {
  // Because && binds before ?:, the wide width needs both a wide desktop and full screen; a wide
  // desktop in a window gets the narrow width.
  return gWideDesktop && full_screen ? WIDE_SCREEN_WIDTH : NARROW_SCREEN_WIDTH;
}

} // namespace

void apply_player_settings(VEX_GF::gPlayer *player) {
  SETTINGS_HOST &host = settings_host();
  // Read before the display mode changes, so the check below compares the new width against the
  // old one.
  const int32_t previous_width = host.screen_width();
  if (player) {
    host.show_system_cursor(!player->get_game_cursor());
    gScreenSettings.width = screen_width_for(player->full_screen);
    gScreenSettings.height = SCREEN_HEIGHT;
    host.set_display_mode(gScreenSettings.width, SCREEN_HEIGHT,
                          player->full_screen, gWideDesktop);
    // Dividing by 100 puts the player's value on the host's 0-to-1 scale; a stored 80 becomes 0.8.
    host.set_volumes(player->get_music_volume() / 100.0f,
                     player->get_sound_volume() / 100.0f);
    if (gPlayer_Pluvo *listed = fGetPlayers().find(player->get_name()))
      fGetPlayers().current = listed;
  } else {
    host.show_system_cursor(false);
    // The width follows the full-screen value from Settings.xml, read before that flag is forced
    // on below.
    gScreenSettings.width = screen_width_for(gScreenSettings.full_screen);
    gScreenSettings.height = SCREEN_HEIGHT;
    gScreenSettings.full_screen = true;
    host.set_display_mode(gScreenSettings.width, SCREEN_HEIGHT, true,
                          gWideDesktop);
    host.set_volumes(NO_PLAYER_VOLUME, NO_PLAYER_VOLUME);
  }
  host.set_cursor_from_player(player);
  host.set_gui_screen_size(gScreenSettings.width, gScreenSettings.height);
  if (gScreenSettings.width != previous_width) {
    host.relayout_windows(previous_width);
    host.level_width_changed(previous_width);
  }
  host.refresh_windows();
}

} // namespace game
