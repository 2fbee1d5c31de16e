// Sounds on OpenAL Soft's null backend, which plays in real time without a
// sound card, and through a loopback output where a test measures what plays
// (it advances that output's clock and updates the sounds itself). What the
// audio thread brings about is waited for, with a deadline that only bounds
// how long a failing test waits.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_mutex.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_thread.hpp"
#include "platform_sound/loopback_output.hpp"
#include "platform_sound/ogg_fixture.hpp"
#include "wait_until.hpp"

namespace VEX {
namespace {

using Clock = std::chrono::steady_clock;
using test_support::wait_until;
using VEX_TEST::LOOPBACK_OUTPUT;
using VEX_TEST::make_ogg_tone;

static_assert(!std::is_copy_constructible<XC_SOUND>::value &&
                  !std::is_copy_assignable<XC_SOUND>::value,
              "a sound owns OpenAL objects and cannot be copied");

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The sample frame the sound's source plays at, read under the audio lock;
// -1 while it holds no source that plays.
int32_t playing_frame(XC_SOUND *sound) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  const ALuint source = sound->source();
  if (source == 0)
    return -1;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING)
    return -1;
  ALint frame = -1;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &frame);
  return frame;
}

class SoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    // ctest sets it; a run by hand gets the same.
    setenv("ALSOFT_DRIVERS", "null", 0);
    device.open();
    ASSERT_TRUE(device.is_open());
    xcSOUND_DEVICE = &device;
    xcFRAME_DELTA = 0.01f;
  }
  void TearDown() override {
    stop_sound_thread();
    xcSOUND_DEVICE = nullptr;
  }

  XC_SOUND *create(const std::vector<uint8_t> &bytes, bool whole) {
    return device.create_sound(bytes.data(), static_cast<int32_t>(bytes.size()),
                               2, whole);
  }

  // A streamed and a whole sound of the clip (which must outlive them), both
  // started.
  void start_both(const std::vector<uint8_t> &clip, XC_SOUND *&streamed,
                  XC_SOUND *&whole) {
    streamed = create(clip, false);
    whole = create(clip, true);
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(streamed->play(), 0);
    ASSERT_EQ(whole->play(), 0);
  }

  XC_SOUND_DEVICE device;
};

// OpenAL Soft keeps room for every effect send in each of its voices; the
// game plays no effects.
TEST_F(SoundTest, TheContextAsksForNoEffectSends) {
  ALCint sends = -1;
  alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()),
                 ALC_MAX_AUXILIARY_SENDS, 1, &sends);
  EXPECT_EQ(sends, 0);
}

TEST_F(SoundTest, OpensOneOrTwoChannelsAndRefusesEverythingElse) {
  const std::vector<uint8_t> mono = make_ogg_tone(1, 22050, 0.5);
  const std::vector<uint8_t> stereo = make_ogg_tone(2, 44100, 0.5);
  const std::vector<uint8_t> surround = make_ogg_tone(3, 44100, 0.5);
  std::vector<uint8_t> not_ogg(4000);
  for (size_t i = 0; i < not_ogg.size(); ++i)
    not_ogg[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> header_only(stereo.begin(), stereo.begin() + 40);

  struct CASE {
    const char *name;
    const std::vector<uint8_t> *bytes;
    bool whole;
    int32_t channels; // 0: refused
    int32_t pcm_size;
  };
  const CASE cases[] = {
      {"mono whole", &mono, true, 1, 11025 * 4},
      {"mono streamed", &mono, false, 1, 48000},
      {"stereo whole", &stereo, true, 2, 22050 * 4},
      {"stereo streamed", &stereo, false, 2, 48000},
      {"three channels whole", &surround, true, 0, 0},
      {"three channels streamed", &surround, false, 0, 0},
      {"not ogg", &not_ogg, false, 0, 0},
      {"cut inside the first page", &header_only, true, 0, 0},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.name);
    XC_SOUND *sound = create(*c.bytes, c.whole);
    if (c.channels == 0) {
      EXPECT_EQ(sound, nullptr);
      continue;
    }
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->channels(), c.channels);
    EXPECT_EQ(sound->pcm_size(), c.pcm_size);
    // A whole sound's samples live in OpenAL's buffer alone.
    EXPECT_EQ(sound->pcm_bytes_held(), c.whole ? 0u : size_t(c.pcm_size));
    // So does its decoding: the decoder is closed once the buffer is full.
    EXPECT_EQ(sound->decoder_held(), !c.whole);
    EXPECT_EQ(sound->whole(), c.whole);
    EXPECT_NEAR(sound->duration(), 0.5, 1e-3);
    EXPECT_FALSE(sound->vendor().empty());
    EXPECT_EQ(sound->frames_of_samples(600), 600 / c.channels);
    EXPECT_FLOAT_EQ(sound->seconds_of_frames(sound->rate()), 1.0f);
  }
  EXPECT_EQ(device.sound_count(), 4u);
  EXPECT_EQ(device.create_sound(nullptr, 100, 1, true), nullptr);
  EXPECT_EQ(device.create_sound(mono.data(), 0, 1, true), nullptr);

  XC_SOUND sound;
  EXPECT_EQ(sound.open(not_ogg.data(), static_cast<int32_t>(not_ogg.size()), 1,
                       false),
            XR_UNDECODABLE);
  EXPECT_EQ(sound.play(), 0);
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
}

