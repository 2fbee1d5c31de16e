// A font baked by tools/fontbake, written to files and read back as the game
// reads it: the description through the XML parser, the page as a texture.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "font/font_fixture.hpp"
#include "fontbake/character_set.hpp"
#include "fontbake/font_baker.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

using BakedFontTest = FontFixture;

TEST_F(BakedFontTest, LoadsWithEveryGlyphInsideItsPage) {
  tool_tests::scratch_folder temp;
  fontbake::bake_request request;
  request.style.size = 20;
  request.codes = fontbake::latin_characters();
  const fontbake::baked_font baked = fontbake::bake_font(request);
  fontbake::write_baked_font(baked, temp.file("main_20"));

  pugi::xml_document description;
  ASSERT_TRUE(description.load_file(temp.file("main_20.xml").c_str()));
  XC_TEXTURE *texture = renderer->texture_from_file(temp.file("main_20.png"));
  ASSERT_NE(texture, renderer->get_default_texture());
  ASSERT_EQ(texture->size.x, baked.page_width);
  ASSERT_EQ(texture->size.y, baked.page_height);

  XC_FONT font(description.child("font"), texture, 0);
  EXPECT_EQ(font.load(description.child("font"), texture), 1);
  EXPECT_EQ(font.get_line_height(), baked.line_height);
  ASSERT_EQ(font.glyph_count(), baked.glyphs.size());
  for (const fontbake::baked_glyph &expected : baked.glyphs) {
    const XS_GLYPH *glyph = font.find_glyph(int32_t(expected.code));
    ASSERT_NE(glyph, nullptr);
    ASSERT_EQ(glyph->code, int32_t(expected.code)) << "no glyph of its own";
    EXPECT_EQ(glyph->width, expected.width);
    EXPECT_EQ(glyph->xadvance, expected.xadvance);
    EXPECT_LE(0.0f, glyph->left) << glyph->code;
    EXPECT_LE(glyph->left, glyph->right) << glyph->code;
    EXPECT_LE(glyph->right, 1.0f) << glyph->code;
    EXPECT_LE(0.0f, glyph->top) << glyph->code;
    EXPECT_LE(glyph->top, glyph->bottom) << glyph->code;
    EXPECT_LE(glyph->bottom, 1.0f) << glyph->code;
  }
  ASSERT_NE(font.find_glyph('?'), nullptr);
  EXPECT_EQ(font.find_glyph(0x4E2D)->code, '?');

  // Every character of a line of text draws from its own glyph.
  font.draw_text(10, 10, L"Flumara \u00C4\u20AC?");
  const std::vector<QUAD> drawn = quads();
  EXPECT_EQ(drawn.size(), 11u);
  EXPECT_GT(font.text_width(L"Flumara"), font.text_width(L"Flu"));
}

} // namespace
} // namespace VEX
