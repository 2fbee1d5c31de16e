#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "font/font_fixture.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX {
namespace {

// Line height 20 on a 256 x 128 page. "B" is given twice (the later one
// counts), the space lacks most attributes, "Z" has no advance, and the
// element after the glyphs is not a glyph.
const char *const DESCRIPTION = R"(<font>
  <common lineHeight="20"/>
  <pages><page id="0" file="not_used.png"/></pages>
  <chars count="99">
    <char id="65" x="0" y="0" width="10" height="12" xoffset="1" yoffset="2" xadvance="11"/>
    <char id="66" x="16" y="0" width="8" height="12" yoffset="3" xadvance="9"/>
    <char id="63" x="64" y="0" width="6" height="12" yoffset="2" xadvance="7"/>
    <char id="37" x="80" y="0" width="9" height="12" xadvance="10"/>
    <char id="90" x="96" y="0" width="10" height="12" xadvance="0"/>
    <char id="32" xadvance="5"/>
    <char id="66" x="32" y="64" width="12" height="14" yoffset="4" xadvance="13"/>
    <kerning first="65" second="66" amount="-1"/>
  </chars>
</font>)";

// The same glyphs of "A" and "B" without a "?".
const char *const NO_FALLBACK = R"(<font><common lineHeight="20"/><chars>
    <char id="65" x="0" y="0" width="10" height="12" xoffset="1" yoffset="2" xadvance="11"/>
    <char id="66" x="32" y="64" width="12" height="14" yoffset="4" xadvance="13"/>
  </chars></font>)";

constexpr float A_U1 = 10.0f / 256, A_V1 = 12.0f / 128;
constexpr float B_U0 = 32.0f / 256, B_V0 = 64.0f / 128;
constexpr float B_U1 = 44.0f / 256, B_V1 = 78.0f / 128;
constexpr float FALLBACK_U0 = 64.0f / 256;
constexpr float PERCENT_U0 = 80.0f / 256;

using FontTest = FontFixture;

TEST_F(FontTest, GlyphTableFromTheDescription) {
  XC_FONT &font = load(DESCRIPTION);
  EXPECT_EQ(font.load(documents.back()->child("font"), page), 1);
  EXPECT_EQ(font.get_line_height(), 20);
  EXPECT_EQ(font.get_glyph_element_count(), 7);
  EXPECT_EQ(font.glyph_count(), 6u);
  EXPECT_EQ(font.get_texture(), page);
  EXPECT_EQ(font.get_buffer_size(), XC_FONT::MIN_BUFFER_SIZE);
  EXPECT_EQ(font.alignment, HS_UL);
  EXPECT_EQ(font.line_spacing, 3);

  const XS_GLYPH *b = font.find_glyph('B');
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->code, 'B');
  EXPECT_FLOAT_EQ(b->left, B_U0);
  EXPECT_FLOAT_EQ(b->top, B_V0);
  EXPECT_FLOAT_EQ(b->right, B_U1);
  EXPECT_FLOAT_EQ(b->bottom, B_V1);
  EXPECT_EQ(b->width, 12);
  EXPECT_EQ(b->height, 14);
  EXPECT_EQ(b->yoffset, 4);
  EXPECT_EQ(b->xadvance, 13);

  const XS_GLYPH *space = font.first_glyph();
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->code, ' ');
  EXPECT_EQ(space->width, 0);
  EXPECT_EQ(space->xoffset, 0);
  EXPECT_EQ(space->xadvance, 5);

  // Drawing falls back to "?", the advance does not.
  ASSERT_NE(font.find_glyph('C'), nullptr);
  EXPECT_EQ(font.find_glyph('C')->code, '?');
  EXPECT_EQ(font.glyph_advance('C'), 0);
  EXPECT_EQ(font.glyph_advance('B'), 13);
  EXPECT_EQ(load(NO_FALLBACK).find_glyph('C'), nullptr);
}

