#include "platform_sound/ogg_fixture.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace VEX_TEST {

namespace {

void append_page(std::vector<uint8_t> &out, const ogg_page &page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> make_ogg_tone(int channels, long rate, double seconds,
                                   double frequency, float amplitude) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("vorbis encoder set-up failed");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<uint8_t> out;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment,
                            &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0)
    append_page(out, page);

  auto encode_blocks = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0)
          append_page(out, page);
      }
    }
  };
  const long frames = std::lround(seconds * rate);
  const long chunk = 1024;
  const double step = 2.0 * M_PI * frequency / rate;
  for (long done = 0; done < frames; done += chunk) {
    const long n = std::min(chunk, frames - done);
    float **buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (long i = 0; i < n; ++i) {
      const float v =
          amplitude * static_cast<float>(std::sin(step * (done + i)));
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = v;
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    encode_blocks();
  }
  // No frames: the end of the stream.
  vorbis_analysis_wrote(&dsp, 0);
  encode_blocks();
  while (ogg_stream_flush(&stream, &page) != 0)
    append_page(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

} // namespace VEX_TEST
