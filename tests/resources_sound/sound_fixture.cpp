#include "resources_sound/sound_fixture.hpp"

#include <AL/al.h>

#include <mutex>

#include "oggwriter/ogg_writer.hpp"
#include "platform/xc_mutex.hpp"

namespace sound_tests {

std::vector<uint8_t> tone(double seconds, double frequency) {
  const std::vector<unsigned char> bytes =
      oggwriter::ogg_tone(frequency, seconds, 22050, 1);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

float gain_of(VEX::XC_SOUND *sound) {
  std::lock_guard<VEX::XC_MUTEX> lock(VEX::xcAUDIO_LOCK);
  if (!sound || sound->source() == 0)
    return -1.0f;
  float gain = -1.0f;
  alGetSourcef(sound->source(), AL_GAIN, &gain);
  return gain;
}

int32_t FAKE_SOUND_RESOURCES::references(const std::string &name) const {
  const auto found = loaded.find(name);
  return found == loaded.end() ? 0 : found->second.references;
}

int32_t FAKE_SOUND_RESOURCES::buffer_count_of(const std::string &name) const {
  const auto found = loaded.find(name);
  return found == loaded.end() ? 0 : found->second.buffer_count;
}

FAKE_SOUND_RESOURCES::LOADED *
FAKE_SOUND_RESOURCES::loaded_by(const void *form) {
  for (auto &entry : loaded)
    if (form &&
        (entry.second.document.get() == form || entry.second.sound == form))
      return &entry.second;
  return nullptr;
}

pugi::xml_document *FAKE_SOUND_RESOURCES::get_xml(const std::string &name) {
  const auto file = files.find(name);
  if (file == files.end())
    return nullptr;
  LOADED &entry = loaded[name];
  if (!entry.document) {
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->load_buffer(file->second.data(), file->second.size()))
      return nullptr;
    entry.document = std::move(document);
  }
  ++entry.references;
  return entry.document.get();
}

void FAKE_SOUND_RESOURCES::release_xml(const pugi::xml_document *document) {
  if (LOADED *entry = loaded_by(document))
    --entry->references;
}

VEX::XC_SOUND *FAKE_SOUND_RESOURCES::get_sound(const std::string &name,
                                               int32_t buffer_count,
                                               bool streamed) {
  const auto file = files.find(name);
  if (file == files.end())
    return nullptr;
  LOADED &entry = loaded[name];
  if (!entry.sound) {
    entry.sound = device.create_sound(file->second.data(),
                                      static_cast<int32_t>(file->second.size()),
                                      buffer_count, streamed);
    if (!entry.sound)
      return nullptr;
    entry.buffer_count = buffer_count;
  }
  ++entry.references;
  return entry.sound;
}

void FAKE_SOUND_RESOURCES::release_sound(VEX::XC_SOUND *sound) {
  if (LOADED *entry = loaded_by(sound))
    --entry->references;
}

} // namespace sound_tests