// Every label builds a font of its own from its description: fonts that read
// the same glyphs keep them once.
TEST_F(FontTest, FontsWithTheSameGlyphsShareOneTable) {
  XC_FONT &first = load(DESCRIPTION);
  XC_FONT &second = load(DESCRIPTION);
  const XC_GLYPH_TABLE *shared = first.glyph_table();
  EXPECT_EQ(second.glyph_table(), shared);
  // Other glyphs, or the same ones on a page of another size, are others.
  XC_FONT &other = load(NO_FALLBACK);
  EXPECT_NE(other.glyph_table(), shared);
  XC_TEXTURE *wide_page = renderer->create_blank_texture(512, 128);
  const XC_FONT wide(documents[0]->child("font"), wide_page, 0);
  EXPECT_NE(wide.glyph_table(), shared);
  EXPECT_FLOAT_EQ(wide.find_glyph('B')->left, 32.0f / 512);

  // The table lives on with the fonts that hold it, and a font that loads
  // other glyphs leaves the others' alone.
  fonts[0].reset();
  EXPECT_EQ(second.glyph_table(), shared);
  EXPECT_EQ(second.text_width("AB"), 22);
  XC_FONT &third = load(DESCRIPTION);
  EXPECT_EQ(third.glyph_table(), shared);
  EXPECT_EQ(third.load(documents[2]->child("font"), page), 1);
  EXPECT_EQ(third.glyph_table(), other.glyph_table());
  EXPECT_EQ(third.find_glyph('C'), nullptr);
  ASSERT_NE(second.find_glyph('C'), nullptr);
  EXPECT_EQ(second.find_glyph('C')->code, '?');
}

TEST_F(FontTest, DescriptionWithoutGlyphsGivesAFontThatDrawsNothing) {
  XC_FONT &font = load(R"(<font><common lineHeight="9"/><chars/></font>)");
  EXPECT_EQ(font.load(documents.back()->child("font"), page), -1);
  EXPECT_EQ(font.get_texture(), page);
  EXPECT_EQ(font.get_line_height(), 9);
  EXPECT_EQ(font.first_glyph(), nullptr);
  EXPECT_EQ(font.text_width("AB"), 0);
  EXPECT_EQ(font.text_width(L"AB"), 0);
  EXPECT_EQ(font.fixed_text_width("AB"), 0);
  font.draw_text(0, 0, "AB");
  font.print(0, 0, L"%d", 5);
  EXPECT_TRUE(quads().empty());
}

TEST_F(FontTest, MeasuresTheFirstLine) {
  XC_FONT &font = load(DESCRIPTION);
  EXPECT_EQ(XC_FONT::count_lines(""), 1);
  EXPECT_EQ(XC_FONT::count_lines(static_cast<const char *>(nullptr)), 1);
  EXPECT_EQ(XC_FONT::count_lines("a\nb\n"), 3);
  EXPECT_EQ(XC_FONT::count_lines(L"a\nb"), 2);
  EXPECT_EQ(XC_FONT::first_line_length("AB\nC"), 2);

  // Narrow: glyph widths plus spacing, never scaled; wide: advances plus
  // spacing, scaled. Characters without a glyph of their own add nothing.
  struct CASE {
    int32_t spacing;
    float scale;
    const char *narrow;
    int32_t narrow_width;
    const wchar_t *wide;
    int32_t wide_width;
  };
  const CASE cases[] = {
      {0, 1, "AB", 22, L"AB", 24},   {0, 1, "A\nBBB", 10, L"A\nBBB", 11},
      {0, 1, "\nAB", 0, L"\nAB", 0}, {0, 1, "", 0, L"", 0},
      {0, 1, "AC", 10, L"AC", 11},   {0, 1, "AZ", 20, L"AZ", 11},
      {2, 1, "AB", 26, L"AB", 28},   {2, 1, "AZ", 24, L"AZ", 13},
      {0, 2, "AB", 22, L"AB", 48},   {2, 1.5f, "AB", 26, L"AB", 41},
  };
  for (const CASE &c : cases) {
    font.letter_spacing = c.spacing;
    font.get_mesh()->set_scale(c.scale, c.scale);
    EXPECT_EQ(font.text_width(c.narrow), c.narrow_width) << c.narrow;
    EXPECT_EQ(font.text_width(c.wide), c.wide_width) << c.narrow;
  }
  font.letter_spacing = 0;
  EXPECT_EQ(font.fixed_text_width("AB\nC"), 40);
  font.letter_spacing = 2;
  EXPECT_EQ(font.fixed_text_width("AB\nC"), 44);
}

