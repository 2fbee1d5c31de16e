/*
 * Builds Ogg Vorbis test data in memory. make_ogg_tone feeds a sine tone through libvorbisenc in
 * chunks and gathers each Ogg page as the stream emits it. make_ogg_failing_chain appends a second
 * tone with its own serial to form a chained file. It then finds the second link's set-up page by
 * walking the page headers and tries single-bit flips there, resetting that page's checksum each
 * time, until vorbisfile, reading the copy from memory, reports a hard error.
 */
#include "platform_sound/ogg_fixture.hpp"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace VEX_TEST {

namespace {

// Writes the header bytes, then the body bytes, in their on-disk order; libogg keeps the two in
// separate memory.
void append_page(std::vector<uint8_t> &out, const ogg_page &page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Where each page of the bytes starts, and its header and body lengths.
struct PAGE_PLACE {
  size_t start, header, body;
};

// Walks the fixed 27-byte Ogg page header: byte 26 holds the segment count, and the lacing values
// after it add up to the body length. The walk stops once fewer than 27 bytes remain, so trailing
// bytes too short for a header are not listed.
std::vector<PAGE_PLACE> pages_of(const std::vector<uint8_t> &bytes) {
  std::vector<PAGE_PLACE> pages;
  size_t at = 0;
  while (at + 27 <= bytes.size()) {
    const size_t segments = bytes[at + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
      body += bytes[at + 27 + i];
    pages.push_back({at, 27 + segments, body});
    at += 27 + segments + body;
  }
  return pages;
}

// Points an ogg_page at the page inside the vector, so libogg recomputes the CRC in place over the
// damaged bytes.
void set_checksum(std::vector<uint8_t> &bytes, const PAGE_PLACE &place) {
  ogg_page page;
  page.header = &bytes[place.start];
  page.header_len = static_cast<long>(place.header);
  page.body = &bytes[place.start + place.header];
  page.body_len = static_cast<long>(place.body);
  ogg_page_checksum_set(&page);
}

// Opens as a stereo stream in every link and then fails hard in one pass.
bool decodes_to_a_hard_error(const std::vector<uint8_t> &bytes) {
  // vorbisfile reads through a FILE, so the bytes are opened as one in read mode; the const_cast
  // only fits fmemopen's signature.
  FILE *file =
      fmemopen(const_cast<uint8_t *>(bytes.data()), bytes.size(), "rb");
  if (!file)
    return false;
  OggVorbis_File decoder;
  // When ov_open fails the FILE stays with the caller and is closed here; once it succeeds,
  // ov_clear closes it.
  if (ov_open(file, &decoder, nullptr, 0) < 0) {
    std::fclose(file);
    return false;
  }
  bool stereo = true;
  // Any link with other than two channels makes the answer false before any decoding.
  for (long link = 0; link < ov_streams(&decoder); ++link) {
    const vorbis_info *info = ov_info(&decoder, static_cast<int>(link));
    stereo = stereo && info && info->channels == 2;
  }
  long result = 1;
  char pcm[4096];
  int section = 0;
  // Reads until end of stream (0) or an error. OV_HOLE only marks a gap, and reading goes on past
  // it. If a link was not stereo the loop never runs and result stays 1, so the answer is false.
  while (stereo && result != 0 && (result >= 0 || result == OV_HOLE))
    result = ov_read(&decoder, pcm, sizeof pcm, 0, 2, 1, &section);
  ov_clear(&decoder); // closes the file
  return stereo && result < 0 && result != OV_HOLE;
}

} // namespace

std::vector<uint8_t> make_ogg_failing_chain(double seconds) {
  std::vector<uint8_t> bytes = make_ogg_tone(2, 44100, seconds);
  const std::vector<uint8_t> second =
      make_ogg_tone(2, 44100, 1.0, 660.0, 0.5f, 2);
  // The second tone's first page begins here; its serial 2 keeps it a separate logical stream,
  // which makes the bytes a chain.
  const size_t second_start = bytes.size();
  bytes.insert(bytes.end(), second.begin(), second.end());
  // The second link's second page holds its comment and set-up headers.
  std::vector<PAGE_PLACE> pages = pages_of(bytes);
  const PAGE_PLACE *setup = nullptr;
  // The set-up page is the one after the page that starts at second_start; if that page is the
  // last, none follows and the search throws.
  for (size_t i = 0; i + 1 < pages.size(); ++i)
    if (pages[i].start == second_start)
      setup = &pages[i + 1];
  if (!setup)
    throw std::runtime_error("the chained tone has no second set-up page");
  // Most single flips in the code books do it; take the first that does,
  // walking the page in fixed steps.
  for (size_t offset = setup->body / 3; offset < setup->body; offset += 7) {
    for (int bit = 0; bit < 8; bit += 3) {
      // Each try damages a fresh copy, so only one bit differs from the clean chain. The checksum
      // is then reset so the page still passes libogg's check and the damage reaches the decoder.
      std::vector<uint8_t> damaged = bytes;
      damaged[setup->start + setup->header + offset] ^= uint8_t(1u << bit);
      set_checksum(damaged, *setup);
      if (decodes_to_a_hard_error(damaged))
        return damaged;
    }
  }
  throw std::runtime_error("no flip of the set-up header fails the decoder");
}

std::vector<uint8_t> make_ogg_tone(int channels, long rate, double seconds,
                                   double frequency, float amplitude,
                                   int serial) {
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
  ogg_stream_init(&stream, serial);

  std::vector<uint8_t> out;
  ogg_packet header, header_comment, header_code;
  // The three header packets are flushed onto their own pages before any audio, as Vorbis streams
  // require.
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment,
                            &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0)
    append_page(out, page);

  // Drains every block the analysis has ready. pageout writes only full pages, so the end of the
  // stream needs the flush below.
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
  // For example, 0.5 s at 44100 Hz gives 22050 frames: 21 chunks of 1024, then one of 546.
  const long frames = std::lround(seconds * rate);
  const long chunk = 1024;
  const double step = 2.0 * M_PI * frequency / rate;
  for (long done = 0; done < frames; done += chunk) {
    const long n = std::min(chunk, frames - done);
    float **buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (long i = 0; i < n; ++i) {
      // The phase runs on done + i, so the sine stays continuous across chunk boundaries.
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

  // Frees the libogg and libvorbis state in reverse order of set-up.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

} // namespace VEX_TEST
