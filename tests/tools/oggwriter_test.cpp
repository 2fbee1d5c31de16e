/*
 * Tests the oggwriter end to end: tones, description text parsed into sound recipes, synthesis,
 * Ogg encoding and the command-line program. Every encoded result is decoded back through the
 * shared ogg_decoding helpers. A parameterised suite checks rate, channels, length and pitch for
 * several tones. The other tests cover file writing, the timeline a description lays out, panning
 * and seeded noise, filtering and fades, note names, parser error messages, and the program's rule
 * of writing every sound or none.
 */
#include <cmath>
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "oggwriter/description_parser.hpp"
#include "oggwriter/ogg_writer.hpp"
#include "oggwriter/synthesizer.hpp"
#include "tools/ogg_decoding.hpp"
#include "tools/scratch_folder.hpp"

namespace {

using namespace oggwriter;
using tool_tests::channel_rms;
using tool_tests::decode_ogg;
using tool_tests::zero_crossings;

// Samples of one channel between two times.
std::vector<float> window(const std::vector<float> &samples, int rate,
                          int channels, double from, double to) {
  std::vector<float> out;
  // Keeps only channel 0 of each frame and stops at the end of the buffer, so a window that
  // reaches past the sound is cut short. At 22050 Hz, 0.05 to 0.45 s covers frames 1103 to 9922.
  for (long long i = std::llround(from * rate);
       i < std::llround(to * rate) && i * channels < (long long)samples.size();
       ++i)
    out.push_back(samples[i * channels]);
  return out;
}

struct tone_case {
  int rate;
  int channels;
  double frequency;
  double seconds;
};

// gtest finds this overload by argument-dependent lookup and prints a failing case's parameters in
// readable form.
void PrintTo(const tone_case &c, std::ostream *out) {
  *out << c.rate << " Hz, " << c.channels << " ch, " << c.frequency << " Hz, "
       << c.seconds << " s";
}

class ToneTest : public ::testing::TestWithParam<tone_case> {};

TEST_P(ToneTest, DecodesToItsRateChannelsLengthAndPitch) {
  const tone_case c = GetParam();
  const auto sound =
      decode_ogg(ogg_tone(c.frequency, c.seconds, c.rate, c.channels));
  ASSERT_TRUE(sound.ok);
  EXPECT_EQ(sound.rate, c.rate);
  EXPECT_EQ(sound.channels, c.channels);
  // The declared length is seconds times rate, rounded: 1.25 s at 44100 Hz gives 55125 frames. The
  // sample count must equal that number times the channel count.
  EXPECT_EQ(sound.frames, std::llround(c.seconds * c.rate));
  EXPECT_EQ(sound.samples.size(),
            static_cast<std::size_t>(sound.frames * c.channels));
  // A sine changes sign twice per cycle, so 440 Hz for 0.5 s gives about 440 crossings, with a
  // tolerance of 440 * 0.03 + 2 = 15.2.
  const double expected_crossings = 2.0 * c.frequency * c.seconds;
  for (int channel = 0; channel < c.channels; ++channel) {
    // A sine at volume 0.5 has an RMS of about 0.35.
    EXPECT_GT(channel_rms(sound.samples, c.channels, channel), 0.3);
    EXPECT_NEAR(zero_crossings(sound.samples, c.channels, channel),
                expected_crossings, expected_crossings * 0.03 + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneTest,
                         ::testing::Values(tone_case{22050, 1, 440, 0.5},
                                           tone_case{44100, 2, 1000, 1.25},
                                           tone_case{22050, 2, 220, 0.1},
                                           tone_case{44100, 1, 5000, 0.3}),
                         [](const auto &info) {
                           // Names each case from rate, channels and whole frequency, for example
                           // 22050Hz_1ch_440.
                           const tone_case &c = info.param;
                           return std::to_string(c.rate) + "Hz_" +
                                  std::to_string(c.channels) + "ch_" +
                                  std::to_string(int(c.frequency));
                         });

TEST(OggFileTest, WritesAWholeRepeatableFile) {
  tool_tests::scratch_folder dir;
  write_ogg_tone(dir.file("beep.ogg"), 440.0, 0.25, 22050, 1);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"beep.ogg"});
  const auto sound = tool_tests::decode_ogg_file(dir.file("beep.ogg"));
  ASSERT_TRUE(sound.ok);
  // 0.25 s at 22050 Hz is 5512.5, which llround turns into 5513 frames.
  EXPECT_EQ(sound.frames, std::llround(0.25 * 22050));
  // A data build that runs twice writes the same bytes.
  EXPECT_EQ(ogg_tone(440.0, 0.25, 22050, 1), ogg_tone(440.0, 0.25, 22050, 1));

  EXPECT_THROW(write_ogg_tone(dir.file("no/such/beep.ogg"), 440.0, 0.25),
               std::runtime_error);
  // The failed write must leave the folder's listing unchanged.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"beep.ogg"});
}

// In chime, parts follow one another, except that at places the noise over the tone. whoosh sets
// stereo and quality but keeps the default rate. The comments after # and the final end must also
// parse.
const char *const kit = R"(# two sounds
sound chime
  rate 22050
  tone triangle A5 0.5 release 0.1
  silence 0.2
  notes saw 0.1 C5 - E5 gap 0.05   # ends at 1.1 s
  noise 0.2 at 0.1 volume 0.2      # laid over the tone

sound whoosh
  channels 2
  quality 0.1
  noise 0.3 lowpass 800 pan -1 seed 7
end
)";

