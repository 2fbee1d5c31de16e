/*
 * Tests the two text widgets on the test font. The label is built from a layout or from a font
 * handed to it. The wide label names its description and page and builds its own font only when
 * the container loads textures. Drawn quads show where glyphs land, their texture coordinates and
 * their colour. Reference counts show which pages and descriptions a widget holds and gives back.
 * Fonts owned elsewhere stay with their owner, released by no label and linked to no dead one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../framework/message_recorder.hpp"
#include "PRIMITIVES/FONT/xc_font.hpp"
#include "gui/gui_fixture.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_label.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

// These are the left u of "%" and "d", at x 16 and 32 on the 64-wide page.
constexpr float PERCENT_U0 = 16.0f / 64, D_U0 = 32.0f / 64;

class GuiLabels : public GuiFixture {
protected:
  // Makes a wide label of id 3 whose names carry the "fonts" repository prefix. It goes under
  // parent when one is given, otherwise at the root.
  XC_GUI_WLABEL &wide_label(const std::wstring &text, XC_GUI_OBJECT *parent) {
    auto made = std::make_unique<XC_GUI_WLABEL>(3, "fonts test_font.xml",
                                                "fonts test_font.png", text);
    return static_cast<XC_GUI_WLABEL &>(
        parent ? *parent->add_child(std::move(made))
               : *container.add(std::move(made)));
  }
  // A font of the test description, as the font manager would share it.
  std::unique_ptr<XC_FONT> shared_font() {
    // The description is given back at once. The font keeps its own reference to the page, which
    // the caller releases through get_texture.
    pugi::xml_document *description = manager->get_xml("test_font.xml");
    auto font = std::make_unique<XC_FONT>(description->child("font"),
                                          texture("test_font.png"), 600);
    manager->release_xml(description);
    return font;
  }
};

TEST_F(GuiLabels, ALabelDrawsItsTextLiterallyCentredOnItsWorldPosition) {
  load_layout(R"(<GUI><LABEL ID="1" TEXTURE="test_font.png"
      FONT="test_font.xml" TEXT="%d"><POSITION>100 50</POSITION></LABEL></GUI>)");
  // The offset makes the world position (100.5, 50.75), which truncates to (100, 50). "%" has y
  // offset 2, so y0 = 50 - 5 + 2 = 47. "d" starts 10 further right, at 103, after the advance of
  // "%".
  container.set_position(0.5f, 0.75f, 0);
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u) << "\"%d\" is two glyphs";
  // Narrow width 8 + 6 centred: x - 7; middle anchor: y - 20 / 4; the world
  // position is truncated to whole pixels.
  EXPECT_EQ(quads[0].x0, 93.0f);
  EXPECT_EQ(quads[0].y0, 47.0f);
  EXPECT_EQ(quads[0].u0, PERCENT_U0);
  EXPECT_EQ(quads[1].x0, 103.0f);
  EXPECT_EQ(quads[1].u0, D_U0);
  // A label built from a layout keeps width 0 even with text drawn.
  EXPECT_EQ(container.find(1)->get_width(), 0.0f);
}

TEST_F(GuiLabels, ALabelWithoutADescriptionDrawsNothingAndGivesItsPageBack) {
  // With its description missing, the label is still created and still holds its page (count 1).
  // It draws nothing until clear gives the page back.
  load_layout(R"(<GUI><LABEL ID="1" TEXTURE="test_font.png" FONT="missing.xml"
      TEXT="A"/></GUI>)");
  ASSERT_NE(container.find(1), nullptr);
  EXPECT_EQ(references("fonts test_font.png"), 1);
  container.draw();
  EXPECT_TRUE(drawn().empty());
  container.clear();
  EXPECT_EQ(references("fonts test_font.png"), 0);
}

TEST_F(GuiLabels, ALabelOnASharedFontNeitherReleasesNorDeletesIt) {
  std::unique_ptr<XC_FONT> font = shared_font();
  {
    // The font is handed over again through set_font. Each handover links the font's mesh to the
    // label's transform and sets its alignment to HS_MID.
    XC_GUI_LABEL label(1, font.get(), "A");
    label.set_font(font.get());
    EXPECT_EQ(font->get_mesh()->get_transform()->parent, &label.transform);
    EXPECT_EQ(font->alignment, HS_MID);
  }
  EXPECT_EQ(references("fonts test_font.png"), 1) << "the owner's reference";
  EXPECT_EQ(font->get_mesh()->get_transform()->parent, nullptr)
      << "no link to a dead label";
  font->draw_text(0, 0, "A");
  EXPECT_EQ(drawn().size(), 1u);
  manager->release_texture(font->get_texture());
}

TEST_F(GuiLabels, ALabelLoadsAFontIntoItselfAndScalesIt) {
  pugi::xml_document *description = manager->get_xml("test_font.xml");
  XC_TEXTURE *page = texture("test_font.png");
  XC_GUI_LABEL label(1, nullptr, "A");
  pugi::xml_document empty;
  // A node with no font element is refused with -2. The real description returns 0 and builds a
  // font linked under the label.
  EXPECT_EQ(label.load_font(empty.child("font"), page), -2);
  EXPECT_EQ(label.load_font(description->child("font"), page), 0);
  ASSERT_NE(label.get_font(), nullptr);
  EXPECT_EQ(label.get_font()->get_mesh()->get_transform()->parent,
            &label.transform);
  // Alignment and scale set on the label pass to its font.
  label.set_alignment(HS_UL);
  label.set_scale(2);
  EXPECT_EQ(label.get_font()->alignment, HS_UL);
  EXPECT_EQ(label.get_font()->get_mesh()->get_scale_x(), 2.0f);
  // The label took no reference of its own here, so the test gives back both of its own.
  manager->release_xml(description);
  manager->release_texture(page);
}

// A widget builds its font on whatever page it was handed and says nothing
// more: on the stand-in for a page that could not be loaded (which was
// told already) the glyphs stay without a word, as the texture itself says
// it stands in; on a real page a glyph that leaves it is dropped and told.
TEST_F(GuiLabels, OnlyALabelOnARealPageTellsOfGlyphsLeavingIt) {
  // The glyph of "B" reaches past the right edge of the 64 x 64 page.
  const pugi::xml_node description = parse(R"(<font>
      <common lineHeight="20"/><chars>
      <char id="65" x="0" y="0" width="10" height="14" xadvance="12"/>
      <char id="66" x="60" y="0" width="10" height="14" xadvance="12"/>
      </chars></font>)");
  const struct {
    const char *page;
    size_t messages, glyphs;
  } cases[] = {{"missing.png", 0, 2}, {"test_font.png", 1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.page);
    // The recorder collects only messages said while it lives, so each case counts its own.
    const framework_tests::MESSAGE_RECORDER said;
    const XC_GUI_LABEL label(1, description, texture(c.page), "AB");
    EXPECT_EQ(said.texts.size(), c.messages);
    ASSERT_NE(label.get_font(), nullptr);
    EXPECT_EQ(label.get_font()->glyph_count(), c.glyphs);
  }
}

TEST_F(GuiLabels, AWideLabelHasNoFontUntilItsTexturesLoad) {
  XC_GUI_WLABEL &label = wide_label(L"A%d\nAA", nullptr);
  label.set_color(XS_COLOR(0xFF00FF00u));
  container.draw();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(label.get_width(), 0.0f);
  EXPECT_EQ(label.get_height(), 0.0f);

  // The load builds the font. Width is the first line, A%d = 12 + 10 + 8 = 30, and height is one
  // line of 20. The page is held (count 1); the description is given back (count 0).
  container.load_textures();
  EXPECT_EQ(label.get_built_text(), L"A%d\nAA");
  EXPECT_EQ(label.get_width(), A_ADVANCE + PERCENT_ADVANCE + D_ADVANCE)
      << "the first line";
  EXPECT_EQ(label.get_height(), float(FONT_LINE_HEIGHT)) << "one line";
  EXPECT_EQ(references("fonts test_font.png"), 1);
  EXPECT_EQ(references("fonts test_font.xml"), 0);
  container.draw();
  std::vector<DRAWN_QUAD> quads = drawn();
  // "A%d\nAA" gives five quads: A, %, d, A, A, with none for the newline.
  ASSERT_EQ(quads.size(), 5u) << "\"%d\" drawn as two glyphs";
  EXPECT_EQ(quads[1].u0, PERCENT_U0);
  EXPECT_EQ(quads[2].u0, D_U0);
  EXPECT_EQ(quads[0].color, 0xFF00FF00u) << "a colour set before the build";

  // After the build a colour applies at once, and set_text draws the new text while get_built_text
  // still returns the text the font was built with.
  label.set_color(XS_COLOR(0x80FFFFFFu));
  label.set_text(L"d");
  container.draw();
  quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, 0x80FFFFFFu) << "and after it, at once";
  EXPECT_EQ(label.get_built_text(), L"A%d\nAA");
}

// A window holds many labels of one description: each builds a font of its
// own (its colour, spacing, quad), all on one glyph table, which is the font
// manager's as well.
TEST_F(GuiLabels, WideLabelsOfOneDescriptionShareTheGlyphTable) {
  XC_GUI_WLABEL &first = wide_label(L"A", nullptr);
  XC_GUI_WLABEL &second = wide_label(L"%d", nullptr);
  container.load_textures();
  ASSERT_NE(first.get_font(), nullptr);
  ASSERT_NE(second.get_font(), nullptr);
  // Each label has a font object of its own, but both use one glyph table, the same one as a font
  // made from the manager's description.
  EXPECT_NE(first.get_font(), second.get_font());
  EXPECT_EQ(first.get_font()->glyph_table(), second.get_font()->glyph_table());
  EXPECT_EQ(shared_font()->glyph_table(), first.get_font()->glyph_table());
  container.release_textures();
}

TEST_F(GuiLabels, AWideLabelUnderAParentDrawsThroughTheWorldTransform) {
  auto parent = std::make_unique<XC_GUI_IMAGE>(1, "panel.png");
  parent->set_position(200, 100, 0);
  XC_GUI_OBJECT &holder = *container.add(std::move(parent));
  XC_GUI_WLABEL &label = wide_label(L"A", &holder);
  label.set_position(10, 20, 0);
  label.set_alignment(HS_UL);
  container.load_textures();
  container.draw();
  std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  // The image parent draws first, so the glyph is quad 1. HS_UL places its box from the glyph's
  // size: x1 = 211 + 10 = 221, y1 = 122 + 14 = 136.
  EXPECT_EQ(quads[1].x0, 211.0f) << "200 + 10 + the glyph's x offset 1";
  EXPECT_EQ(quads[1].y0, 122.0f) << "100 + 20 + its y offset 2";
  EXPECT_EQ(quads[1].x1, 221.0f);
  EXPECT_EQ(quads[1].y1, 136.0f);

  label.set_alignment(HS_MID);
  container.draw();
  quads = drawn();
  // HS_MID moves the glyph left by half the advance (6) and up by a quarter of the line height
  // (5).
  EXPECT_EQ(quads[1].x0, 211.0f - A_ADVANCE / 2) << "centred on its advance";
  EXPECT_EQ(quads[1].y0, 122.0f - FONT_LINE_HEIGHT / 4);
  container.release_textures();
}

TEST_F(GuiLabels, AWideLabelsTextureIsSwappedNotItsFont) {
  XC_GUI_WLABEL &label = wide_label(L"A", nullptr);
  container.load_textures();
  XC_FONT *font = label.get_font();
  // Releasing puts the default texture on the kept font. A second release does not give the page
  // back again, and the next load reuses the same font with one reference.
  container.release_textures();
  EXPECT_EQ(references("fonts test_font.png"), 0);
  EXPECT_EQ(font->get_texture(), manager->default_texture());
  container.release_textures();
  EXPECT_EQ(references("fonts test_font.png"), 0) << "released once only";
  container.load_textures();
  EXPECT_EQ(label.get_font(), font) << "the font is kept";
  EXPECT_EQ(references("fonts test_font.png"), 1);
  container.release_textures();
}

TEST_F(GuiLabels, AWideLabelOnASharedFontLeavesItsTexturesAlone) {
  std::unique_ptr<XC_FONT> font = shared_font();
  {
    // A label on a font owned elsewhere measures its text at once (the advance of A, 12), and its
    // load and release leave the font's page untouched.
    XC_GUI_WLABEL label(1, font.get(), L"A");
    label.load_textures();
    label.release_textures();
    EXPECT_EQ(label.get_width(), A_ADVANCE);
  }
  EXPECT_EQ(references("fonts test_font.png"), 1);
  EXPECT_NE(font->get_texture(), manager->default_texture());
  manager->release_texture(font->get_texture());
}

TEST_F(GuiLabels, AWideLabelWithoutADescriptionBuildsNothingAndKeepsNothing) {
  auto made = std::make_unique<XC_GUI_WLABEL>(1, "missing.xml",
                                              "fonts test_font.png", L"A");
  XC_GUI_WLABEL &label =
      static_cast<XC_GUI_WLABEL &>(*container.add(std::move(made)));
  // With no description, the load builds no font and keeps no reference to the page.
  container.load_textures();
  EXPECT_EQ(label.get_font(), nullptr);
  EXPECT_EQ(references("fonts test_font.png"), 0);
}

} // namespace
} // namespace VEX
