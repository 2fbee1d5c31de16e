/*
 * Plays the game's named sounds from one XML list, split into music and effects with a volume each
 * and a shared mute. It can also loop a sound in timed on and off phases. The list document is
 * held from load until replaced, cleared or destroyed. Sounds are referenced from the resource
 * manager when read and handed back by release_all. update, called once per frame, advances a
 * clock and moves each active cycle between its sounding and pausing phases by stopping and
 * replaying the sound.
 */
#include "resources/g_sound_manager.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX_GF {

using VEX::xcRESOURCE_MANAGER;

namespace {

// NaN and values below 0 give 0, values above 1 give 1.
float unit_gain(float gain) {
  // Written as !(gain > 0) so NaN also gives 0.
  if (!(gain > 0.0f))
    return 0.0f;
  return gain > 1.0f ? 1.0f : gain;
}

} // namespace

G_SOUND_MANAGER::~G_SOUND_MANAGER() {
  hold_list(nullptr);
}

void G_SOUND_MANAGER::clear() {
  // The sounds are handed back before the maps are cleared, while their pointers are still known.
  release_all();
  hold_list(nullptr);
  sounds_.clear();
  music_.clear();
  cycles_.clear();
  list_name_.clear();
  // Both volumes return to 0.5 and mute is lifted.
  music_volume_ = sound_volume_ = 0.5f;
  muted_ = 0;
  clock_ = 0.0;
}

void G_SOUND_MANAGER::hold_list(pugi::xml_document *document) {
  // The previous document is handed back before the new one is held, so at most one list is held.
  if (list_document_ && xcRESOURCE_MANAGER)
    xcRESOURCE_MANAGER->release_xml(list_document_);
  list_document_ = document;
}

bool G_SOUND_MANAGER::load(const std::string &list) {
  // Recorded even when the load then fails.
  list_name_ = list;
  pugi::xml_document *document =
      xcRESOURCE_MANAGER ? xcRESOURCE_MANAGER->get_xml(list) : nullptr;
  // A missing document leaves the previously held list in place.
  if (!document)
    return false;
  if (!document->child("sounds")) {
    xcRESOURCE_MANAGER->release_xml(document);
    // A document without a `sounds` root also drops the list held from before.
    hold_list(nullptr);
    return false;
  }
  hold_list(document);
  read_sounds();
  return true;
}

void G_SOUND_MANAGER::read_sounds() {
  if (!list_document_)
    return;
  for (const pugi::xml_node &entry :
       list_document_->child("sounds").children()) {
    if (entry.type() != pugi::node_element)
      continue;
    const pugi::xml_attribute name = entry.attribute("name");
    const pugi::xml_attribute path = entry.attribute("path");
    const pugi::xml_attribute buffcount = entry.attribute("buffcount");
    const pugi::xml_attribute streamed = entry.attribute("streamed");
    // All four attributes are required; music is optional and counts as false when absent.
    if (!name || !path || !buffcount || !streamed)
      continue;
    // A name already known keeps its first sound, so loading again adds only new names.
    if (sounds_.count(name.as_string()))
      continue;
    VEX::XC_SOUND *sound =
        xcRESOURCE_MANAGER
            ? xcRESOURCE_MANAGER->get_sound(
                  path.as_string(), VEX::text_to_int(buffcount.as_string()),
                  streamed.as_bool())
            : nullptr;
    // The name is entered even when no sound was taken, so has_sound can be true while find gives
    // null.
    sounds_[name.as_string()] = sound;
    music_[name.as_string()] = entry.attribute("music").as_bool();
  }
}

void G_SOUND_MANAGER::play(const std::string &name, bool looped,
                           float play_seconds, float pause_seconds) {
  // A cycle record is made only for a looped sound with both durations nonzero. phase_start 0
  // tells update to start timing at its next call.
  if (looped && play_seconds != 0.0f && pause_seconds != 0.0f) {
    VEX::XS_SOUND_CYCLE &cycle = cycles_[name];
    cycle.play_seconds = play_seconds;
    cycle.pause_seconds = pause_seconds;
    cycle.phase_start = 0.0f;
    cycle.pausing = 0;
    cycle.active = 1;
  }
  VEX::XC_SOUND *sound = find(name);
  if (!sound)
    return;
  sound->set_looping(looped);
  sound->play();
  // The gain is set after play and follows the sound's music flag; it is 0 while muted.
  sound->set_gain(gain_for(is_music(name)));
}

