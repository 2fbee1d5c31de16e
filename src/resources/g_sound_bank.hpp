// Named groups of sounds read from XML, played one by one or as playlists.
// Offered by the framework; the game's own sounds go through the sound
// manager.
//
// The XML node handed to load_xml has one child element per group (with a
// `name`), each with one child element per sound (attributes `name`, `path`,
// `streamed`, `cnt_buffers`, `looped`); element names are not read. Sounds
// are taken from the engine's resource manager (xcRESOURCE_MANAGER) by load
// and handed back by unload.
//
// A playlist steps at most once per period: a sound that ended early waits
// for the next check. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "resources/g_sound_group.hpp"

namespace VEX_GF {

class G_SOUND_BANK {
public:
  using GROUPS = std::map<std::string, std::unique_ptr<G_SOUND_GROUP>>;

  // Adds one group per child element at volume 1; a later group of a name
  // replaces the earlier.
  void load_xml(const pugi::xml_node &node);
  G_SOUND_GROUP *find_group(const std::string &name) const;

  // Takes a sound for every item of the group that has none: 1, or 0 for an
  // unknown group.
  int32_t load(const std::string &group);
  // Hands every sound of the group back: 1, or 0 for an unknown group.
  int32_t unload(const std::string &group);

  // -1 for an unknown group or sound, or a sound not loaded; else 1.
  int32_t play(const std::string &group, const std::string &sound);
  int32_t play_delayed(const std::string &group, const std::string &sound,
                       float seconds);
  // The group's volume from a percentage 0 to 100: -1 for an unknown group,
  // else 1.
  int32_t set_volume(const std::string &group, float percent);
  // Seconds; 0 for an unknown or unloaded sound.
  float length(const std::string &group, const std::string &sound) const;

  // Starts stepping the group every period seconds from its first sound in
  // name order. The bank's stepping is switched on even for an unknown group
  // (-1) or an empty one (-1); else 1.
  int32_t play_playlist(const std::string &group, float period);
  // Once per frame: counts xcFRAME_DELTA and, each time a period has passed,
  // steps every playlist group.
  void update();

  // Deletes every item of the group without handing their sounds back:
  // 1, or 0 for an unknown group.
  int32_t clear_group(const std::string &group);
  size_t count() const { return groups.size(); }
  size_t count_sounds() const;

  GROUPS groups;
  uint8_t playlist = 0;
  float period = 1.0f;
  float timer = 0.0f;
};

} // namespace VEX_GF
