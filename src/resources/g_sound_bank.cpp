/*
 * Keeps sound groups by name and forwards loading, playing and volume calls to the group found,
 * answering with status codes when it is missing. Sounds are taken from and handed back to the
 * engine's resource manager a whole group at a time. update, called each frame, steps every group
 * whose playlist runs.
 */
#include "resources/g_sound_bank.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX_GF {

void G_SOUND_BANK::load_xml(const pugi::xml_node &node) {
  for (const pugi::xml_node &child : node.children()) {
    if (child.type() != pugi::node_element)
      continue;
    auto group = std::make_unique<G_SOUND_GROUP>();
    group->load_xml(child);
    // Map assignment replaces, and deletes, any earlier group of the same name.
    groups[child.attribute("name").as_string()] = std::move(group);
  }
}

G_SOUND_GROUP *G_SOUND_BANK::find_group(const std::string &name) const {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : found->second.get();
}

int32_t G_SOUND_BANK::load(const std::string &group) {
  G_SOUND_GROUP *found = find_group(group);
  if (!found)
    return 0;
  for (auto &entry : found->sounds) {
    G_SOUND_BANK_ITEM &item = *entry.second;
    // Items already holding a sound are skipped, so loading a group twice takes no second
    // reference.
    if (!item.sound && VEX::xcRESOURCE_MANAGER)
      item.sound = VEX::xcRESOURCE_MANAGER->get_sound(
          item.path, item.cnt_buffers, item.streamed != 0);
  }
  return 1;
}

int32_t G_SOUND_BANK::unload(const std::string &group) {
  G_SOUND_GROUP *found = find_group(group);
  if (!found)
    return 0;
  for (auto &entry : found->sounds)
    entry.second->release();
  return 1;
}

int32_t G_SOUND_BANK::play(const std::string &group, const std::string &sound) {
  G_SOUND_GROUP *found = find_group(group);
  return found ? found->play(sound) : -1;
}

int32_t G_SOUND_BANK::play_delayed(const std::string &group,
                                   const std::string &sound, float seconds) {
  G_SOUND_GROUP *found = find_group(group);
  return found ? found->play_delayed(sound, seconds) : -1;
}

int32_t G_SOUND_BANK::set_volume(const std::string &group, float percent) {
  G_SOUND_GROUP *found = find_group(group);
  if (!found)
    return -1;
  // The percentage becomes a gain: 50 gives 0.5.
  found->set_volume(percent / 100.0f);
  return 1;
}

float G_SOUND_BANK::length(const std::string &group,
                           const std::string &sound) const {
  const G_SOUND_GROUP *found = find_group(group);
  const G_SOUND_BANK_ITEM *item = found ? found->find(sound) : nullptr;
  return item && item->sound ? static_cast<float>(item->sound->duration())
                             : 0.0f;
}

int32_t G_SOUND_BANK::play_playlist(const std::string &group, float period) {
  // The bank's fields are set before the lookup, so the timer restarts even when the group is
  // unknown.
  playlist = 1;
  this->period = period;
  timer = 0.0f;
  G_SOUND_GROUP *found = find_group(group);
  return found ? found->start_playlist() : -1;
}

void G_SOUND_BANK::update() {
  if (!playlist)
    return;
  timer += VEX::xcFRAME_DELTA;
  if (timer < period)
    return;
  // The timer goes back to 0 rather than down by period, so leftover time is dropped: with a
  // period of 1 and frames of 0.4 seconds, steps come at 1.2, 2.4 and so on.
  timer = 0.0f;
  // Every group marked as a playlist steps, not only the one started last.
  for (auto &entry : groups)
    if (entry.second->playlist)
      entry.second->next();
}

int32_t G_SOUND_BANK::clear_group(const std::string &group) {
  G_SOUND_GROUP *found = find_group(group);
  if (!found)
    return 0;
  found->clear();
  return 1;
}

size_t G_SOUND_BANK::count_sounds() const {
  size_t total = 0;
  for (const auto &entry : groups)
    total += entry.second->count();
  return total;
}

} // namespace VEX_GF