// The stream tests mix through a loopback output and take the audio
// thread's part themselves, so the machine's pace cannot change what plays.
TEST_F(SoundTest, LoopingStreamGoesOnPastItsEnd) {
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 1.0);
  LOOPBACK_OUTPUT output;
  ASSERT_TRUE(output.is_open());
  XC_SOUND sound;
  ASSERT_EQ(
      sound.open(clip.data(), static_cast<int32_t>(clip.size()), 2, false), 1);
  sound.set_looping(true);
  ASSERT_EQ(sound.play(), 0);

  // Past its end twice, without a quiet moment where it runs on into its
  // start.
  EXPECT_EQ(output.play(sound, 230), 230);
  EXPECT_TRUE(sound.is_playing());
  EXPECT_EQ(XC_SOUND::sources_in_use(), 1);
  const std::vector<double> loudness = VEX_TEST::window_loudness(
      output.frames(), LOOPBACK_OUTPUT::FRAMES_PER_STEP);
  EXPECT_GT(*std::min_element(loudness.begin(), loudness.end()), 0.05);

  sound.stop();
  EXPECT_FALSE(sound.playing());
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
}

TEST_F(SoundTest, StreamPlaysToItsEndThenReleasesSourceAndBuffers) {
  // At 22050 Hz mono one buffer holds 1.09 s: the decoder runs dry at
  // 1.09 s, while the second buffer still has 0.41 s to play.
  const std::vector<uint8_t> clip = make_ogg_tone(1, 22050, 1.5);
  LOOPBACK_OUTPUT output;
  ASSERT_TRUE(output.is_open());
  XC_SOUND sound;
  ASSERT_EQ(
      sound.open(clip.data(), static_cast<int32_t>(clip.size()), 2, false), 1);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round); // the second: rewound, it plays from the start
    ASSERT_EQ(sound.play(), 0);
    const uint32_t buffers[2] = {sound.buffer(0), sound.buffer(1)};
    ASSERT_NE(buffers[0], 0u);
    ASSERT_NE(buffers[1], 0u);

    EXPECT_NEAR(output.play(sound, 500) / 100.0, 1.5, 0.03);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.source(), 0u);
    EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
    EXPECT_EQ(sound.buffer(0), 0u);
    EXPECT_FALSE(alIsBuffer(buffers[0]));
    EXPECT_FALSE(alIsBuffer(buffers[1]));
  }
}

TEST_F(SoundTest, SeventeenthSoundWaitsForAFreeSource) {
  const std::vector<uint8_t> clip = make_ogg_tone(1, 22050, 1.0);
  std::vector<XC_SOUND *> sounds;
  for (int i = 0; i < XC_SOUND::MAX_SOURCES + 1; ++i) {
    sounds.push_back(create(clip, i % 2 == 0));
    ASSERT_NE(sounds.back(), nullptr);
  }
  for (int i = 0; i < XC_SOUND::MAX_SOURCES; ++i) {
    EXPECT_EQ(sounds[i]->play(), 0);
    EXPECT_NE(sounds[i]->source(), 0u);
  }
  XC_SOUND *last = sounds.back();
  EXPECT_EQ(last->play(), 0);
  EXPECT_FALSE(last->playing());
  EXPECT_EQ(last->source(), 0u);
  EXPECT_EQ(XC_SOUND::sources_in_use(), XC_SOUND::MAX_SOURCES);

  // A playing sound is not restarted; an idle one ignores stop.
  EXPECT_EQ(sounds[0]->play(), 1);
  last->stop();
  EXPECT_EQ(XC_SOUND::sources_in_use(), XC_SOUND::MAX_SOURCES);

  sounds[3]->stop();
  EXPECT_EQ(last->play(), 0);
  EXPECT_TRUE(last->is_playing());
  EXPECT_EQ(XC_SOUND::sources_in_use(), XC_SOUND::MAX_SOURCES);
}