TEST_F(FontTest, NineAlignments) {
  XC_FONT &font = load(DESCRIPTION);
  // "AB\nA": first line 22 wide narrow, 24 wide; block of 2 lines, 40 high;
  // 40 / 4 = 10 for the middle anchors.
  struct CASE {
    int32_t alignment;
    int32_t narrow_x, wide_x, narrow_y, wide_y;
  };
  const CASE cases[] = {
      {HS_MID, -11, -12, -10, -10}, {HS_UL, 0, 0, 20, 0},
      {HS_UR, 0, -24, 0, 0},        {HS_DL, 0, 0, 0, 0},
      {HS_DR, -22, -24, -40, -40},  {HS_MU, -11, -12, 20, 20},
      {HS_MD, -11, -12, -40, -40},  {HS_ML, 0, 0, -10, -10},
      {HS_MR, -22, -24, -10, -10},  {9, 0, 0, 0, 0},
  };
  for (const CASE &c : cases) {
    font.alignment = c.alignment;
    EXPECT_EQ(font.horizontal_offset("AB\nA"), c.narrow_x) << c.alignment;
    EXPECT_EQ(font.horizontal_offset(L"AB\nA"), c.wide_x) << c.alignment;
    EXPECT_EQ(font.vertical_offset("AB\nA"), c.narrow_y) << c.alignment;
    EXPECT_EQ(font.vertical_offset(L"AB\nA"), c.wide_y) << c.alignment;
  }

  // The middle quotient is truncated; a divisor of 0 divides by nothing.
  font.alignment = HS_MID;
  font.vertical_divisor = 8;
  EXPECT_EQ(font.vertical_offset("A"), -2);
  EXPECT_EQ(font.vertical_offset(L"A"), -2);
  font.vertical_divisor = 0;
  EXPECT_EQ(font.vertical_offset("A"), -20);
  EXPECT_EQ(font.vertical_offset(L"A"), -20);
}

TEST_F(FontTest, QuadsOfTwoLinesWithSpacingAndScale) {
  XC_FONT &font = load(DESCRIPTION);
  font.letter_spacing = 2;
  font.get_mesh()->set_scale(2, 2);
  font.set_color(0xFF00FF00u);

  // At (100, 50), anchored upper left: the wide pen scales with the quad,
  // the narrow one does not, and the narrow block moves down by half its
  // height. Glyph y offsets scale, x offsets and the line step do not.
  font.draw_text(100, 50, L"AB\nB");
  std::vector<QUAD> wide = quads();
  font.draw_text(100, 50, "AB\nB");
  std::vector<QUAD> narrow = quads();

  struct EXPECTED {
    float x0, y0, x1, y1;
  };
  const EXPECTED wide_expected[] = {
      {101, 54, 121, 78}, {126, 58, 150, 86}, {100, 81, 124, 109}};
  const EXPECTED narrow_expected[] = {
      {101, 74, 121, 98}, {113, 78, 137, 106}, {100, 101, 124, 129}};
  ASSERT_EQ(wide.size(), 3u);
  ASSERT_EQ(narrow.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(wide[i].x0, wide_expected[i].x0) << i;
    EXPECT_FLOAT_EQ(wide[i].y0, wide_expected[i].y0) << i;
    EXPECT_FLOAT_EQ(wide[i].x1, wide_expected[i].x1) << i;
    EXPECT_FLOAT_EQ(wide[i].y1, wide_expected[i].y1) << i;
    EXPECT_FLOAT_EQ(narrow[i].x0, narrow_expected[i].x0) << i;
    EXPECT_FLOAT_EQ(narrow[i].y0, narrow_expected[i].y0) << i;
    EXPECT_FLOAT_EQ(narrow[i].x1, narrow_expected[i].x1) << i;
    EXPECT_FLOAT_EQ(narrow[i].y1, narrow_expected[i].y1) << i;
    EXPECT_EQ(wide[i].color, 0xFF00FF00u);
  }
  EXPECT_FLOAT_EQ(wide[0].u0, 0);
  EXPECT_FLOAT_EQ(wide[0].v0, 0);
  EXPECT_FLOAT_EQ(wide[0].u1, A_U1);
  EXPECT_FLOAT_EQ(wide[0].v1, A_V1);
  for (const QUAD &b : {wide[1], wide[2], narrow[1], narrow[2]}) {
    EXPECT_FLOAT_EQ(b.u0, B_U0);
    EXPECT_FLOAT_EQ(b.v0, B_V0);
    EXPECT_FLOAT_EQ(b.u1, B_U1);
    EXPECT_FLOAT_EQ(b.v1, B_V1);
  }
  // One texture, one state: the whole text is one draw call.
  font.draw_text(0, 0, L"ABABAB");
  renderer->flush();
  EXPECT_EQ(device->draws.size(), 1u);
}

