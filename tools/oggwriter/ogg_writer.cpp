#include "oggwriter/ogg_writer.hpp"

#include "common/whole_file.hpp"
#include "oggwriter/synthesizer.hpp"
#include "oggwriter/vorbis_encoder.hpp"

namespace oggwriter {

std::vector<unsigned char> encode_sound(const sound_spec &spec) {
  return encode_vorbis(synthesize(spec), spec.quality, spec.name);
}

void write_ogg(const std::string &path, const sound_spec &spec) {
  const std::vector<unsigned char> bytes = encode_sound(spec);
  tool_common::write_whole_file(
      path, {reinterpret_cast<const char *>(bytes.data()), bytes.size()});
}

sound_spec tone_spec(double frequency, double seconds, int rate, int channels) {
  sound_spec spec;
  spec.name = "tone";
  spec.rate = rate;
  spec.channels = channels;
  sound_part part;
  part.frequency = frequency;
  part.seconds = seconds;
  spec.parts.push_back(part);
  return spec;
}

std::vector<unsigned char> ogg_tone(double frequency, double seconds, int rate,
                                    int channels) {
  return encode_sound(tone_spec(frequency, seconds, rate, channels));
}

void write_ogg_tone(const std::string &path, double frequency, double seconds,
                    int rate, int channels) {
  write_ogg(path, tone_spec(frequency, seconds, rate, channels));
}

} // namespace oggwriter
