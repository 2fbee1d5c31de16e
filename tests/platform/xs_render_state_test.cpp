/*
 * Tests of XS_RENDER_STATE, a 32-bit word filled from three bytes, with bit fields for blending,
 * filtering, texturing, primitive type and wrapping.
 */
#include "platform/xs_render_state.hpp"

#include <gtest/gtest.h>

using namespace VEX;

TEST(RenderState, FlagsOfTheMeshState) {
  // The bytes go in low first: 0x32 | 0x24 << 8 | 0x00 << 16 = 0x2432.
  const XS_RENDER_STATE s(0x32, 0x24, 0x00);
  EXPECT_TRUE(s.alpha_blend());
  EXPECT_FALSE(s.blend_off());
  EXPECT_EQ(s.filter(), 3u);
  EXPECT_TRUE(s.textured());
  EXPECT_EQ(s.primitive(), uint32_t(PRIM_TRIANGLES));
  EXPECT_FALSE(s.full_transform());
  EXPECT_EQ(s.word, 0x2432u);
}

TEST(RenderState, ComparisonIgnoresAntialiasAndHighBits) {
  // Byte 2 of b is 0xFC and its top byte is set. Comparison ignores both, while each bit listed
  // below does count.
  XS_RENDER_STATE a(0x32, 0x24, 0x00), b(0x32, 0x24, 0x04 | 0xF8);
  b.word |= 0xFF000000u;
  EXPECT_TRUE(XS_RENDER_STATE::equals(a, b));
  EXPECT_FALSE(XS_RENDER_STATE::differs(b, a));
  const uint32_t compared[] = {1u << 3, 1u << 8, 1u << 15, 1u << 16, 1u << 17};
  for (uint32_t bit : compared) {
    XS_RENDER_STATE c = a;
    c.word ^= bit;
    EXPECT_TRUE(XS_RENDER_STATE::differs(c, a)) << bit;
  }
}

TEST(RenderState, Setters) {
  XS_RENDER_STATE s;
  // Bit 0 of the wrap value sets u and bit 1 sets v, so 3 sets both and 2 only v.
  s.set_wrap(3);
  EXPECT_TRUE(s.wrap_u());
  EXPECT_TRUE(s.wrap_v());
  s.set_wrap(2);
  EXPECT_FALSE(s.wrap_u());
  EXPECT_TRUE(s.wrap_v());
  s.set_filter(2);
  s.set_primitive(PRIM_POINT_SPRITES);
  EXPECT_EQ(s.filter(), 2u);
  EXPECT_EQ(s.primitive(), uint32_t(PRIM_POINT_SPRITES));
  // The primitive is read from byte 1, so overwriting that byte changes it.
  s.set_byte(1, 0x10);
  EXPECT_EQ(s.primitive(), uint32_t(PRIM_LINES));
  s.clear();
  EXPECT_EQ(s.word, 0u);
}