TEST_F(FontTest, MissingGlyphsDrawAsQuestionMarkOrNotAtAll) {
  XC_FONT &font = load(DESCRIPTION);
  // A byte of 200 is the code -56: no glyph of its own.
  font.draw_text(0, 0, "\xC8");
  font.draw_text(0, 0, L"\u00E9");
  std::vector<QUAD> drawn = quads();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0].u0, FALLBACK_U0);
  EXPECT_FLOAT_EQ(drawn[1].u0, FALLBACK_U0);

  // Without "?" the character is skipped; the narrow pen still adds the
  // letter spacing, the wide pen adds nothing.
  XC_FONT &bare = load(NO_FALLBACK);
  bare.letter_spacing = 3;
  bare.draw_text(0, 0,
                 "\xC8"
                 "A");
  bare.draw_text(0, 0, L"\u00E9A");
  drawn = quads();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0].x0, 4);
  EXPECT_FLOAT_EQ(drawn[1].x0, 1);
}

TEST_F(FontTest, PlacedTextIsDrawnLiterally) {
  XC_FONT &font = load(DESCRIPTION);
  XS_TRANSFORM3 window;
  window.set_position(10, 5, 0);
  XS_TRANSFORM3 label;
  label.set_position(200, 100, 0);
  label.parent = &window;

  // A player's name with directives in it: every character is drawn, and
  // nothing reads an argument that was never given.
  font.print_transformed(label, HS_UL, L"%s%d%%");
  const std::vector<QUAD> drawn = quads();
  ASSERT_EQ(drawn.size(), 6u);
  const float expected_u0[] = {PERCENT_U0,  FALLBACK_U0, PERCENT_U0,
                               FALLBACK_U0, PERCENT_U0,  PERCENT_U0};
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_FLOAT_EQ(drawn[i].u0, expected_u0[i]) << i;
  // Placed by the label through its window: the "%" glyph has no offsets.
  EXPECT_FLOAT_EQ(drawn[0].x0, 210);
  EXPECT_FLOAT_EQ(drawn[0].y0, 105);

  // The font's own alignment and its quad's parent are put back.
  EXPECT_EQ(font.alignment, HS_UL);
  EXPECT_EQ(font.get_mesh()->get_transform()->parent, nullptr);
  font.print_transformed(label, HS_MID, L"AB");
  const std::vector<QUAD> centred = quads();
  ASSERT_EQ(centred.size(), 2u);
  // Centred: 24 / 2 to the left, 20 / 4 up; "A" has offsets (1, 2).
  EXPECT_FLOAT_EQ(centred[0].x0, 210 - 12 + 1);
  EXPECT_FLOAT_EQ(centred[0].y0, 105 - 5 + 2);
  EXPECT_EQ(font.alignment, HS_UL);
}

TEST_F(FontTest, PrintFormatsIntoItsOwnBuffer) {
  XC_FONT &font = load(DESCRIPTION);
  font.print(0, 0, "%d%%", 42);
  EXPECT_EQ(quads().size(), 3u);
  font.print(0, 0, L"%d%%", 42);
  EXPECT_EQ(quads().size(), 3u);
  font.print(0, 0, L"%s", L"");
  EXPECT_TRUE(quads().empty());

  // A narrow result longer than the buffer keeps buffer size - 5 characters.
  const std::string long_text(700, 'A');
  font.print(0, 0, "%s", long_text.c_str());
  EXPECT_EQ(quads().size(), 595u);
}

TEST_F(FontTest, DefaultConstructionIsReportedAndDrawsNothing) {
  std::vector<std::string> said;
  const XF_MESSAGE_HOOK previous =
      set_message_hook([&](const std::string &text, const std::string &) {
        said.push_back(text);
      });
  {
    XC_FONT font;
    font.draw_text(0, 0, L"AB");
    font.print(0, 0, "%d", 1);
    font.print_transformed(XS_TRANSFORM3(), HS_MID, L"AB");
    EXPECT_EQ(font.get_texture(), nullptr);
  }
  set_message_hook(previous);
  EXPECT_EQ(said, std::vector<std::string>{"Bad way creation font"});
  EXPECT_TRUE(quads().empty());
}

