/*
 * Checks the in-memory reader that stands in for stdio under vorbisfile. Reads are cut at the end
 * of the data and answer the bytes copied. Seeks outside the data are refused and leave the
 * position as it was. The static callbacks forward to the reader passed as their data pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "platform/xc_ogg_memory_reader.hpp"

namespace VEX {
namespace {

const uint8_t kBytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(OggMemoryReaderTest, ReadsAreCutAtTheEnd) {
  XC_OGG_MEMORY_READER reader(kBytes, sizeof kBytes);
  uint8_t out[16] = {};
  // Answers are byte counts: 2 by 3 asks for 6 bytes and gets all 6; 4 by 4 then asks for 16 with
  // 4 left and gets 4.
  EXPECT_EQ(reader.read(out, 2, 3), 6u);
  EXPECT_EQ(out[5], 5);
  EXPECT_EQ(reader.tell(), 6);
  EXPECT_EQ(reader.read(out, 4, 4), 4u);
  EXPECT_EQ(out[0], 6);
  EXPECT_EQ(out[3], 9);
  EXPECT_EQ(reader.read(out, 1, 1), 0u);
  EXPECT_EQ(reader.tell(), 10);
  // A request whose size overflows is a request for what is left.
  ASSERT_EQ(reader.seek(8, SEEK_SET), 0);
  EXPECT_EQ(reader.read(out, SIZE_MAX, 2), 2u);
  EXPECT_EQ(out[1], 9);
}

TEST(OggMemoryReaderTest, SeeksOnlyInsideTheData) {
  struct CASE {
    int64_t start;
    int64_t offset;
    int whence;
    int answer;
    long position;
  };
  // Each case starts at 4 in 10 bytes. Positions 0 through 10 are allowed; a refusal answers -1
  // and keeps 4, and whence 7 is unknown.
  const CASE cases[] = {
      {4, 0, SEEK_SET, 0, 0},
      {4, 10, SEEK_SET, 0, 10},
      {4, 11, SEEK_SET, -1, 4},
      {4, -1, SEEK_SET, -1, 4},
      {4, 3, SEEK_CUR, 0, 7},
      {4, -4, SEEK_CUR, 0, 0},
      {4, -5, SEEK_CUR, -1, 4},
      {4, 7, SEEK_CUR, -1, 4},
      {4, 0, SEEK_END, 0, 10},
      {4, -10, SEEK_END, 0, 0},
      {4, 1, SEEK_END, -1, 4},
      {4, -11, SEEK_END, -1, 4},
      {4, INT64_MIN, SEEK_CUR, -1, 4},
      {4, INT64_MAX, SEEK_END, -1, 4},
      {4, 0, 7, -1, 4},
  };
  for (const CASE &c : cases) {
    XC_OGG_MEMORY_READER reader(kBytes, sizeof kBytes);
    ASSERT_EQ(reader.seek(c.start, SEEK_SET), 0);
    EXPECT_EQ(reader.seek(c.offset, c.whence), c.answer)
        << c.offset << " whence " << c.whence;
    EXPECT_EQ(reader.tell(), c.position) << c.offset << " whence " << c.whence;
  }
}

TEST(OggMemoryReaderTest, CallbacksReachTheReader) {
  XC_OGG_MEMORY_READER reader(kBytes, sizeof kBytes);
  uint8_t out[4] = {};
  EXPECT_EQ(XC_OGG_MEMORY_READER::vorbis_seek(&reader, 3, SEEK_SET), 0);
  EXPECT_EQ(XC_OGG_MEMORY_READER::vorbis_read(out, 1, 4, &reader), 4u);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(XC_OGG_MEMORY_READER::vorbis_tell(&reader), 7);
  // Close answers 0 and leaves the given bytes as they were.
  EXPECT_EQ(XC_OGG_MEMORY_READER::vorbis_close(&reader), 0);
  EXPECT_EQ(kBytes[9], 9);
}

} // namespace
} // namespace VEX
