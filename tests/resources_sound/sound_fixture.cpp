/*
 * Helpers for the sound tests. tone makes Ogg tone bytes, and gain_of reads a sound's OpenAL gain.
 * TEST_RESOURCES writes files into its scratch data folder and mounts that folder again so the
 * resource manager sees them.
 */
#include "resources_sound/sound_fixture.hpp"

#include <AL/al.h>

#include <mutex>

#include "PRIMITIVES/xc_resource.hpp"
#include "oggwriter/ogg_writer.hpp"
#include "platform/xc_mutex.hpp"

namespace sound_tests {

std::vector<uint8_t> tone(double seconds, double frequency) {
  // The tone is 22050 Hz mono, and the writer's unsigned char bytes are copied into the uint8_t
  // vector the callers take.
  const std::vector<unsigned char> bytes =
      oggwriter::ogg_tone(frequency, seconds, 22050, 1);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

float gain_of(VEX::XC_SOUND *sound) {
  // The audio lock is held across both the source check and the OpenAL query.
  std::lock_guard<VEX::XC_MUTEX> lock(VEX::xcAUDIO_LOCK);
  if (!sound || sound->source() == 0)
    return -1.0f;
  float gain = -1.0f;
  alGetSourcef(sound->source(), AL_GAIN, &gain);
  return gain;
}

TEST_RESOURCES::TEST_RESOURCES(VEX::XC_SOUND_DEVICE &device)
    : factory(device),
      file_system(std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path())),
      resource_manager(std::make_unique<VEX::XC_RESOURCE_MANAGER>(
          *file_system, nullptr, &factory)) {}

void TEST_RESOURCES::add_file(const std::string &name,
                              const std::vector<uint8_t> &bytes) {
  file_fixtures::write_file(temp.file("Resources/" + name), bytes);
  // Mounting the root repository again after each write is what lets the manager find the file
  // just written.
  resource_manager->add_repository("");
}

void TEST_RESOURCES::add_file(const std::string &name,
                              const std::string &text) {
  add_file(name, file_fixtures::bytes_of(text));
}

int32_t TEST_RESOURCES::references(const std::string &name) const {
  const VEX::XC_RESOURCE *entry = resource_manager->find(name);
  return entry ? entry->count : 0;
}

} // namespace sound_tests
