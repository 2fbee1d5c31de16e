/*
 * Holds a group's sounds in a name-ordered map and plays them at the group's shared gain. The
 * playlist remembers the current sound by name and steps to the next key. Restarts and delayed
 * starts happen under the engine's audio lock.
 */
#include "resources/g_sound_group.hpp"

#include <mutex>

#include <pugixml.hpp>

#include "platform/xc_mutex.hpp"
#include "platform/xc_sound.hpp"

namespace VEX_GF {

void G_SOUND_GROUP::load_xml(const pugi::xml_node &node) {
  for (const pugi::xml_node &child : node.children()) {
    if (child.type() != pugi::node_element)
      continue;
    auto item = std::make_unique<G_SOUND_BANK_ITEM>();
    item->load_xml(child);
    // Keyed by the item's own name attribute, so a later item of that name replaces the earlier.
    sounds[item->name] = std::move(item);
  }
}

G_SOUND_BANK_ITEM *G_SOUND_GROUP::find(const std::string &name) const {
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second.get();
}

int32_t G_SOUND_GROUP::play(const std::string &name) {
  G_SOUND_BANK_ITEM *item = find(name);
  return item ? play_item(*item) : -1;
}

int32_t G_SOUND_GROUP::play_item(G_SOUND_BANK_ITEM &item) {
  if (!item.sound)
    return -1;
  // At volume 0 nothing restarts, yet the answer is still 1.
  if (volume > 0) {
    // The restart and the gain change are made together while xcAUDIO_LOCK is held.
    std::lock_guard<VEX::XC_MUTEX> lock(VEX::xcAUDIO_LOCK);
    item.sound->restart();
    item.sound->set_gain(volume);
  }
  return 1;
}

int32_t G_SOUND_GROUP::play_delayed(const std::string &name, float seconds) {
  G_SOUND_BANK_ITEM *item = find(name);
  if (!item || !item->sound)
    return -1;
  if (volume > 0) {
    std::lock_guard<VEX::XC_MUTEX> lock(VEX::xcAUDIO_LOCK);
    item->sound->play_delayed(seconds);
    item->sound->set_gain(volume);
  }
  return 1;
}

void G_SOUND_GROUP::set_volume(float gain) {
  volume = gain;
  for (auto &entry : sounds)
    if (entry.second->sound)
      entry.second->sound->set_gain(volume);
}

int32_t G_SOUND_GROUP::start_playlist() {
  if (sounds.empty())
    return -1;
  // std::map orders its keys, so the first sound is the smallest name, not the first in the XML.
  current = sounds.begin()->first;
  play_item(*sounds.begin()->second);
  playlist = 1;
  return 1;
}

void G_SOUND_GROUP::next() {
  if (sounds.empty())
    return;
  const G_SOUND_BANK_ITEM *playing = find(current);
  // While the current sound still plays, this step is skipped; the bank tries again after its next
  // period.
  if (playing && playing->sound && playing->sound->is_playing())
    return;
  // upper_bound finds the following name even after the current one was removed. With sounds a, b
  // and c and current c, the end is reached and a plays.
  auto following = sounds.upper_bound(current);
  if (following == sounds.end())
    following = sounds.begin();
  current = following->first;
  play_item(*following->second);
}

void G_SOUND_GROUP::clear() {
  sounds.clear();
}

} // namespace VEX_GF
