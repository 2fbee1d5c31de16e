// The menus' music: the title music and the world tracks, looped, through
// one replaceable player - by default the game's sound manager, in tests a
// recorder. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class MENU_MUSIC {
public:
  virtual ~MENU_MUSIC() = default;
  virtual void play_looped(const std::string &name);
  virtual void stop(const std::string &name);
  virtual bool is_playing(const std::string &name) const;
};

MENU_MUSIC &menu_music();
// Not owned; null brings the sound manager back.
void set_menu_music(MENU_MUSIC *music);

// "music_track<w>".
std::string world_track(int32_t world);
// When the title music is not playing: the world's track stops and the
// title music plays looped.
void bring_back_title_music(int32_t world);

} // namespace game
