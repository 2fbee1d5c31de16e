#include <gtest/gtest.h>

#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform_sound/ogg_fixture.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_sound_device_factory.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

// Sounds of the data folder go to the sound device and leave it when a pass
// unloads them (OpenAL Soft's null backend).
TEST(SoundDeviceFactory, ManagerSoundsLiveOnTheDevice) {
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  file_fixtures::write_file(temp.file("Resources/tone.ogg"),
                            VEX_TEST::make_ogg_tone(1, 22050, 0.2));
  file_fixtures::write_file(temp.file("Resources/broken.ogg"), "OggS but no");
  XC_FILE_SYSTEM fs(temp.path());
  XC_SOUND_DEVICE device;
  device.open();
  XC_SOUND_DEVICE_FACTORY sounds(device);
  {
    XC_RESOURCE_MANAGER manager(fs, nullptr, &sounds);
    ASSERT_EQ(manager.add_repository(""), 1);
    XC_SOUND *tone = manager.get_sound("tone.ogg", 2, true);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(manager.get_sound("broken.ogg", 2, true), nullptr);
    EXPECT_EQ(device.sound_count(), 1u);
    manager.release_sound(tone);
    EXPECT_EQ(manager.collect_garbage(), 1);
    EXPECT_EQ(device.sound_count(), 0u);
    // A sound still loaded when the manager ends leaves the device too.
    ASSERT_NE(manager.get_sound("tone.ogg", 2, false), nullptr);
    EXPECT_EQ(device.sound_count(), 1u);
  }
  EXPECT_EQ(device.sound_count(), 0u);
}

} // namespace
} // namespace VEX
