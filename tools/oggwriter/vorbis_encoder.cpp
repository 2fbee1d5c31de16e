/*
 * Encodes interleaved float samples as an in-memory Ogg Vorbis stream using libvorbisenc in VBR
 * mode. encoder_state owns the libvorbis and libogg structures, and its two flags record which of
 * them were initialised, so its destructor clears only those, even when encode_vorbis throws
 * part-way. encode_vorbis writes the three header packets and flushes them, then copies the
 * samples into per-channel planes in chunks. After each chunk, drain turns finished blocks into
 * packets and pages. At the end it signals end of stream, drains again and flushes the last pages.
 */
#include "oggwriter/vorbis_encoder.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

namespace oggwriter {
namespace {

// The libvorbis and libogg states of one encoding, torn down in reverse order
// whatever way the encoding ends.
struct encoder_state {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Each flag is set only after the structures it guards are initialised, so a throw before that
  // point never clears uninitialised state.
  bool analysing = false;
  bool streaming = false;

  encoder_state() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Clears in the reverse order of setup: the stream, then the block and dsp state, then comment
  // and info.
  ~encoder_state() {
    if (streaming)
      ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  encoder_state(const encoder_state &) = delete;
  encoder_state &operator=(const encoder_state &) = delete;
};

int serial_for(const std::string &title) {
  std::uint32_t hash = 2166136261u; // FNV-1a
  for (unsigned char c : title)
    hash = (hash ^ c) * 16777619u;
  // Masking the top bit keeps the int non-negative. For example, a hash of 0x80000001 becomes the
  // serial 1.
  return static_cast<int>(hash & 0x7fffffff);
}

void append_page(const ogg_page &page, std::vector<unsigned char> &out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished block through the encoder and into pages.
void drain(encoder_state &st, std::vector<unsigned char> &out) {
  ogg_packet packet;
  ogg_page page;
  // blockout returns 1 while a full block is ready. One block can yield several packets from the
  // bitrate manager, and each packet can complete several pages.
  while (vorbis_analysis_blockout(&st.dsp, &st.block) == 1) {
    vorbis_analysis(&st.block, nullptr);
    vorbis_bitrate_addblock(&st.block);
    while (vorbis_bitrate_flushpacket(&st.dsp, &packet)) {
      ogg_stream_packetin(&st.stream, &packet);
      while (ogg_stream_pageout(&st.stream, &page))
        append_page(page, out);
    }
  }
}

} // namespace

std::vector<unsigned char> encode_vorbis(const pcm_buffer &pcm, double quality,
                                         const std::string &title) {
  if (pcm.channels < 1 || pcm.channels > 2)
    throw std::runtime_error("only mono and stereo can be encoded");
  encoder_state st;
  // A non-zero result means the rate, channel and quality combination is refused. Only info and
  // comment are live at that point, and the destructor clears them.
  if (vorbis_encode_init_vbr(&st.info, pcm.channels, pcm.rate,
                             static_cast<float>(quality)) != 0)
    throw std::runtime_error("the Vorbis encoder refuses rate " +
                             std::to_string(pcm.rate) + " at this quality");
  vorbis_comment_add_tag(&st.comment, "ENCODER", "flumara oggwriter");
  if (!title.empty())
    vorbis_comment_add_tag(&st.comment, "TITLE", title.c_str());
  vorbis_analysis_init(&st.dsp, &st.info);
  vorbis_block_init(&st.dsp, &st.block);
  st.analysing = true;
  ogg_stream_init(&st.stream, serial_for(title));
  st.streaming = true;

  std::vector<unsigned char> out;
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&st.dsp, &st.comment, &identification, &comments,
                            &codebooks);
  ogg_stream_packetin(&st.stream, &identification);
  ogg_stream_packetin(&st.stream, &comments);
  ogg_stream_packetin(&st.stream, &codebooks);
  ogg_page page;
  // The headers end on a page of their own, as players expect.
  while (ogg_stream_flush(&st.stream, &page))
    append_page(page, out);

  constexpr std::size_t chunk = 1024;
  const std::size_t frames = pcm.frames();
  // The last chunk takes only what is left. For 2500 frames the chunks are 1024, 1024 and 452.
  // Since done < frames inside the loop, frames - done cannot underflow.
  for (std::size_t done = 0; done < frames; done += chunk) {
    const std::size_t count = std::min(chunk, frames - done);
    float **planes = vorbis_analysis_buffer(&st.dsp, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
      for (int c = 0; c < pcm.channels; ++c)
        planes[c][i] = pcm.samples[(done + i) * pcm.channels + c];
    vorbis_analysis_wrote(&st.dsp, static_cast<int>(count));
    drain(st, out);
  }
  // Without this end-of-stream signal, the final partial block would never be released by
  // blockout.
  vorbis_analysis_wrote(&st.dsp, 0); // end of stream
  drain(st, out);
  // Flush forces out the last, partly filled page, which pageout would otherwise keep holding
  // back.
  while (ogg_stream_flush(&st.stream, &page))
    append_page(page, out);
  return out;
}

} // namespace oggwriter
