#include "framework/g_player.hpp"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"

namespace VEX_GF {
namespace {

std::string volume_text(float volume) {
  char text[64];
  VEX::format_c(text, sizeof text, "%g", static_cast<double>(volume));
  return text;
}

// A volume is a percentage; a hand-edited file may hold anything, and NaN
// or a huge value would reach the sound device as it is.
float bounded_volume(float volume) {
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, 100.0f)
                               : gPlayer::DEFAULT_VOLUME;
}

} // namespace

gPlayer::gPlayer(const std::wstring &name) : name(name) {}

gPlayer::gPlayer(const pugi::xml_node &element) {
  // A constructor cannot reach a derived load; the game's profile loads its
  // own part itself.
  gPlayer::load(element);
}

void gPlayer::load(const pugi::xml_node &element) {
  name = pugi::as_wide(element.attribute("name").as_string());
  // pugixml's as_float follows the process locale; ours does not.
  sound_volume = bounded_volume(
      VEX::text_to_float(element.attribute("sound_volume").as_string()));
  music_volume = bounded_volume(
      VEX::text_to_float(element.attribute("music_volume").as_string()));
  game_cursor = element.attribute("game_cursor").as_bool();
  full_screen = element.attribute("full_screen").as_bool();
}

void gPlayer::save(pugi::xml_node &element) const {
  element.append_attribute("name") = get_name_utf8().c_str();
  element.append_attribute("sound_volume") = volume_text(sound_volume).c_str();
  element.append_attribute("music_volume") = volume_text(music_volume).c_str();
  element.append_attribute("game_cursor") = game_cursor ? "true" : "false";
  element.append_attribute("full_screen") = full_screen ? "true" : "false";
}

std::string gPlayer::get_name_utf8() const {
  return pugi::as_utf8(name);
}

void gPlayer::write_text(std::ostream &out) const {
  out << get_name_utf8() << '\n';
  out.write(reinterpret_cast<const char *>(&sound_volume), 4);
  out.write(reinterpret_cast<const char *>(&music_volume), 4);
  out.write(reinterpret_cast<const char *>(&game_cursor), 1);
  out.write(reinterpret_cast<const char *>(&full_screen), 1);
}

void gPlayer::read_text(std::istream &in) {
  if (!in.good())
    return;
  std::string utf8;
  std::getline(in, utf8);
  name = pugi::as_wide(utf8);
  in.read(reinterpret_cast<char *>(&sound_volume), 4);
  in.read(reinterpret_cast<char *>(&music_volume), 4);
  sound_volume = bounded_volume(sound_volume);
  music_volume = bounded_volume(music_volume);
  char flag = 0;
  if (in.read(&flag, 1))
    game_cursor = flag != 0;
  if (in.read(&flag, 1))
    full_screen = flag != 0;
}

} // namespace VEX_GF