TEST(DescriptionTest, LaysPartsOnOneTimeline) {
  const auto sounds = parse_description(kit, "kit.txt");
  ASSERT_EQ(sounds.size(), 2u);
  const sound_recipe &chime = sounds[0];
  EXPECT_EQ(chime.name, "chime");
  // Tone to 0.5 s, silence to 0.7, C5 to 0.8, a 0.05 s gap, the rest to 0.95, another gap, and E5
  // from 1.0 to 1.1. The noise from 0.1 to 0.3 lies inside the tone and adds nothing to the
  // length.
  EXPECT_DOUBLE_EQ(sound_length(chime), 1.1);

  const auto sound = decode_ogg(encode_sound(chime));
  ASSERT_TRUE(sound.ok);
  EXPECT_EQ(sound.rate, 22050);
  EXPECT_EQ(sound.channels, 1);
  // 1.1 s at 22050 Hz.
  EXPECT_EQ(sound.frames, 24255);
  const auto rms_between = [&](double from, double to) {
    return channel_rms(window(sound.samples, 22050, 1, from, to), 1, 0);
  };
  EXPECT_GT(rms_between(0.05, 0.45), 0.1);  // tone and noise
  EXPECT_LT(rms_between(0.52, 0.68), 0.01); // silence
  EXPECT_GT(rms_between(0.71, 0.79), 0.1);  // C5
  EXPECT_LT(rms_between(0.81, 0.99), 0.01); // gap, rest, gap
  EXPECT_GT(rms_between(1.01, 1.09), 0.1);  // E5
  // The triangle at A5 is in pitch.
  EXPECT_NEAR(zero_crossings(window(sound.samples, 22050, 1, 0.3, 0.45), 1, 0),
              2 * 880 * 0.15, 10);
}

TEST(DescriptionTest, StereoPartsArePannedAndNoiseIsReproducible) {
  const auto sounds = parse_description(kit, "kit.txt");
  const sound_recipe &whoosh = sounds[1];
  EXPECT_EQ(whoosh.rate, 44100);
  const pcm_buffer pcm = synthesize(whoosh);
  ASSERT_EQ(pcm.channels, 2);
  // The expected count truncates 0.3 * 44100 instead of rounding. With pan -1, the right channel
  // is exactly silent before encoding.
  EXPECT_EQ(pcm.frames(), std::size_t(0.3 * 44100));
  EXPECT_GT(channel_rms(pcm.samples, 2, 0), 0.05);
  EXPECT_EQ(channel_rms(pcm.samples, 2, 1), 0.0);
  // The same recipe gives identical samples each time, and changing only the seed from 7 to 8
  // changes them.
  EXPECT_EQ(synthesize(whoosh).samples, pcm.samples);

  sound_recipe other_seed = whoosh;
  other_seed.parts[0].seed = 8;
  EXPECT_NE(synthesize(other_seed).samples, pcm.samples);

  const auto sound = decode_ogg(encode_sound(whoosh));
  ASSERT_TRUE(sound.ok);
  EXPECT_EQ(sound.channels, 2);
  EXPECT_GT(channel_rms(sound.samples, 2, 0), 0.05);
}

