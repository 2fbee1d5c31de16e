// The framework's player profile: the settings every game keeps for each
// player (name, two volumes, cursor choice, screen mode). A game derives its
// own profile from it and adds its own attributes and children to the same
// `player` element of players.xml.
//
// Volumes run from 0 to 100 and are written with "%g" whatever the user's
// locale is. Profiles are deleted through this base (the player list holds
// them so), hence the virtual destructor. Main thread only.
#pragma once

#include <iosfwd>
#include <string>

namespace pugi {
class xml_node;
}

namespace VEX_GF {

class gPlayer {
public:
  static constexpr float DEFAULT_VOLUME = 50.0f;

  gPlayer() = default;
  explicit gPlayer(const std::wstring &name);
  gPlayer(const gPlayer &other) = default;
  // Runs load on the element.
  explicit gPlayer(const pugi::xml_node &element);
  gPlayer &operator=(const gPlayer &) = default;
  virtual ~gPlayer() = default;

  // Missing attributes give an empty name, 0 or false; a volume is brought
  // into 0..100, and one that is no finite number reads as the default.
  virtual void load(const pugi::xml_node &element);
  // Appends name, sound_volume, music_volume, game_cursor, full_screen in
  // this order.
  virtual void save(pugi::xml_node &element) const;
  // Two hooks a game's profile must define; nothing calls them.
  virtual void reserved_hook_one() = 0;
  virtual void reserved_hook_two() = 0;

  std::wstring get_name() const { return name; }
  std::string get_name_utf8() const;
  float get_sound_volume() const { return sound_volume; }
  void set_sound_volume(float volume) { sound_volume = volume; }
  float get_music_volume() const { return music_volume; }
  void set_music_volume(float volume) { music_volume = volume; }
  bool get_game_cursor() const { return game_cursor; }
  void set_game_cursor(bool on) { game_cursor = on; }

  // The name in UTF-8 and a newline, then the raw bytes of both volumes (4
  // each), the cursor choice and the screen mode (1 each). read_text reads
  // the same, and only from a stream in a good state.
  void write_text(std::ostream &out) const;
  void read_text(std::istream &in);

  float sound_volume = DEFAULT_VOLUME;
  float music_volume = DEFAULT_VOLUME;
  bool game_cursor = true;
  // Read and written directly by the options and the screen-mode code.
  bool full_screen = true;

protected:
  std::wstring name;
};

} // namespace VEX_GF
