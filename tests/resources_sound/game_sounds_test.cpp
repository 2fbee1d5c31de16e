// The game's own sounds, as the build made them, loaded as the game loads
// them: each plays whole from memory. Their files are gone before the first
// play, so playing opens no file, and an effect holds no decoder by then, so
// its play decodes nothing. They play into a loopback output, the test taking
// the audio thread's part one 10 ms step at a time.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform_sound/loopback_output.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_sound_device_factory.hpp"
#include "tools/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using VEX_TEST::LOOPBACK_OUTPUT;

const fs::path kBuiltResources = fs::path(FLUMARA_BUILD_FOLDER) / "Resources";

// The names of the sound list, in its order.
std::vector<std::string> listed_sounds(const fs::path &list) {
  pugi::xml_document document;
  std::vector<std::string> names;
  if (document.load_file(list.c_str()))
    for (const pugi::xml_node sound : document.child("sounds").children())
      names.push_back(sound.attribute("name").as_string());
  return names;
}

TEST(GameSounds, EverySoundPlaysWholeFromMemoryWithItsFilesGone) {
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  const fs::path data = fs::path(temp.path()) / "Resources";
  fs::create_directories(data / "xml");
  fs::copy_file(kBuiltResources / "xml/sounds.xml", data / "xml/sounds.xml");
  fs::copy(kBuiltResources / "sounds", data / "sounds");
  const std::vector<std::string> names = listed_sounds(data / "xml/sounds.xml");
  ASSERT_GE(names.size(), 10u);

  LOOPBACK_OUTPUT output;
  ASSERT_TRUE(output.is_open());
  VEX::XC_SOUND_DEVICE device; // not opened: the output's context is current
  VEX::XC_SOUND_DEVICE_FACTORY factory(device);
  VEX::XC_FILE_SYSTEM files(temp.path());
  VEX::XC_RESOURCE_MANAGER resources(files, nullptr, &factory);
  ASSERT_EQ(resources.add_repository("xml"), VEX::XC_RESOURCE_MANAGER::MOUNTED);
  ASSERT_EQ(resources.add_repository("sounds"),
            VEX::XC_RESOURCE_MANAGER::MOUNTED);
  VEX::xcRESOURCE_MANAGER = &resources;
  {
    VEX_GF::G_SOUND_MANAGER sounds;
    ASSERT_TRUE(sounds.load("xml sounds.xml"));
    fs::remove_all(data);

    for (const std::string &name : names) {
      SCOPED_TRACE(name);
      VEX::XC_SOUND *sound = sounds.find(name);
      ASSERT_NE(sound, nullptr);
      if (sound->whole()) {
        EXPECT_FALSE(sound->decoder_held());
      }
      sounds.play(name, false, 0.0f, 0.0f);
      EXPECT_TRUE(sound->playing()) << "it does not start";
      const size_t start = output.frames().size();
      const int most = static_cast<int>(sound->duration() * 100) + 100;
      const int steps = output.play(*sound, most);
      EXPECT_FALSE(sound->playing());
      EXPECT_NEAR(steps / 100.0, sound->duration(), 0.03);
      const std::vector<double> loudness = VEX_TEST::window_loudness(
          output.frames(), LOOPBACK_OUTPUT::FRAMES_PER_STEP, start);
      EXPECT_GT(loudness.empty()
                    ? 0.0
                    : *std::max_element(loudness.begin(), loudness.end()),
                0.01)
          << "nothing was heard";
    }
    sounds.release_all();
  }
  VEX::xcRESOURCE_MANAGER = nullptr;
}

} // namespace