TEST_F(SoundTest, RemovingPlayingSoundsReleasesEverythingTheyOwn) {
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 1.0);
  XC_SOUND *streamed = nullptr, *whole = nullptr;
  ASSERT_NO_FATAL_FAILURE(start_both(clip, streamed, whole));
  const uint32_t owned[3] = {streamed->buffer(0), streamed->buffer(1),
                             whole->buffer(0)};
  for (uint32_t buffer : owned)
    ASSERT_TRUE(alIsBuffer(buffer));
  EXPECT_EQ(XC_SOUND::sources_in_use(), 2);

  EXPECT_EQ(device.remove_sound(streamed), 1);
  EXPECT_EQ(device.remove_sound(whole), 1);
  for (uint32_t buffer : owned)
    EXPECT_FALSE(alIsBuffer(buffer));
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
  EXPECT_EQ(device.sound_count(), 0u);
  EXPECT_EQ(device.remove_sound(whole), -1);
}

TEST_F(SoundTest, WholeSoundRestartsWhenLoopingAndStopsOtherwise) {
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 0.2);
  XC_SOUND *looping = create(clip, true);
  XC_SOUND *once = create(clip, true);
  looping->set_looping(true);
  ASSERT_EQ(looping->play(), 0);
  ASSERT_EQ(once->play(), 0);
  start_sound_thread();

  ASSERT_TRUE(wait_until([&] { return !once->playing(); }));
  EXPECT_EQ(once->source(), 0u);
  // The looping one plays on past its end: a source of it plays again from
  // a frame before the last one seen playing.
  int32_t last = -1;
  EXPECT_TRUE(wait_until([&] {
    const int32_t frame = playing_frame(looping);
    if (frame < 0)
      return false;
    const bool started_over = frame < last;
    last = frame;
    return started_over;
  }));
  EXPECT_TRUE(looping->playing());
  EXPECT_NE(looping->source(), 0u);
  EXPECT_EQ(XC_SOUND::sources_in_use(), 1);
}

// A delayed start or a replay takes a new source: it must sound at the gain
// set while the sound held none.
TEST_F(SoundTest, GainSetWithoutSourceReachesTheNextSource) {
  XC_SOUND *sound = create(make_ogg_tone(1, 22050, 0.2), true);
  EXPECT_EQ(sound->gain(), 1.0f);
  sound->set_gain(0.3f);
  EXPECT_EQ(sound->gain(), 0.3f);
  sound->play();
  ASSERT_NE(sound->source(), 0u);
  ALfloat gain = 0.0f;
  alGetSourcef(sound->source(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.3f);
}

TEST_F(SoundTest, SeekPlaysOnFromTheGivenFrame) {
  const std::vector<uint8_t> clip = make_ogg_tone(1, 22050, 2.0);
  const int32_t size = static_cast<int32_t>(clip.size());
  LOOPBACK_OUTPUT output;
  ASSERT_TRUE(output.is_open());
  XC_SOUND streamed, whole;
  ASSERT_EQ(streamed.open(clip.data(), size, 2, false), 1);
  ASSERT_EQ(whole.open(clip.data(), size, 2, true), 1);
  whole.seek_and_play(1000);
  EXPECT_FALSE(whole.playing()); // holds no source: nothing to seek
  ASSERT_EQ(streamed.play(), 0);
  ASSERT_EQ(whole.play(), 0);
  streamed.seek_and_play(22050 * 18 / 10);
  whole.seek_and_play(22050 * 18 / 10);

  // The last 0.2 s of each, side by side: the whole sound has ended by the
  // time the stream has.
  EXPECT_NEAR(output.play(streamed, 300) / 100.0, 0.2, 0.03);
  EXPECT_LE(output.play(whole, 300), 1);
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
}

// An effect is decoded whole when it opens: its OpenAL buffer holds every
// sample from then on, and it reads its bytes no more, so their owner may
// free them and a play decodes nothing. A stream decodes from them as it
// plays.
TEST_F(SoundTest, AWholeSoundIsDecodedWhenItOpensAndReadsItsBytesNoMore) {
  // Mono: the decode block has room for stereo, only the samples go up.
  std::vector<uint8_t> given = make_ogg_tone(1, 22050, 0.5);
  XC_SOUND *whole = create(given, true);
  XC_SOUND *streamed = create(given, false);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(streamed, nullptr);
  EXPECT_TRUE(streamed->reads_given_bytes());
  EXPECT_FALSE(whole->reads_given_bytes());
  ASSERT_NE(whole->buffer(0), 0u);
  ALint size = 0;
  alGetBufferi(whole->buffer(0), AL_SIZE, &size);
  EXPECT_EQ(size, 11025 * 2);

  std::fill(given.begin(), given.end(), 0x5A);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(whole->play(), 0);
    EXPECT_TRUE(whole->is_playing());
    ALint attached = 0;
    alGetSourcei(whole->source(), AL_BUFFER, &attached);
    EXPECT_EQ(static_cast<uint32_t>(attached), whole->buffer(0));
    whole->stop();
  }
}

