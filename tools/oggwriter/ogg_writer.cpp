/*
 * Turns a recipe into Ogg Vorbis bytes by synthesising it to PCM and encoding that with the
 * recipe's quality and name, then either returns the bytes or writes them to a file. The tone
 * helpers build a one-part recipe and send it down the same path, so tests exercise the same
 * synthesis and encoding as real sounds.
 */
#include "oggwriter/ogg_writer.hpp"

#include "common/whole_file.hpp"
#include "oggwriter/synthesizer.hpp"
#include "oggwriter/vorbis_encoder.hpp"

namespace oggwriter {

// The recipe's name goes to the encoder along with its quality, and all sound shaping happens
// before encoding, in synthesize.
std::vector<unsigned char> encode_sound(const sound_recipe &recipe) {
  return encode_vorbis(synthesize(recipe), recipe.quality, recipe.name);
}

void write_ogg(const std::string &path, const sound_recipe &recipe) {
  const std::vector<unsigned char> bytes = encode_sound(recipe);
  // The byte vector is viewed as chars only to match the file writer's argument; its size is
  // passed unchanged.
  tool_common::write_whole_file(
      path, {reinterpret_cast<const char *>(bytes.data()), bytes.size()});
}

// Everything not set here keeps the sound_part defaults: a sine at volume 0.5 with a 5 ms attack
// and a 20 ms release, starting where the empty timeline begins.
sound_recipe tone_recipe(double frequency, double seconds, int rate,
                         int channels) {
  sound_recipe recipe;
  recipe.name = "tone";
  recipe.rate = rate;
  recipe.channels = channels;
  sound_part part;
  part.frequency = frequency;
  part.seconds = seconds;
  recipe.parts.push_back(part);
  return recipe;
}

std::vector<unsigned char> ogg_tone(double frequency, double seconds, int rate,
                                    int channels) {
  return encode_sound(tone_recipe(frequency, seconds, rate, channels));
}

void write_ogg_tone(const std::string &path, double frequency, double seconds,
                    int rate, int channels) {
  write_ogg(path, tone_recipe(frequency, seconds, rate, channels));
}

} // namespace oggwriter
