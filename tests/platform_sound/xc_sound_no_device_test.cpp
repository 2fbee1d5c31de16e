// With no sound device the game goes on silently. OpenAL Soft reads its
// driver list once per process, so this runs in a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_thread.hpp"
#include "platform_sound/ogg_fixture.hpp"

namespace VEX {
namespace {

TEST(SoundNoDeviceTest, EverythingWorksAndNothingPlays) {
  setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
  XC_SOUND_DEVICE device;
  device.open();
  EXPECT_FALSE(device.is_open());
  xcSOUND_DEVICE = &device;
  xcFRAME_DELTA = 0.25f;

  const std::vector<uint8_t> clip = VEX_TEST::make_ogg_tone(2, 44100, 0.5);
  const int32_t size = static_cast<int32_t>(clip.size());
  XC_SOUND *whole = device.create_sound(clip.data(), size, 1, true);
  XC_SOUND *streamed = device.create_sound(clip.data(), size, 2, false);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(device.create_sound(clip.data(), 10, 2, false), nullptr);

  start_sound_thread();
  for (XC_SOUND *sound : {whole, streamed}) {
    sound->set_looping(true);
    EXPECT_EQ(sound->play(), 0);
    EXPECT_FALSE(sound->playing());
    EXPECT_FALSE(sound->is_playing());
    sound->set_gain(0.5f);
    sound->restart();
    sound->play_delayed(0.5f);
    sound->seek_and_play(100);
    sound->stop();
  }
  device.update_all();
  stop_sound_thread();
  EXPECT_FALSE(streamed->playing());
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
  device.apply_listener_position();
  EXPECT_EQ(device.last_error(), 0);

  // Without a buffer to hold its samples a whole sound still decodes from
  // its bytes, so their owner keeps them.
  EXPECT_TRUE(whole->reads_given_bytes());
  EXPECT_EQ(device.remove_sound(whole), 1);
}

} // namespace
} // namespace VEX