TEST_F(SoundTest, DelayedStartCountsDownFrameTime) {
  const std::vector<uint8_t> clip = make_ogg_tone(1, 22050, 1.0);
  XC_SOUND *sound = create(clip, true);
  xcFRAME_DELTA = 0.25f;
  sound->play_delayed(0.5f);
  device.update_all();
  EXPECT_FALSE(sound->playing());
  device.update_all();
  EXPECT_TRUE(sound->is_playing());

  XC_SOUND *now = create(clip, false);
  now->play_delayed(0.0f);
  EXPECT_TRUE(now->is_playing());
}

TEST_F(SoundTest, DamagedStreamsPlayWhatDecodes) {
  // Pages of this tone hold about 2 s each. A damaged page ends what the
  // decoder yields: damage in the last page leaves the first 2 s, damage in
  // the first page of samples leaves nothing to play.
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 3.0);
  std::vector<uint8_t> late = clip;
  late[late.size() * 85 / 100] ^= 0x5A;
  std::vector<uint8_t> early = clip;
  early[early.size() * 45 / 100] ^= 0x5A;

  XC_SOUND probe;
  ASSERT_EQ(
      probe.open(late.data(), static_cast<int32_t>(late.size()), 2, false), 1);
  int32_t decoded = 0;
  for (int32_t n; (n = probe.fill_buffer(0)) > 0;)
    decoded += n;
  EXPECT_GT(decoded, 44100 * 4);
  EXPECT_LT(decoded, 44100 * 4 * 3);

  XC_SOUND *streamed = create(early, false);
  XC_SOUND *whole = create(early, true);
  ASSERT_NE(streamed, nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(streamed->play(), 0);
  EXPECT_FALSE(streamed->playing());
  EXPECT_EQ(whole->play(), 0);
  device.update_all();
  EXPECT_FALSE(whole->playing());
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
}

// The decoder's state after a hard error is unusable (libvorbis divides by
// zero when asked again): the stream stops for good and stays silent however
// often it is played, restarted, sought or updated, and says so once.
TEST_F(SoundTest, StreamWhoseDecodingFailedStaysSilentForGood) {
  const std::vector<uint8_t> failing = VEX_TEST::make_ogg_failing_chain(0.4);
  XC_SOUND *streamed = create(failing, false);
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(create(failing, true), nullptr); // a whole sound never opens

  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    streamed->play();
    for (int step = 0; step < 4; ++step)
      device.update_all();
    EXPECT_FALSE(streamed->playing());
    EXPECT_TRUE(streamed->undecodable());
    streamed->restart();
    streamed->seek_and_play(0);
    streamed->play_delayed(0.005f);
    device.update_all();
    EXPECT_FALSE(streamed->playing());
    EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be decoded"), std::string::npos);
  EXPECT_EQ(said.find("cannot be decoded"), said.rfind("cannot be decoded"))
      << said;
}

