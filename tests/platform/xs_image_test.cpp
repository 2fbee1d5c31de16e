/*
 * Tests of the PNG encoder and decoder for XS_IMAGE. Helpers build PNG byte streams chunk by
 * chunk, with real zlib checksums and compression, so each test can aim at one check in
 * decode_png. The tests cover a round trip, refusal of broken or forged input with the target
 * image left empty, and the applying of a tRNS colour key.
 */
#include "platform/xs_image.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace VEX;

namespace {

// The pixels are RGBA, four bytes each, row by row.
XS_IMAGE quadrants() {
  // 2x2: red, green / blue, white, the last one half transparent.
  XS_IMAGE image;
  image.width = 2;
  image.height = 2;
  image.pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                  0,   0, 255, 255, 255, 255, 255, 128};
  return image;
}

// Writes value big-endian, as PNG stores every length, size and checksum.
void put_u32(std::vector<uint8_t> &out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = uint8_t(value >> (24 - 8 * i));
}

void append_u32(std::vector<uint8_t> &out, uint32_t value) {
  out.resize(out.size() + 4);
  put_u32(out, out.size() - 4, value);
}

// The CRC covers the type and the data but not the length, which is why start is taken after the
// length.
void append_chunk(std::vector<uint8_t> &out, const char *type,
                  const std::vector<uint8_t> &data) {
  append_u32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  append_u32(out,
             uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// The 13-byte IHDR body: width, height, bit depth and colour type. The compression, filter and
// interlace bytes are left at 0.
std::vector<uint8_t> header_data(uint32_t width, uint32_t height,
                                 uint8_t color_type) {
  std::vector<uint8_t> data(13, 0);
  put_u32(data, 0, width);
  put_u32(data, 4, height);
  data[8] = 8; // bits per sample
  data[9] = color_type;
  return data;
}

// A 2 x 1 RGB picture, red then green, whose tRNS chunk makes green
// transparent.
std::vector<uint8_t> keyed_picture() {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  append_chunk(out, "IHDR", header_data(2, 1, 2));
  // For RGB, tRNS holds three 16-bit samples, here R=0, G=255, B=0, which picks out pure green.
  append_chunk(out, "tRNS", {0, 0, 0, 255, 0, 0});
  // Each row starts with filter byte 0 (none), followed by the two RGB pixels.
  const uint8_t row[] = {0, 255, 0, 0, 0, 255, 0};
  std::vector<uint8_t> packed(compressBound(sizeof row));
  uLongf size = packed.size();
  compress(packed.data(), &size, row, sizeof row);
  packed.resize(size);
  append_chunk(out, "IDAT", packed);
  append_chunk(out, "IEND", {});
  return out;
}

// 69 bytes: a header asking for width x height RGBA pixels and a few bytes
// of data.
std::vector<uint8_t> forged_header(uint32_t width, uint32_t height) {
  // Size check: 8 signature bytes, a 25-byte IHDR, a 24-byte IDAT and a 12-byte IEND make 69.
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  append_chunk(out, "IHDR", header_data(width, height, 6));
  // A zlib header followed by a few bytes, far too little for the declared pixels.
  append_chunk(out, "IDAT", {0x78, 0x9C, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  append_chunk(out, "IEND", {});
  return out;
}

} // namespace

TEST(Image, RoundTripKeepsPixelsAndOrder) {
  const XS_IMAGE original = quadrants();
  const std::vector<uint8_t> bytes = encode_png(original);
  ASSERT_FALSE(bytes.empty());
  XS_IMAGE decoded;
  ASSERT_TRUE(decode_png(bytes.data(), bytes.size(), decoded));
  EXPECT_EQ(decoded.width, 2);
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Image, BadInputIsRefusedWhole) {
  const std::vector<uint8_t> good = encode_png(quadrants());
  std::vector<uint8_t> truncated(good.begin(), good.end() - 20);
  std::vector<uint8_t> not_png(good);
  not_png[1] = 'X';
  // A header claiming 20000 pixels of width, with a valid checksum.
  std::vector<uint8_t> huge(good);
  // Offset 16 is the IHDR width: 8 signature bytes, 4 length bytes and 4 type bytes. Its CRC sits
  // at 29 and covers the 17 bytes from the type at 12.
  put_u32(huge, 16, 20000);
  put_u32(huge, 29, uint32_t(crc32(0, huge.data() + 12, 17)));

  struct Case {
    const char *name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"empty", {}},
                        {"truncated", truncated},
                        {"signature", not_png},
                        {"too large", huge}};
  for (const Case &c : cases) {
    // The image starts out filled, so the checks below show that a failure clears it rather than
    // leaving it untouched.
    XS_IMAGE image = quadrants();
    std::string error;
    EXPECT_FALSE(decode_png(c.bytes.data(), c.bytes.size(), image, &error))
        << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(image.width, 0) << c.name;
    EXPECT_TRUE(image.pixels.empty()) << c.name;
  }
}

TEST(Image, TransparencyKeyOfThePictureIsApplied) {
  const std::vector<uint8_t> bytes = keyed_picture();
  XS_IMAGE image;
  std::string error;
  ASSERT_TRUE(decode_png(bytes.data(), bytes.size(), image, &error)) << error;
  // Red stays opaque and green takes alpha 0.
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 0}));
}

// Damage that libpng would pass over, or would meet only after allocating
// the whole picture, is refused up front.
TEST(Image, HostileFilesAreRefusedBeforeTheyCostAnything) {
  std::vector<uint8_t> bad_key_crc = keyed_picture();
  // 8 + 25 + 4 + 4 + 6 = 47, the first byte of the tRNS checksum.
  bad_key_crc[8 + 25 + 4 + 4 + 6] ^= 0x01; // the tRNS chunk's checksum
  struct Case {
    const char *name;
    std::vector<uint8_t> bytes;
    const char *error;
  };
  const Case cases[] = {
      {"tRNS with a damaged checksum", bad_key_crc, "CRC"},
      {"16384 x 16384 in 69 bytes", forged_header(16384, 16384), "large"},
      {"4096 x 4096 in 69 bytes", forged_header(4096, 4096), "cannot come"},
      {"0 x 5", forged_header(0, 5), "broken PNG header"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps the "69 bytes" in the case names true to the data.
    if (std::string(c.name).find("69") != std::string::npos) {
      EXPECT_EQ(c.bytes.size(), 69u);
    }
    XS_IMAGE image = quadrants();
    std::string error;
    EXPECT_FALSE(decode_png(c.bytes.data(), c.bytes.size(), image, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(image.pixels.empty());
  }
}