// Numbers near the int limits used to overflow on load, measuring and
// drawing. Such a glyph is dropped with one message; the rest of the font
// works and nothing it measures or draws leaves the int range.
TEST_F(FontTest, GlyphsBeyondThePageOrReachAreDroppedWithOneMessage) {
  const std::string good = R"(<char id="65" x="0" y="0" width="10" height="12"
      xoffset="1" yoffset="2" xadvance="11"/>)";
  struct CASE {
    const char *name;
    const char *glyph;
  };
  const CASE cases[] = {
      {"x at the limit", R"(x="2147483647" width="10" height="4")"},
      {"width at the limit", R"(x="250" width="2147483647" height="4")"},
      {"negative place", R"(x="-2147483648" y="-5" width="10" height="4")"},
      {"height past the page", R"(y="100" width="4" height="29")"},
      {"negative width", R"(width="-1" height="4" xadvance="3")"},
      {"offset at the limit", R"(width="4" height="4" xoffset="2147483647")"},
      {"offset below", R"(width="4" height="4" yoffset="-2147483648")"},
      {"advance at the limit", R"(width="4" height="4" xadvance="2147483647")"},
      {"advance below", R"(width="4" height="4" xadvance="-2147483648")"},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> said;
    const XF_MESSAGE_HOOK previous =
        set_message_hook([&](const std::string &text, const std::string &) {
          said.push_back(text);
        });
    XC_FONT &font = load(std::string(R"(<font><common lineHeight="20"/>)"
                                     "<chars>") +
                         good + R"(<char id="66" )" + c.glyph + "/>" + good +
                         "</chars></font>");
    set_message_hook(previous);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("code 66"), std::string::npos) << said[0];
    EXPECT_EQ(font.glyph_count(), 1u);
    EXPECT_EQ(font.get_glyph_element_count(), 3);
    EXPECT_EQ(font.text_width("ABA"), 20);
    EXPECT_EQ(font.text_width(L"ABA"), 22);
    font.draw_text(0, 0, "ABA");
    font.draw_text(0, 0, L"ABA");
    EXPECT_EQ(quads().size(), 4u);
  }
}

// The renderer's default texture stands in for a page that could not be
// loaded, and whoever asked for the page has told so; the font sees it on
// the texture, no caller has to say it. The description is not at fault:
// its glyphs stay, measured as they were made, without a word (every label
// built on the stand-in used to add a message blaming it). A number beyond
// the reach of any page is still dropped and told.
TEST_F(FontTest, OnTheStandInForAMissingPageTheGlyphsStay) {
  const size_t on_the_page = load(DESCRIPTION).glyph_count();
  std::vector<std::string> said;
  const XF_MESSAGE_HOOK previous =
      set_message_hook([&](const std::string &text, const std::string &) {
        said.push_back(text);
      });
  page = renderer->get_default_texture();
  ASSERT_NE(page, nullptr);
  XC_FONT &font = load(DESCRIPTION);
  XC_FONT &beyond_any_page = load(R"(<font><common lineHeight="20"/><chars>
      <char id="65" x="0" y="0" width="10" height="12" xadvance="11"/>
      <char id="66" x="0" y="0" width="4" height="4" xadvance="2147483647"/>
      </chars></font>)");
  set_message_hook(previous);
  EXPECT_EQ(font.glyph_count(), on_the_page);
  EXPECT_EQ(font.text_width(L"AB"), 24);
  EXPECT_EQ(font.get_line_height(), 20);
  EXPECT_EQ(beyond_any_page.glyph_count(), 1u);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("code 66"), std::string::npos) << said[0];
}

// Letter and line spacing are set by the font's users: long texts with
// spacing at the limits saturate instead of overflowing.
TEST_F(FontTest, SumsOfExtremeSpacingStayInRange) {
  XC_FONT &font = load(DESCRIPTION);
  const std::string many(1000, 'A');
  const std::string lines(1000, '\n');
  for (const int32_t spacing : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(spacing);
    font.letter_spacing = spacing;
    font.line_spacing = spacing;
    for (const int32_t alignment : {HS_MID, HS_UR, HS_DR, HS_MD}) {
      font.alignment = alignment;
      EXPECT_EQ(font.text_width(many.c_str()),
                spacing > 0 ? INT32_MAX : INT32_MIN);
      font.fixed_text_width(many.c_str());
      font.horizontal_offset(many.c_str());
      font.draw_text(INT32_MAX, INT32_MIN, (many + lines + "A").c_str());
    }
  }
  EXPECT_FALSE(quads().empty());
}

// A line height beyond a few pages is dropped to 0 with one message.
TEST_F(FontTest, LineHeightAtTheLimitIsRefused) {
  std::vector<std::string> said;
  const XF_MESSAGE_HOOK previous =
      set_message_hook([&](const std::string &text, const std::string &) {
        said.push_back(text);
      });
  XC_FONT &font = load(R"(<font><common lineHeight="2147483647"/><chars>
      <char id="65" width="10" height="12" xadvance="11"/></chars></font>)");
  set_message_hook(previous);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("line height"), std::string::npos) << said[0];
  EXPECT_EQ(font.get_line_height(), 0);
  font.alignment = HS_MD;
  EXPECT_EQ(font.vertical_offset("A\nA"), 0);
}

} // namespace
} // namespace VEX
