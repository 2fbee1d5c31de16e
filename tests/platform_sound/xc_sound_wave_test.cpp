// What a streamed sound plays, measured in the mixed output: the sound plays
// through a loopback output whose clock the test advances, and the test
// takes the audio thread's part, one refill step per 10 ms of output. So the
// rule holds whatever the machine's load: a stream whose refills come on
// time plays whole and without a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/xc_sound.hpp"
#include "platform_sound/loopback_output.hpp"
#include "platform_sound/ogg_fixture.hpp"

namespace VEX {
namespace {

using VEX_TEST::LOOPBACK_OUTPUT;

constexpr double kTone = 1.5;
// Below this a frame is quiet: a 440 Hz tone passes it in a few
// microseconds, so a quiet stretch of a millisecond or more is a gap.
constexpr float kQuiet = 0.005f;
constexpr size_t kGapFrames = LOOPBACK_OUTPUT::RATE / 1000;

// The refill steps skipped: none, or those of a stretch of output.
struct HELD_BACK {
  double from = 0; // seconds after the start of play
  double seconds = 0;
};

// Plays the tone as a stream, one step of output at a time with a refill
// step after each (but those held back), then a little silence; the output
// from the start of play.
std::vector<float> play_stream(const std::vector<uint8_t> &tone,
                               HELD_BACK held) {
  LOOPBACK_OUTPUT output;
  EXPECT_TRUE(output.is_open());
  std::vector<float> played;
  {
    XC_SOUND sound;
    EXPECT_EQ(
        sound.open(tone.data(), static_cast<int32_t>(tone.size()), 2, false),
        1);
    EXPECT_EQ(sound.play(), 0);
    output.play(sound, 1000, [held](int step) {
      const double at = step / 100.0;
      return at < held.from || at >= held.from + held.seconds;
    });
    EXPECT_FALSE(sound.playing());
    output.render(LOOPBACK_OUTPUT::RATE / 5);
    played = output.frames();
  }
  return played;
}

// Where the output sounds, in seconds from the start of play.
struct SOUNDING {
  double first = -1;
  double last = -1;
  double first_gap = -1;
  double gaps = 0; // their length, together
};

SOUNDING sounding(const std::vector<float> &frames) {
  const double rate = LOOPBACK_OUTPUT::RATE;
  SOUNDING s;
  size_t first = frames.size(), last = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    if (std::fabs(frames[i]) >= kQuiet) {
      first = std::min(first, i);
      last = i;
    }
  if (first == frames.size())
    return s;
  s.first = first / rate;
  s.last = (last + 1) / rate;
  size_t quiet_from = first;
  for (size_t i = first; i <= last; ++i) {
    if (std::fabs(frames[i]) < kQuiet)
      continue;
    if (i - quiet_from >= kGapFrames) {
      if (s.first_gap < 0)
        s.first_gap = quiet_from / rate;
      s.gaps += (i - quiet_from) / rate;
    }
    quiet_from = i + 1;
  }
  return s;
}

TEST(SoundWaveTest, StreamedToneSoundsOverNearlyItsWholeLength) {
  const std::vector<uint8_t> tone = VEX_TEST::make_ogg_tone(2, 44100, kTone);
  const SOUNDING s = sounding(play_stream(tone, HELD_BACK()));
  ASSERT_GE(s.first, 0) << "nothing was heard";
  EXPECT_LT(s.first, 0.03) << "it starts with the first step";
  EXPECT_NEAR(s.last - s.first, kTone, 0.01);
  EXPECT_LT(s.first_gap, 0)
      << "a gap at " << s.first_gap << " s, " << s.gaps << " s of gaps in all";
}

// The two 48000-byte buffers hold about half a second: refills held back
// longer let the source run dry. The next refill starts it again, and the
// rest of the tone follows the gap.
TEST(SoundWaveTest, StreamWhoseRefillsComeLateGoesOnAfterAGap) {
  const std::vector<uint8_t> tone = VEX_TEST::make_ogg_tone(2, 44100, kTone);
  const SOUNDING s = sounding(play_stream(tone, HELD_BACK{0.3, 0.8}));
  ASSERT_GE(s.first, 0) << "nothing was heard";
  EXPECT_GT(s.first_gap, 0.5);
  EXPECT_LT(s.first_gap, 1.1);
  EXPECT_GT(s.gaps, 0.2);
  EXPECT_NEAR(s.last - s.first - s.gaps, kTone, 0.01);
}

} // namespace
} // namespace VEX