// At the end of the game the device closes with sounds still alive: they
// give their OpenAL objects back and stay silent until removed.
TEST_F(SoundTest, ClosingTheDeviceSilencesItsLiveSounds) {
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 1.0);
  XC_SOUND *streamed = nullptr, *whole = nullptr;
  ASSERT_NO_FATAL_FAILURE(start_both(clip, streamed, whole));
  EXPECT_EQ(XC_SOUND::sources_in_use(), 2);
  device.close();
  EXPECT_FALSE(device.is_open());
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
  EXPECT_EQ(whole->buffer(0), 0u);
  EXPECT_EQ(streamed->play(), 0);
  EXPECT_FALSE(streamed->playing());
  device.update_all();
  EXPECT_EQ(device.remove_sound(whole), 1);
  device.close(); // twice is harmless
}

TEST_F(SoundTest, MainThreadAndAudioThreadShareTheSounds) {
  const std::vector<uint8_t> clip = make_ogg_tone(1, 22050, 0.3);
  std::vector<XC_SOUND *> sounds;
  for (int i = 0; i < 24; ++i)
    sounds.push_back(create(clip, i % 3 == 0));
  start_sound_thread();

  std::mt19937 random(5);
  const Clock::time_point start = Clock::now();
  for (int step = 0; seconds_since(start) < 1.5; ++step) {
    XC_SOUND *sound = sounds[random() % sounds.size()];
    switch (random() % 7) {
    case 0:
    case 1:
      sound->play();
      break;
    case 2:
      sound->stop();
      break;
    case 3:
      sound->restart();
      break;
    case 4:
      sound->set_looping(random() % 2 == 0);
      sound->set_gain(0.5f);
      break;
    case 5:
      sound->play_delayed(0.02f);
      break;
    default:
      sound->is_playing();
      break;
    }
    if (step % 50 == 0) {
      const size_t index = random() % sounds.size();
      ASSERT_EQ(device.remove_sound(sounds[index]), 1);
      sounds[index] = create(clip, step % 100 == 0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  stop_sound_thread();

  int32_t holding = 0;
  for (XC_SOUND *sound : sounds)
    holding += sound->source() != 0 ? 1 : 0;
  EXPECT_EQ(XC_SOUND::sources_in_use(), holding);
  EXPECT_LE(holding, XC_SOUND::MAX_SOURCES);
  for (XC_SOUND *sound : sounds)
    device.remove_sound(sound);
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);
}

TEST_F(SoundTest, AudioThreadStopsAndOutlivesTheDevice) {
  start_sound_thread();
  start_sound_thread();
  EXPECT_TRUE(sound_thread_running());
  stop_sound_thread();
  EXPECT_FALSE(sound_thread_running());
  stop_sound_thread();

  // A device destroyed while the thread is at work on it (the thread has
  // started its sound) takes itself out of the thread's reach.
  const std::vector<uint8_t> clip = make_ogg_tone(2, 44100, 1.0);
  const auto start_delayed = [&clip](XC_SOUND_DEVICE &owner) {
    XC_SOUND *sound = owner.create_sound(
        clip.data(), static_cast<int32_t>(clip.size()), 2, false);
    if (sound)
      sound->play_delayed(0.02f);
    return sound;
  };
  auto other = std::make_unique<XC_SOUND_DEVICE>();
  other->open();
  xcSOUND_DEVICE = other.get();
  XC_SOUND *sound = start_delayed(*other);
  ASSERT_NE(sound, nullptr);
  start_sound_thread();
  ASSERT_TRUE(wait_until([&] { return sound->playing(); }));
  other.reset();
  EXPECT_EQ(xcSOUND_DEVICE, nullptr);
  EXPECT_EQ(XC_SOUND::sources_in_use(), 0);

  // The thread lives on and starts the sound of the next device.
  XC_SOUND_DEVICE next;
  next.open();
  xcSOUND_DEVICE = &next;
  XC_SOUND *later = start_delayed(next);
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(wait_until([&] { return later->playing(); }));
  EXPECT_TRUE(sound_thread_running());
}

// Runs after the exit hook of the audio thread, which was registered later.
void exit_with_thread_state() {
  std::_Exit(sound_thread_running() ? 3 : 0);
}

TEST(SoundThreadExitTest, ThreadIsJoinedBeforeStaticTeardown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(exit_with_thread_state);
        start_sound_thread();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace VEX
