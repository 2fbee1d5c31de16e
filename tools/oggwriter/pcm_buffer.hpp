// Rendered sound: interleaved 32-bit float samples in -1..1.
#pragma once

#include <cstddef>
#include <vector>

namespace oggwriter {

struct pcm_buffer {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples; // frame by frame, channel by channel

  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels)
                        : 0;
  }
};

} // namespace oggwriter
