// Test support for the sound manager and the sound bank: a sound device on
// OpenAL Soft's null backend, and resources by name that hand out parsed
// XML and real sounds from bytes kept in memory, counting references the way
// the resource manager does (one object per name, shared by every get).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "resources/g_sound_resources.hpp"

namespace sound_tests {

// A whole-decoded tone of that many seconds, as Ogg Vorbis bytes.
std::vector<uint8_t> tone(double seconds, double frequency = 440.0);

// The gain of the sound's source; -1 when it holds none.
float gain_of(VEX::XC_SOUND *sound);

class FAKE_SOUND_RESOURCES : public VEX_GF::G_SOUND_RESOURCES {
public:
  explicit FAKE_SOUND_RESOURCES(VEX::XC_SOUND_DEVICE &device)
      : device(device) {}

  void add_file(const std::string &name, const std::vector<uint8_t> &bytes) {
    files[name] = bytes;
  }
  void add_file(const std::string &name, const std::string &text) {
    files[name] = std::vector<uint8_t>(text.begin(), text.end());
  }
  // References held on the name's loaded form (0 when never loaded).
  int32_t references(const std::string &name) const;
  // The counts the sound of that name was created with.
  int32_t buffer_count_of(const std::string &name) const;

  pugi::xml_document *get_xml(const std::string &name) override;
  void release_xml(const pugi::xml_document *document) override;
  VEX::XC_SOUND *get_sound(const std::string &name, int32_t buffer_count,
                           bool streamed) override;
  void release_sound(VEX::XC_SOUND *sound) override;

private:
  struct LOADED {
    std::unique_ptr<pugi::xml_document> document;
    VEX::XC_SOUND *sound = nullptr;
    int32_t buffer_count = 0;
    int32_t references = 0;
  };
  LOADED *loaded_by(const void *form);

  VEX::XC_SOUND_DEVICE &device;
  std::map<std::string, std::vector<uint8_t>> files;
  std::map<std::string, LOADED> loaded;
};

// Opens the device, installs the resources and a frame time of 1/8 s (exact
// in binary, so clock sums compare exactly).
class SOUND_TEST : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 0);
    device.open();
    ASSERT_TRUE(device.is_open());
    VEX::xcSOUND_DEVICE = &device;
    VEX_GF::gSoundResources = &resources;
    VEX::xcFRAME_DELTA = 0.125f;
  }
  void TearDown() override {
    VEX_GF::gSoundResources = nullptr;
    VEX::xcSOUND_DEVICE = nullptr;
  }

  VEX::XC_SOUND_DEVICE device;
  FAKE_SOUND_RESOURCES resources{device};
};

} // namespace sound_tests
