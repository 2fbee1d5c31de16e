// The game's single entry to sound: the sounds of the sound list by name,
// the music and effect volumes, mute, and play-and-pause cycles.
//
// The sound list ("xml sounds.xml" in the game) has the root `sounds`; every
// child element is one sound with the attributes `name`, `path` (resource
// name of the Ogg Vorbis data), `buffcount`, `streamed` (all four required)
// and `music` (optional). `streamed` true decodes the sound whole when it is
// loaded; false decodes it while it plays. Flags are true when the value
// begins with 1, t, T, y or Y. An entry missing a required attribute is
// skipped, and the first entry of a name wins; a sound whose data cannot be
// loaded keeps its name with no sound, so it is known but silent. Nothing is
// reported.
//
// A cycle (a looped play with both times non-zero) sounds for play seconds,
// stops, stays silent for pause seconds, and plays again from the start, on
// the manager's clock, which only update advances. Gains are set only on
// sounds that hold a source at that moment; a sound started later gets the
// current gain from play.
//
// The list and the sounds come from the engine's resource manager
// (xcRESOURCE_MANAGER), each with one reference; while there is none nothing
// loads and nothing is handed back, so the engine clears the pointer when it
// destroys the resource manager.
//
// Main thread only. The sounds' own operations take the audio lock, so the
// audio thread cannot take a source away while a gain is set on it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "resources/xs_sound_cycle.hpp"

namespace pugi {
class xml_document;
}

namespace VEX {
class XC_SOUND;
}

namespace VEX_GF {

class G_SOUND_MANAGER {
public:
  G_SOUND_MANAGER() = default;
  // Hands the sound list back; the sounds are handed back by release_all.
  ~G_SOUND_MANAGER();
  G_SOUND_MANAGER(const G_SOUND_MANAGER &) = delete;
  G_SOUND_MANAGER &operator=(const G_SOUND_MANAGER &) = delete;

  // Reads the sound list of that resource name: false when it is missing,
  // unreadable or has no root `sounds` (then nothing changes but the name).
  bool load(const std::string &list);
  // Adds the entries of the held list to the sounds.
  void read_sounds();

  // Starts the sound (one already playing goes on, with the new loop flag)
  // and sets its gain. Looped with both times non-zero also (re)starts the
  // name's cycle, even for a name that is not listed.
  void play(const std::string &name, bool looped, float play_seconds,
            float pause_seconds);
  // Ends the name's cycle and stops the sound.
  void stop(const std::string &name);
  // The sound's own playing flag; false for an unknown name or no sound.
  bool is_playing(const std::string &name) const;
  // True for every listed name, with or without a sound.
  bool has_sound(const std::string &name) const;
  VEX::XC_SOUND *find(const std::string &name) const;

  // Once per frame: advances the clock by xcFRAME_DELTA and every active
  // cycle, in name order.
  void update();

  // Gains 0 to 1 (anything else is brought into that range). While muted
  // the value given is not kept.
  void set_music_volume(float gain);
  void set_sound_volume(float gain);
  // On: every sound gets gain 0, the volumes stay. Off: they apply again.
  void set_mute(bool on);

  // Hands every sound back to the resource manager. The names stay known
  // (has_sound), without sounds, so nothing plays afterwards.
  void release_all();
  // Hands the sounds and the list back and forgets them, the cycles and the
  // volumes: the manager is as the first call made it.
  void clear();

  float music_volume() const { return music_volume_; }
  float sound_volume() const { return sound_volume_; }
  bool muted() const { return muted_ != 0; }
  double clock() const { return clock_; }
  const std::string &list_name() const { return list_name_; }
  // The name's cycle record; null before its first cycled play.
  const VEX::XS_SOUND_CYCLE *cycle(const std::string &name) const;

private:
  bool is_music(const std::string &name) const;
  // The gain a sound of that kind plays at now.
  float gain_for(bool music) const;
  // Applies the current gain to every sound of that kind holding a source.
  void apply_volume(bool music);
  void hold_list(pugi::xml_document *document);

  std::map<std::string, VEX::XC_SOUND *> sounds_;
  std::map<std::string, bool> music_;
  // Once made, a record stays; stop only deactivates it.
  std::map<std::string, VEX::XS_SOUND_CYCLE> cycles_;
  std::string list_name_;
  // One reference of the resource manager's, from a successful load on.
  pugi::xml_document *list_document_ = nullptr;
  float music_volume_ = 0.5f;
  float sound_volume_ = 0.5f;
  uint8_t muted_ = 0;
  double clock_ = 0.0;
};

// The one sound manager, made by the first call and destroyed at process
// exit. Never null.
G_SOUND_MANAGER *fGetSoundManager();

} // namespace VEX_GF
