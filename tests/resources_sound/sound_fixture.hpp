// Test support for the sound manager and the sound bank: a sound device on
// OpenAL Soft's null backend and the engine's resource manager over a
// temporary data folder, installed as xcRESOURCE_MANAGER, so sounds and the
// sound list load exactly as in the game.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_sound_device_factory.hpp"
#include "tools/scratch_folder.hpp"

namespace sound_tests {

// A whole-decoded tone of that many seconds, as Ogg Vorbis bytes.
std::vector<uint8_t> tone(double seconds, double frequency = 440.0);

// The gain of the sound's source; -1 when it holds none.
float gain_of(VEX::XC_SOUND *sound);

// The data folder with its main repository mounted. Files are added before
// anything of them loads: each addition mounts the folder again.
class TEST_RESOURCES {
public:
  explicit TEST_RESOURCES(VEX::XC_SOUND_DEVICE &device);

  void add_file(const std::string &name, const std::vector<uint8_t> &bytes);
  void add_file(const std::string &name, const std::string &text);
  // References held on the entry (0 for an unknown name).
  int32_t references(const std::string &name) const;
  VEX::XC_RESOURCE_MANAGER &manager() { return *resource_manager; }

private:
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  VEX::XC_SOUND_DEVICE_FACTORY factory;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> file_system;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> resource_manager;
};

// Opens the device, installs the resource manager and a frame time of 1/8 s
// (exact in binary, so clock sums compare exactly).
class SOUND_TEST : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 0);
    device.open();
    ASSERT_TRUE(device.is_open());
    VEX::xcSOUND_DEVICE = &device;
    VEX::xcRESOURCE_MANAGER = &resources.manager();
    VEX::xcFRAME_DELTA = 0.125f;
  }
  void TearDown() override {
    VEX::xcRESOURCE_MANAGER = nullptr;
    VEX::xcSOUND_DEVICE = nullptr;
  }

  VEX::XC_SOUND_DEVICE device;
  TEST_RESOURCES resources{device};
};

} // namespace sound_tests