TEST(SynthesizerTest, LowPassDullsNoiseAndFadesAvoidClicks) {
  sound_recipe recipe = tone_recipe(440.0, 0.5);
  recipe.parts[0].type = sound_part::kind::noise;
  const pcm_buffer bright = synthesize(recipe);
  recipe.parts[0].lowpass = 500.0;
  const pcm_buffer dull = synthesize(recipe);
  // A 500 Hz low-pass must cut the noise's sign changes to less than a quarter of the unfiltered
  // count.
  EXPECT_LT(zero_crossings(dull.samples, 1, 0) * 4,
            zero_crossings(bright.samples, 1, 0));

  const pcm_buffer tone = synthesize(tone_recipe(440.0, 0.5));
  // The tone starts within 1e-6 of zero and ends within 0.01 of it.
  EXPECT_NEAR(tone.samples.front(), 0.0f, 1e-6);
  EXPECT_NEAR(tone.samples.back(), 0.0f, 0.01);
}

TEST(DescriptionTest, NoteNamesAreEqualTempered) {
  EXPECT_DOUBLE_EQ(note_frequency("A4"), 440.0);
  // Counted from A4 = 440: C4 is nine semitones lower, 440 * 2^(-9/12) ≈ 261.626, and C0 is four
  // octaves below that, 261.626 / 16 ≈ 16.352.
  EXPECT_NEAR(note_frequency("C4"), 261.626, 0.001);
  EXPECT_NEAR(note_frequency("C0"), 16.352, 0.001);
  EXPECT_DOUBLE_EQ(note_frequency("A#4"), note_frequency("Bb4"));
  // Each malformed name returns 0.0 instead of throwing.
  for (const char *bad : {"H4", "A", "a4", "A10", "A#", "Cx4", "440"})
    EXPECT_EQ(note_frequency(bad), 0.0) << bad;
}

struct bad_description {
  const char *text;
  const char *message;
};

