// A streamed tone through OpenAL Soft's wave backend, which writes what the
// device plays to a WAV file; the file is measured for where sound is. The
// backend is chosen through a configuration file named by ALSOFT_CONF, read
// once per process, so this runs in a program of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_thread.hpp"
#include "platform_sound/ogg_fixture.hpp"

namespace VEX {
namespace {

namespace fs = std::filesystem;

struct WAVE {
  int channels = 0;
  int rate = 0;
  // One value per sample frame, the channels averaged, full scale 1.
  std::vector<float> frames;
};

uint32_t le32(const uint8_t *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const uint8_t *p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Reads 16-bit integer or 32-bit float PCM, plain or extensible format.
WAVE read_wave(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  WAVE wave;
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return wave;
  int bits = 0;
  bool is_float = false;
  size_t at = 12;
  while (at + 8 <= file.size()) {
    const uint8_t *chunk = file.data() + at;
    const size_t left = file.size() - at - 8;
    size_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= left) {
      uint16_t tag = le16(chunk + 8);
      wave.channels = le16(chunk + 10);
      wave.rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
      if (tag == 0xFFFE && size >= 40)
        tag = le16(chunk + 32);
      is_float = tag == 3;
    } else if (std::memcmp(chunk, "data", 4) == 0 && wave.channels > 0) {
      // A file whose writer did not finish has no size yet: take the rest.
      if (size == 0 || size > left)
        size = left;
      const uint8_t *sample = chunk + 8;
      const size_t bytes_per_frame = wave.channels * (bits / 8);
      for (size_t f = 0; f + 1 <= size / bytes_per_frame; ++f) {
        float sum = 0;
        for (int c = 0; c < wave.channels; ++c, sample += bits / 8) {
          if (is_float && bits == 32) {
            float v;
            std::memcpy(&v, sample, 4);
            sum += v;
          } else if (bits == 16) {
            sum += static_cast<int16_t>(le16(sample)) / 32768.0f;
          }
        }
        wave.frames.push_back(sum / wave.channels);
      }
      return wave;
    }
    at += 8 + size + (size & 1);
  }
  return wave;
}

class SoundWaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/flumara_wave_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    wav = folder / "played.wav";
    const fs::path conf = folder / "alsoft.conf";
    std::ofstream(conf) << "[general]\n"
                           "drivers=wave\n"
                           "frequency=44100\n"
                           "channels=stereo\n"
                           "sample-type=int16\n"
                           "[wave]\n"
                           "file="
                        << wav.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    // The environment's driver list would override the file's.
    unsetenv("ALSOFT_DRIVERS");
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  fs::path wav;
};

TEST_F(SoundWaveTest, StreamedToneSoundsOverNearlyItsWholeLength) {
  constexpr double kTone = 1.5;
  const std::vector<uint8_t> tone = VEX_TEST::make_ogg_tone(2, 44100, kTone);
  {
    XC_SOUND_DEVICE device;
    device.open();
    ASSERT_TRUE(device.is_open());
    xcSOUND_DEVICE = &device;
    xcFRAME_DELTA = 0.01f;
    XC_SOUND *sound = device.create_sound(
        tone.data(), static_cast<int32_t>(tone.size()), 2, false);
    ASSERT_NE(sound, nullptr);
    start_sound_thread();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(sound->play(), 0);
    for (int i = 0; i < 400 && sound->playing(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(sound->playing());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop_sound_thread();
  } // closing the device completes the file

  const WAVE wave = read_wave(wav);
  ASSERT_EQ(wave.channels, 2);
  ASSERT_EQ(wave.rate, 44100);
  ASSERT_GT(wave.frames.size(), static_cast<size_t>(wave.rate * kTone));

  // Loudness of 20 ms windows: silence stays near 0 (dither), the tone far
  // above the threshold.
  const size_t window = wave.rate / 50;
  std::vector<double> rms;
  for (size_t at = 0; at + window <= wave.frames.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i)
      sum += wave.frames[i] * wave.frames[i];
    rms.push_back(std::sqrt(sum / window));
  }
  const double threshold = 0.02;
  size_t first = rms.size();
  size_t last = 0;
  for (size_t i = 0; i < rms.size(); ++i) {
    if (rms[i] > threshold) {
      first = std::min(first, i);
      last = i;
    }
  }
  ASSERT_LT(first, rms.size()) << "nothing was heard";
  const double sounding = (last - first + 1) / 50.0;
  EXPECT_GT(sounding, kTone - 0.08);
  EXPECT_LT(sounding, kTone + 0.08);
  for (size_t i = first; i <= last; ++i)
    EXPECT_GT(rms[i], threshold) << "a gap at " << i / 50.0 << " s";
}

} // namespace
} // namespace VEX
