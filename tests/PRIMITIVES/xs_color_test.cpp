/*
 * Tests XS_COLOR, a 32-bit ARGB colour with byte channels, and XS_COLORF, its float form. The argb
 * helper packs expected words; checks cover the byte order in memory, construction and word
 * access, wrapping byte arithmetic, parsing from decimal text and from hex, and float conversion
 * and arithmetic.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_colorf.hpp"

namespace VEX {
namespace {

// Packs four channel values as 0xAARRGGBB.
uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

TEST(Color, MemoryLayoutIsBlueGreenRedAlpha) {
  // Arguments run alpha, red, green, blue; the bytes in memory run blue, green, red, alpha, so the
  // raw word equals get() on a little-endian machine.
  const XS_COLOR red(255, 255, 0, 0);
  unsigned char bytes[4];
  std::memcpy(bytes, &red, sizeof bytes);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 255);
  EXPECT_EQ(bytes[3], 255);
  EXPECT_EQ(red.get(), 0xFFFF0000u);

  uint32_t word;
  std::memcpy(&word, &red, sizeof word);
  EXPECT_EQ(word, red.get());
}

TEST(Color, ConstructionAndWords) {
  // The default colour is opaque white.
  EXPECT_EQ(XS_COLOR().get(), 0xFFFFFFFFu);
  EXPECT_EQ(XS_COLOR(0x80102030u).get(), 0x80102030u);
  // Each channel keeps only its low byte: 257 gives 1, -1 gives 255, 300 gives 44.
  EXPECT_EQ(XS_COLOR(256 + 1, -1, 300, 2).get(), argb(1, 255, 44, 2));
  XS_COLOR c;
  c.set(0x01020304u);
  EXPECT_EQ(c.a, 1);
  EXPECT_EQ(c.r, 2);
  EXPECT_EQ(c.g, 3);
  EXPECT_EQ(c.b, 4);
}

TEST(Color, ByteArithmeticWraps) {
  // 200 + 100 wraps to 44 and 0 - 1 wraps to 255, each channel on its own with no carry into its
  // neighbour.
  EXPECT_EQ((XS_COLOR(200, 200, 200, 200) + XS_COLOR(100, 0, 0, 0)).get(),
            argb(44, 200, 200, 200));
  EXPECT_EQ((XS_COLOR(0, 0, 0, 0) - XS_COLOR(0, 0, 0, 1)).get(),
            argb(0, 0, 0, 255));
  // 30 * 10 = 300 wraps to 44 and 40 * 10 = 400 wraps to 144; division truncates, 255 / 4 = 63.
  EXPECT_EQ((XS_COLOR(10, 20, 30, 40) * 10).get(), argb(100, 200, 44, 144));
  EXPECT_EQ((XS_COLOR(10, 21, 30, 255) / 4).get(), argb(2, 5, 7, 63));
}

TEST(Color, ByStr) {
  // Four numbers set a, r, g and b; fewer leave the colour unchanged and extra ones are ignored. A
  // double space yields an empty field read as 0, so "1  2 3" counts as four values.
  const std::pair<const char *, uint32_t> cases[] = {
      {"255 128 64 32", argb(255, 128, 64, 32)},
      {"255 128 64", 0x11223344u},
      {"300 -1 0 0 99", argb(44, 255, 0, 0)},
      {"1  2 3", argb(1, 0, 2, 3)},
      {"", 0x11223344u},
  };
  for (const auto &c : cases) {
    XS_COLOR color(0x11223344u);
    color.by_str(c.first);
    EXPECT_EQ(color.get(), c.second) << '"' << c.first << '"';
  }
}

TEST(Color, FromHex) {
  // Spaces and a 0x or 0X prefix are skipped, reading stops at the first non-hex character, a
  // minus sign negates modulo 2^32, and more than 32 significant bits give all ones; leading zeros
  // do not count toward that limit.
  const std::pair<const char *, uint32_t> cases[] = {
      {"FF00FF00", 0xFF00FF00u},
      {"00FF00", 0x0000FF00u},
      {"0xFF00FF00", 0xFF00FF00u},
      {"  0Xff", 0xFFu},
      {"ffzz", 0xFFu},
      {"", 0u},
      {"zz", 0u},
      {"0x", 0u},
      {"-1", 0xFFFFFFFFu},
      {"-2", 0xFFFFFFFEu},
      // Beyond 32 bits: all bits set, as a 32-bit strtoul answers.
      {"100000000", 0xFFFFFFFFu},
      {"123456789ABCDEF0", 0xFFFFFFFFu},
      {"-100000000", 0xFFFFFFFFu},
      {"00000000FF00FF00", 0xFF00FF00u},
  };
  for (const auto &c : cases)
    EXPECT_EQ(color_from_hex(c.first).get(), c.second) << '"' << c.first << '"';
}

TEST(ColorF, FromAndToWord) {
  const uint32_t word = argb(128, 255, 0, 0);
  // Float channels are the bytes divided by 255.
  const XS_COLORF c(word);
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
  EXPECT_EQ(c.to_dword(), word);

  // Channels are clamped to [0, 1] and rounded: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(XS_COLORF(1.5f, -0.2f, 0.5f, 1.0f).to_dword(),
            argb(255, 255, 0, 128));
  // Every byte value survives the trip through float and back.
  for (uint32_t v = 0; v < 256; ++v)
    EXPECT_EQ(XS_COLORF(argb(v, v, 255 - v, v / 2)).to_dword(),
              argb(v, v, 255 - v, v / 2));
}

TEST(ColorF, Arithmetic) {
  XS_COLORF a(0.5f, 0.25f, 1.0f, 1.0f);
  const XS_COLORF b(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(a + b, XS_COLORF(1.0f, 0.75f, 1.5f, 1.5f));
  EXPECT_EQ(a - b, XS_COLORF(0.0f, -0.25f, 0.5f, 0.5f));
  EXPECT_EQ(a * b, XS_COLORF(0.25f, 0.125f, 0.5f, 0.5f));
  EXPECT_EQ(a * 2.0f, XS_COLORF(1.0f, 0.5f, 2.0f, 2.0f));
  EXPECT_EQ(a / 2.0f, XS_COLORF(0.25f, 0.125f, 0.5f, 0.5f));
  a += b;
  a -= b;
  a *= 4.0f;
  EXPECT_EQ(a, XS_COLORF(2.0f, 1.0f, 4.0f, 4.0f));
  // The default float colour is all zeros, unlike XS_COLOR's white.
  EXPECT_NE(a, XS_COLORF());
  EXPECT_EQ(XS_COLORF(), XS_COLORF(0.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace VEX