void G_SOUND_MANAGER::stop(const std::string &name) {
  const auto cycle = cycles_.find(name);
  // The record stays in the map but inactive, so update skips it until play sets it up again.
  if (cycle != cycles_.end()) {
    cycle->second.phase_start = 0.0f;
    cycle->second.pausing = 0;
    cycle->second.active = 0;
  }
  if (VEX::XC_SOUND *sound = find(name))
    sound->stop();
}

bool G_SOUND_MANAGER::is_playing(const std::string &name) const {
  const VEX::XC_SOUND *sound = find(name);
  return sound && sound->playing();
}

bool G_SOUND_MANAGER::has_sound(const std::string &name) const {
  return sounds_.count(name) != 0;
}

VEX::XC_SOUND *G_SOUND_MANAGER::find(const std::string &name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second;
}

const VEX::XS_SOUND_CYCLE *
G_SOUND_MANAGER::cycle(const std::string &name) const {
  const auto found = cycles_.find(name);
  return found == cycles_.end() ? nullptr : &found->second;
}

void G_SOUND_MANAGER::update() {
  clock_ += VEX::xcFRAME_DELTA;
  for (auto &entry : cycles_) {
    VEX::XS_SOUND_CYCLE &cycle = entry.second;
    if (!cycle.active)
      continue;
    if (cycle.phase_start == 0.0f)
      cycle.phase_start = static_cast<float>(clock_);
    // Play 2 and pause 1: first seen at clock 5.0, stopped and pausing at 7.0, replayed at 8.0,
    // then timed again from the following update.
    const double elapsed = clock_ - cycle.phase_start;
    if (cycle.pausing) {
      if (elapsed >= cycle.pause_seconds) {
        cycle.phase_start = static_cast<float>(clock_);
        // The play call below finds this same entry in cycles_, so no element is added while the
        // map is being iterated.
        cycle.pausing = 0;
        // Resets the record: the sounding phase is timed from the next
        // update on.
        play(entry.first, true, cycle.play_seconds, cycle.pause_seconds);
      }
    } else if (elapsed >= cycle.play_seconds) {
      cycle.phase_start = static_cast<float>(clock_);
      cycle.pausing = 1;
      if (VEX::XC_SOUND *sound = find(entry.first))
        sound->stop();
    }
  }
}

bool G_SOUND_MANAGER::is_music(const std::string &name) const {
  const auto found = music_.find(name);
  return found != music_.end() && found->second;
}

float G_SOUND_MANAGER::gain_for(bool music) const {
  // Muting gives 0 without touching the stored volumes.
  if (muted_)
    return 0.0f;
  return music ? music_volume_ : sound_volume_;
}

void G_SOUND_MANAGER::apply_volume(bool music) {
  const float gain = gain_for(music);
  for (const auto &entry : sounds_)
    if (entry.second && is_music(entry.first) == music)
      entry.second->set_gain(gain);
}

void G_SOUND_MANAGER::set_music_volume(float gain) {
  // While muted, the stored volume is kept and the value passed is ignored; apply_volume then
  // applies 0.
  if (!muted_)
    music_volume_ = unit_gain(gain);
  apply_volume(true);
}

void G_SOUND_MANAGER::set_sound_volume(float gain) {
  if (!muted_)
    sound_volume_ = unit_gain(gain);
  apply_volume(false);
}

void G_SOUND_MANAGER::set_mute(bool on) {
  // muted_ is set before the calls. When muting, the stored volumes survive the zero calls; when
  // unmuting, each stored volume is re-applied through its setter.
  muted_ = on ? 1 : 0;
  if (on) {
    set_music_volume(0.0f);
    set_sound_volume(0.0f);
  } else {
    set_music_volume(music_volume_);
    set_sound_volume(sound_volume_);
  }
}

void G_SOUND_MANAGER::release_all() {
  for (auto &entry : sounds_) {
    if (entry.second && xcRESOURCE_MANAGER)
      xcRESOURCE_MANAGER->release_sound(entry.second);
    // Names stay in the map with null sounds, so has_sound still answers true.
    entry.second = nullptr;
  }
}

G_SOUND_MANAGER *fGetSoundManager() {
  // Made on the first call and destroyed at process end, which runs the destructor's release of
  // the held list.
  static G_SOUND_MANAGER manager;
  return &manager;
}

} // namespace VEX_GF
