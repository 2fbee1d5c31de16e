// The oggwriter's means for music and finished effects: envelopes with decay
// and sustain, high-pass, chords and held notes, repeats, drum patterns,
// echo, reverb, seamless loops and peak levels. Every check decodes the Ogg
// data with libvorbisfile, as the game reads it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oggwriter/description_parser.hpp"
#include "oggwriter/ogg_writer.hpp"
#include "oggwriter/synthesizer.hpp"
#include "tools/ogg_decoding.hpp"

namespace {

using namespace oggwriter;
using tool_tests::decode_ogg;
using tool_tests::decoded_sound;

constexpr double two_pi = 6.283185307179586;

decoded_sound render(const std::string &description) {
  const auto sounds = parse_description(description, "test");
  EXPECT_EQ(sounds.size(), 1u);
  decoded_sound sound = decode_ogg(encode_sound(sounds.at(0)));
  EXPECT_TRUE(sound.ok);
  return sound;
}

// Samples of one channel between two times.
std::vector<double> span(const decoded_sound &sound, double from, double to,
                         int channel = 0) {
  std::vector<double> out;
  for (long long i = std::llround(from * sound.rate);
       i < std::llround(to * sound.rate) && i < sound.frames; ++i)
    out.push_back(sound.samples[i * sound.channels + channel]);
  return out;
}

double rms(const std::vector<double> &samples) {
  double sum = 0.0;
  for (double s : samples)
    sum += s * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

double peak(const std::vector<float> &samples) {
  double top = 0.0;
  for (float s : samples)
    top = std::max(top, static_cast<double>(std::fabs(s)));
  return top;
}

// Amplitude of one frequency in the samples (a single DFT bin).
double amplitude_of(const std::vector<double> &samples, int rate,
                    double frequency) {
  double re = 0.0, im = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    re += samples[i] * std::cos(two_pi * frequency * i / rate);
    im += samples[i] * std::sin(two_pi * frequency * i / rate);
  }
  return 2.0 * std::hypot(re, im) / samples.size();
}

TEST(EnvelopeTest, DecaysToTheSustainLevelAndReleasesToZero) {
  const auto sound = render("sound s\n tone sine 440 1 volume 0.8 attack 0.01 "
                            "decay 0.1 sustain 0.25 release 0.2\n");
  ASSERT_EQ(sound.frames, 44100);
  const double hold = 0.8 * 0.25;
  EXPECT_NEAR(amplitude_of(span(sound, 0.01, 0.02), 44100, 440), 0.8, 0.15);
  EXPECT_NEAR(amplitude_of(span(sound, 0.3, 0.7), 44100, 440), hold, 0.02);
  EXPECT_NEAR(amplitude_of(span(sound, 0.9, 0.95), 44100, 440), hold * 0.375,
              0.02); // three quarters into the linear release
  EXPECT_LT(std::fabs(sound.samples.back()), 0.005);
}

TEST(FilterTest, HighPassRemovesLowTonesAndKeepsHighOnes) {
  struct filter_case {
    double frequency;
    double low_ratio, high_ratio; // allowed range of filtered/plain level
  };
  // A soft filter: three octaves above the cut-off it still takes a little.
  for (const filter_case c :
       {filter_case{100, 0.0, 0.05}, filter_case{8000, 0.8, 1.05}}) {
    const std::string tone =
        "sound s\n tone sine " + std::to_string(c.frequency) + " 0.5";
    const double plain = rms(span(render(tone + "\n"), 0.1, 0.4));
    const double filtered =
        rms(span(render(tone + " highpass 1000\n"), 0.1, 0.4));
    EXPECT_GE(filtered / plain, c.low_ratio) << c.frequency;
    EXPECT_LE(filtered / plain, c.high_ratio) << c.frequency;
  }
}

TEST(NotesTest, ChordsSoundTogetherHeldNotesLastAndSequencesRepeat) {
  // A4 and E5 together for two steps, then C5 alone, played twice.
  const auto sound =
      render("sound s\n notes sine 0.25 A4+E5:2 C5 repeat 2 volume 0.4\n"
             " tone sine 1000 0.1\n");
  EXPECT_EQ(sound.frames, std::llround(1.6 * 44100)); // the tone follows
  for (double round : {0.0, 0.75}) {
    const auto chord = span(sound, round + 0.05, round + 0.45);
    EXPECT_NEAR(amplitude_of(chord, 44100, 440.0), 0.4, 0.05);
    EXPECT_NEAR(amplitude_of(chord, 44100, 659.26), 0.4, 0.05);
    EXPECT_LT(amplitude_of(chord, 44100, 523.25), 0.05);
    const auto single = span(sound, round + 0.55, round + 0.7);
    EXPECT_NEAR(amplitude_of(single, 44100, 523.25), 0.4, 0.05);
    EXPECT_LT(amplitude_of(single, 44100, 440.0), 0.05);
  }
}

TEST(BeatTest, HitsFallOnTheirStepsAndSoftHitsAreQuieter) {
  const auto sound = render("sound s\n beat snare 0.25 x.o. repeat 2\n");
  EXPECT_EQ(sound.frames, 2 * 44100);
  for (double bar : {0.0, 1.0}) {
    const double loud = rms(span(sound, bar, bar + 0.1));
    const double soft = rms(span(sound, bar + 0.5, bar + 0.6));
    EXPECT_GT(loud, 0.05);
    EXPECT_NEAR(soft / loud, 0.5, 0.1);
    EXPECT_LT(rms(span(sound, bar + 0.3, bar + 0.45)), 0.005); // the rest
  }
  EXPECT_LT(std::fabs(sound.samples.back()), 0.005);
}

TEST(EchoTest, RepeatsFadeByTheFeedbackAndTheTailEndsAtZero) {
  const auto sound = render("sound s\n tone sine 600 0.1 volume 0.8 "
                            "attack 0.01 release 0.01\n echo 0.3 0.5 0.5\n");
  // Repeats at 0.5, 0.25, ...: the tenth is the first below -60 dB.
  EXPECT_EQ(sound.frames, std::llround((0.1 + 0.3 * 10) * 44100));
  const double dry = rms(span(sound, 0.02, 0.08));
  EXPECT_NEAR(rms(span(sound, 0.32, 0.38)) / dry, 0.5, 0.05);
  EXPECT_NEAR(rms(span(sound, 0.62, 0.68)) / dry, 0.25, 0.03);
  EXPECT_LT(rms(span(sound, 0.15, 0.25)), 0.005);
  EXPECT_LT(std::fabs(sound.samples.back()), 0.005);
}

TEST(ReverbTest, TailDecaysDiffersBetweenChannelsAndEndsAtZero) {
  const auto sound = render("sound s\n channels 2\n tone sine 500 0.2 "
                            "volume 0.6\n reverb 0.5 1.0\n");
  EXPECT_EQ(sound.frames, std::llround(1.2 * 44100));
  const double early = rms(span(sound, 0.25, 0.45));
  const double late = rms(span(sound, 0.85, 1.05));
  EXPECT_GT(early, 0.01);
  EXPECT_LT(late, early / 4);
  EXPECT_GT(late, 0.0);
  // The channels ring with different delays: a wide room, not a mono echo.
  const auto left = span(sound, 0.25, 0.45, 0);
  const auto right = span(sound, 0.25, 0.45, 1);
  double difference = 0.0;
  for (std::size_t i = 0; i < left.size(); ++i)
    difference += std::fabs(left[i] - right[i]);
  EXPECT_GT(difference / left.size(), 0.002);
  EXPECT_LT(std::fabs(sound.samples.end()[-1]), 0.005);
  EXPECT_LT(std::fabs(sound.samples.end()[-2]), 0.005);
}

// The jump from the last sample to the first, against the largest step
// between neighbours inside the sound.
struct seam {
  double jump;
  double largest_step;
};

seam measure_seam(const decoded_sound &sound) {
  seam out{0.0, 0.0};
  const auto at = [&](long long frame) {
    return sound.samples[frame * sound.channels];
  };
  for (long long i = 1; i < sound.frames; ++i)
    out.largest_step = std::max(
        out.largest_step, static_cast<double>(std::fabs(at(i) - at(i - 1))));
  out.jump = std::fabs(at(0) - at(sound.frames - 1));
  return out;
}

TEST(LoopTest, WhatRingsPastTheEndIsLaidOverTheStart) {
  // The tone starts before the loop's end and goes on past it; the echo and
  // reverb wrap round too.
  const auto sound =
      render("sound s\n loop 1\n tone sine 441 0.4 at 0.8 volume 0.5 "
             "attack 0.01 release 0.01\n echo 0.25 0.4 0.3\n reverb 0.2 0.5\n");
  ASSERT_EQ(sound.frames, 44100);
  EXPECT_NEAR(amplitude_of(span(sound, 0.05, 0.15), 44100, 441), 0.5, 0.08);
  const seam s = measure_seam(sound);
  EXPECT_LT(s.jump, s.largest_step);
  EXPECT_GT(rms(span(sound, 0.0, 0.05)), 0.1); // a real seam, not silence
}

TEST(LoopTest, BeginsNearZeroSoThatItsFirstStartDoesNotClick) {
  // A steady tone that crossfades into itself at the seam, which it crosses
  // at about half its level.
  const auto sound = render("sound s\n loop 0.9\n tone sine 441 1.2 attack "
                            "0.3 release 0.3 volume 0.5\n");
  ASSERT_EQ(sound.frames, std::llround(0.9 * 44100));
  EXPECT_LT(std::fabs(sound.samples.front()), 0.02);
  const seam s = measure_seam(sound);
  EXPECT_LT(s.jump, s.largest_step);
  EXPECT_NEAR(rms(span(sound, 0.0, 0.9)), 0.5 / std::sqrt(2.0), 0.05);
}

TEST(LoopTest, ALoopWithoutTailsIsCutToItsLength) {
  const auto sound =
      render("sound s\n loop 0.5\n tone sine 440 0.2 release 0.05\n");
  EXPECT_EQ(sound.frames, 22050);
  EXPECT_LT(rms(span(sound, 0.3, 0.5)), 0.005);
}

TEST(NormalizeTest, ThePeakLandsOnTheChosenLevel) {
  for (double db : {-1.0, -6.0, -20.0}) {
    const auto sounds = parse_description(
        "sound s\n tone sine 220 0.3 volume 0.1\n tone sine 880 0.3 at 0 "
        "volume 0.05\n normalize " +
            std::to_string(db) + "\n",
        "test");
    const double target = std::pow(10.0, db / 20.0);
    EXPECT_NEAR(peak(synthesize(sounds[0]).samples), target, 1e-4) << db;
    const auto sound = decode_ogg(encode_sound(sounds[0]));
    EXPECT_NEAR(20 * std::log10(peak(sound.samples)), db, 0.5) << db;
  }
}

TEST(DescriptionTest, SharpNotesAreNotComments) {
  const auto sounds = parse_description(
      "sound s # a sound\n notes sine 0.1 C#5 F#5 # two\n", "test");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_DOUBLE_EQ(sound_length(sounds[0]), 0.2);
  EXPECT_NEAR(sounds[0].parts[1].frequency, 739.99, 0.01);
}

} // namespace
