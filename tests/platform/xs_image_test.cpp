#include "platform/xs_image.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace VEX;

namespace {

XS_IMAGE quadrants() {
  // 2x2: red, green / blue, white, the last one half transparent.
  XS_IMAGE image;
  image.width = 2;
  image.height = 2;
  image.pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                  0,   0, 255, 255, 255, 255, 255, 128};
  return image;
}

void put_u32(std::vector<uint8_t> &out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = uint8_t(value >> (24 - 8 * i));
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
    XS_IMAGE image = quadrants();
    std::string error;
    EXPECT_FALSE(decode_png(c.bytes.data(), c.bytes.size(), image, &error))
        << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(image.width, 0) << c.name;
    EXPECT_TRUE(image.pixels.empty()) << c.name;
  }
}
