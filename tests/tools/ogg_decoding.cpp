/*
 * Decodes Ogg Vorbis data into interleaved float samples, from bytes in memory or from a file
 * path, and measures one channel of such samples. The memory path gives libvorbisfile read, seek
 * and tell callbacks that share one cursor in a memory_source. Both paths then use read_all, which
 * records rate, channels and declared length before pulling decoded blocks until the stream ends.
 * A result is marked ok only when decoding reaches the end without error, and a stream that fails
 * to open gives a default result that is not ok.
 */
#include "tools/ogg_decoding.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace tool_tests {
namespace {

// Borrows the bytes, so the vector must outlive the OggVorbis_File that reads through it. at never
// passes the end, because reads take at most what is left and seeks past the end are refused.
struct memory_source {
  const std::vector<unsigned char> *bytes;
  std::size_t at = 0;
};

size_t read_memory(void *out, size_t size, size_t count, void *source) {
  auto *src = static_cast<memory_source *>(source);
  const std::size_t left = src->bytes->size() - src->at;
  const std::size_t take = std::min(left, size * count);
  std::memcpy(out, src->bytes->data() + src->at, take);
  src->at += take;
  // Returns whole items, as fread does, and a size of zero is treated as one. With size 4, a
  // request for 4 items and 10 bytes left, 10 bytes are copied and 2 items are reported.
  return take / (size ? size : 1);
}

// Seekable, so that libvorbisfile can report the declared length.
int seek_memory(void *source, ogg_int64_t offset, int whence) {
  auto *src = static_cast<memory_source *>(source);
  const long long size = static_cast<long long>(src->bytes->size());
  long long target = offset;
  if (whence == SEEK_CUR)
    target += static_cast<long long>(src->at);
  else if (whence == SEEK_END)
    target += size;
  // Seeking exactly to the end is allowed. A target before the start or past the end returns -1
  // and leaves the cursor where it was.
  if (target < 0 || target > size)
    return -1;
  src->at = static_cast<std::size_t>(target);
  return 0;
}

long tell_memory(void *source) {
  return static_cast<long>(static_cast<memory_source *>(source)->at);
}

decoded_sound read_all(OggVorbis_File &file) {
  decoded_sound sound;
  const vorbis_info *info = ov_info(&file, -1);
  sound.rate = static_cast<int>(info->rate);
  sound.channels = info->channels;
  // Taken from the stream before decoding, so it does not depend on how many samples are read
  // afterwards.
  sound.frames = ov_pcm_total(&file, -1);
  for (;;) {
    float **planes = nullptr;
    int section = 0;
    // Each call gives up to 4096 frames as one array per channel. The loop below interleaves them,
    // so channel c of frame i ends up at index i * channels + c.
    const long got = ov_read_float(&file, &planes, 4096, &section);
    // A negative count keeps the samples decoded so far but leaves ok false.
    if (got < 0)
      return sound; // a damaged stream is not ok
    if (got == 0)
      break;
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < sound.channels; ++c)
        sound.samples.push_back(planes[c][i]);
  }
  sound.ok = true;
  return sound;
}

} // namespace

decoded_sound decode_ogg(const std::vector<unsigned char> &bytes) {
  memory_source source{&bytes};
  // There is no close callback because the source lives in this stack frame. ov_clear must run
  // before the function returns.
  ov_callbacks callbacks = {read_memory, seek_memory, nullptr, tell_memory};
  OggVorbis_File file;
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
    return {};
  decoded_sound sound = read_all(file);
  ov_clear(&file);
  return sound;
}

decoded_sound decode_ogg_file(const std::string &path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0)
    return {};
  decoded_sound sound = read_all(file);
  ov_clear(&file);
  return sound;
}

double channel_rms(const std::vector<float> &samples, int channels,
                   int channel) {
  double sum = 0.0;
  std::size_t count = 0;
  // Steps through the interleaved samples with a stride of channels, starting at channel, so 2
  // channels and channel 1 read indices 1, 3, 5 and so on. Selecting nothing gives 0 instead of
  // dividing by zero.
  for (std::size_t i = channel; i < samples.size(); i += channels, ++count)
    sum += double(samples[i]) * samples[i];
  return count ? std::sqrt(sum / count) : 0.0;
}

std::size_t zero_crossings(const std::vector<float> &samples, int channels,
                           int channel) {
  std::size_t crossings = 0;
  // Compares each sample with the same channel one frame earlier. Zero counts as non-negative, so
  // going from -0.1 to 0 is a crossing, but going from 0 to 0.2 is not.
  for (std::size_t i = channel + channels; i < samples.size(); i += channels)
    if ((samples[i - channels] < 0.0f) != (samples[i] < 0.0f))
      ++crossings;
  return crossings;
}

} // namespace tool_tests
