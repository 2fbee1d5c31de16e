// A named group of a sound bank: its sounds by name, one volume for all of
// them, and a playlist that steps through them in name order.
//
// The playlist remembers its current sound by name, so deleting or
// replacing sounds while it runs is safe: a current sound that is gone
// counts as ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "resources/g_sound_bank_item.hpp"

namespace VEX_GF {

class G_SOUND_GROUP {
public:
  using SOUNDS = std::map<std::string, std::unique_ptr<G_SOUND_BANK_ITEM>>;

  // One item per child element; a later item of a name replaces the earlier.
  void load_xml(const pugi::xml_node &node);
  G_SOUND_BANK_ITEM *find(const std::string &name) const;
  size_t count() const { return sounds.size(); }

  // -1 for an unknown name or an item without a sound, else 1.
  int32_t play(const std::string &name);
  int32_t play_delayed(const std::string &name, float seconds);
  // Restarts the item's sound from its beginning at the group's volume;
  // nothing at volume 0. -1 when the item has no sound, else 1.
  int32_t play_item(G_SOUND_BANK_ITEM &item);
  // Gain 0 to 1, applied at once to every sound that is playing.
  void set_volume(float gain);
  // Plays the first sound and marks the group as a playlist; -1 when empty.
  int32_t start_playlist();
  // One playlist step: unless the current sound still plays, the next one
  // (wrapping to the first) plays.
  void next();
  // Deletes every item; their sounds keep their references.
  void clear();

  SOUNDS sounds;
  float volume = 1.0f;
  uint8_t playlist = 0;
  // Name of the playlist's current item.
  std::string current;
};

} // namespace VEX_GF
