// Decodes Ogg Vorbis data with libvorbisfile, the way the game reads sounds,
// and measures the samples.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tool_tests {

struct decoded_sound {
  bool ok = false;
  int rate = 0;
  int channels = 0;
  long long frames = 0;       // the length the stream declares
  std::vector<float> samples; // interleaved, as decoded
};

decoded_sound decode_ogg(const std::vector<unsigned char> &bytes);
decoded_sound decode_ogg_file(const std::string &path);

// Root mean square of one channel.
double channel_rms(const std::vector<float> &samples, int channels,
                   int channel);
// Sign changes of one channel; a steady tone of f Hz gives about 2 f a second.
std::size_t zero_crossings(const std::vector<float> &samples, int channels,
                           int channel);

} // namespace tool_tests
