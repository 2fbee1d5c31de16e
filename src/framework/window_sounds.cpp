/*
 * Routes window sounds through one replaceable player and falls back to the sound manager while
 * that player is empty; set_window_sound_player swaps the player and hands back the old one.
 */
#include "framework/window_sounds.hpp"

#include <utility>

#include "resources/g_sound_manager.hpp"

namespace VEX_GF {

namespace {
XF_WINDOW_SOUND &installed_player() {
  // The function-local static is built on first use, so the order of static initialisation does
  // not matter.
  static XF_WINDOW_SOUND player;
  return player;
}
} // namespace

void play_window_sound(const std::string &name) {
  if (installed_player())
    installed_player()(name);
  else
    fGetSoundManager()->play(name, false, 0.0f, 0.0f);
}

XF_WINDOW_SOUND set_window_sound_player(XF_WINDOW_SOUND player) {
  XF_WINDOW_SOUND previous = std::move(installed_player());
  installed_player() = std::move(player);
  return previous;
}

} // namespace VEX_GF
