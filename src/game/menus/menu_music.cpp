/*
 * Routes menu music through an installed player, or through a default one that talks to the sound
 * manager. bring_back_title_music swaps the world's track for the looped title music unless the
 * title music is already playing.
 */
#include "game/menus/menu_music.hpp"

#include "resources/g_sound_manager.hpp"

namespace game {
namespace {

MENU_MUSIC default_music;
MENU_MUSIC *installed = nullptr;

} // namespace

void MENU_MUSIC::play_looped(const std::string &name) {
  if (VEX_GF::G_SOUND_MANAGER *sounds = VEX_GF::fGetSoundManager())
    sounds->play(name, true, 0.0f, 0.0f);
}

void MENU_MUSIC::stop(const std::string &name) {
  if (VEX_GF::G_SOUND_MANAGER *sounds = VEX_GF::fGetSoundManager())
    sounds->stop(name);
}

bool MENU_MUSIC::is_playing(const std::string &name) const {
  VEX_GF::G_SOUND_MANAGER *sounds = VEX_GF::fGetSoundManager();
  return sounds && sounds->is_playing(name);
}

MENU_MUSIC &menu_music() {
  // A null pointer from set_menu_music falls back to the default player.
  return installed ? *installed : default_music;
}

void set_menu_music(MENU_MUSIC *music) {
  installed = music;
}

std::string world_track(int32_t world) {
  return "music_track" + std::to_string(world);
}

void bring_back_title_music(int32_t world) {
  MENU_MUSIC &music = menu_music();
  // The early return leaves a title music that is already playing, and the world track, untouched.
  if (music.is_playing("music_title"))
    return;
  music.stop(world_track(world));
  music.play_looped("music_title");
}

} // namespace game