TEST(DescriptionTest, FaultsNameTheirLine) {
  const bad_description cases[] = {
      {"tone sine 440 1\n", "src:1: 'tone' outside a sound"},
      {"sound a\n", "src:1: sound 'a' has nothing in it"},
      {"sound a\n tone sine 440 1\nsound a\n", "src:3: sound 'a' is defined"},
      {"sound a/b\n", "src:1: sound name 'a/b' may hold only"},
      {"sound ../a\n", "src:1: sound name '../a' may hold only"},
      {"sound a\n rate 8000\n", "src:2: rate 8000 is outside"},
      {"sound a\n rate 30000\n", "src:2: rate must be 22050 or 44100"},
      {"sound a\n channels 3\n", "src:2: channels 3 is outside"},
      {"sound a\n tone sine 440 1\n channels 2\n",
       "src:3: 'channels' must come before"},
      {"sound a\n tone sine 440 1 pan 0.5\n", "src:2: 'pan' needs"},
      {"sound a\n rate 22050\n tone sine 12000 1\n",
       "src:3: frequency 12000 is outside"},
      {"sound a\n rate 22050\n tone sine A9 1\n",
       "src:3: frequency A9 is too high"},
      {"sound a\n tone sine 440 1,5\n", "src:2: seconds '1,5' is not a"},
      {"sound a\n tone sine 440 nan\n", "src:2: seconds 'nan' is not a"},
      {"sound a\n tone buzz 440 1\n", "src:2: unknown waveform 'buzz'"},
      {"sound a\n tone sine 440\n", "src:2: 'tone' takes"},
      {"sound a\n tone sine 440 1 volume\n", "src:2: option 'volume' needs"},
      {"sound a\n tone sine 440 1 volume 2\n", "src:2: volume 2 is outside"},
      {"sound a\n tone sine 440 1 seed 3\n", "src:2: 'tone' has no option"},
      {"sound a\n notes sine 0.1 gap 0.5\n", "src:2: 'notes' needs at least"},
      {"sound a\n notes sine 0.1 C5 H5\n", "src:2: note 'H5' is not a"},
      {"sound a\n wobble 3\n", "src:2: unknown keyword 'wobble'"},
      {"sound a\n silence 700\n", "src:2: seconds 700 is outside"},
      {"sound a\n silence 400\n silence 400\n", "src:1: sound 'a' is longer"},
      {"sound a\n silence 1\nend\nend\n", "src:4: 'end' outside a sound"},
      {"sound a\n tone sine 440 1 sustain 2\n", "src:2: sustain 2 is outside"},
      {"sound a\n noise 1 highpass 0\n", "src:2: highpass 0 is outside"},
      {"sound a\n notes sine 0.1 C5:0\n", "src:2: note length 0 is outside"},
      {"sound a\n notes sine 0.1 C5:1:2\n", "src:2: note 'C5:1:2' has more"},
      {"sound a\n notes sine 0.1 C5+X5\n", "src:2: note 'X5' is not a"},
      {"sound a\n notes sine 0.1 C5 repeat 0\n", "src:2: repeat 0 is outside"},
      {"sound a\n beat gong 0.1 x.\n", "src:2: unknown drum voice 'gong'"},
      {"sound a\n beat kick 0.1 x_x\n", "src:2: pattern 'x_x' may hold"},
      {"sound a\n beat kick 0.1 x gap 1\n", "src:2: 'beat' has no option"},
      {"sound a\n echo 0.1 1 0.5\n", "src:2: echo feedback 1 is outside"},
      {"sound a\n reverb 0.5\n", "src:2: 'reverb' takes 2 values"},
      {"sound a\n loop 0\n", "src:2: loop 0 is outside"},
      {"sound a\n normalize 3\n", "src:2: normalize 3 is outside"},
  };
  for (const bad_description &c : cases) {
    try {
      parse_description(c.text, "src");
      // Reaching this line means nothing was thrown. An exception other than description_error
      // escapes the loop and fails the test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const description_error &error) {
      // rfind at position 0 tests whether the text is a prefix, so each case gives only the file
      // and line and the start of the message.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
          << error.what();
    }
  }
}

TEST(OggwriterProgramTest, WritesEverySoundOrNone) {
  tool_tests::scratch_folder dir;
  dir.write("kit.txt", "sound beep\n tone sine 440 0.2\n"
                       "sound boop\n rate 22050\n tone square 220 0.1\n");
  // One .ogg per sound, named after the sound, is written into the -o folder, and the program
  // exits with 0.
  EXPECT_EQ(tool_tests::run_program(OGGWRITER_PROGRAM,
                                    {"-o", dir.path(), dir.file("kit.txt")}),
            0);
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"beep.ogg", "boop.ogg", "kit.txt"}));
  const auto boop = tool_tests::decode_ogg_file(dir.file("boop.ogg"));
  ASSERT_TRUE(boop.ok);
  EXPECT_EQ(boop.rate, 22050);

  tool_tests::scratch_folder bad;
  bad.write("bad.txt", "sound fine\n tone sine 440 0.2\n"
                       "sound broken\n tone sine\n");
  // One faulty sound makes the program exit with 1 and write nothing, not even fine.ogg. Running
  // it with no arguments gives exit code 2.
  EXPECT_EQ(tool_tests::run_program(OGGWRITER_PROGRAM,
                                    {"-o", bad.path(), bad.file("bad.txt")}),
            1);
  EXPECT_EQ(bad.names(), std::vector<std::string>{"bad.txt"});
  EXPECT_EQ(tool_tests::run_program(OGGWRITER_PROGRAM, {}), 2);
}

} // namespace
