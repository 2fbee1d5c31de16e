#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/xc_texture.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_font_style.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX_GF {
namespace {

using namespace VEX;

const char *const DESCRIPTION = R"(<font><common lineHeight="18"/><chars>
    <char id="63" x="0" y="0" width="8" height="12" xadvance="9"/>
    <char id="65" x="10" y="0" width="8" height="12" xadvance="9"/>
  </chars></font>)";

class FontManagerTest : public MediaFixture {
protected:
  void SetUp() override {
    MediaFixture::SetUp();
    image("main.png", 64, 32);
    image("second.png", 64, 32);
    image("title.png", 128, 64);
    text("xml/main.xml", DESCRIPTION);
    text("xml/second.xml", DESCRIPTION);
    text("xml/title.xml", DESCRIPTION);
    text("xml/not_fonts.xml", "<sounds/>");
    // The first "main" wins; entries lacking an attribute or whose
    // description is missing are skipped; a missing page gives the default
    // texture. Any element name will do.
    text("xml/fonts.xml", R"(<fonts>
        <font name="main" texture="main.png" xml="xml main.xml"/>
        <font name="main" texture="second.png" xml="xml second.xml"/>
        <item name="title" texture="title.png" xml="xml title.xml"/>
        <font name="no_xml" texture="main.png"/>
        <font texture="main.png" xml="xml main.xml"/>
        <font name="no_texture" xml="xml main.xml"/>
        <font name="lost" texture="main.png" xml="xml missing.xml"/>
        <font name="blank_page" texture="missing.png" xml="xml main.xml"/>
      </fonts>)");
    mount({"xml"});
  }

  G_FONT_MANAGER fonts;
};

TEST_F(FontManagerTest, BuildsOneFontPerUsableEntry) {
  EXPECT_FALSE(fonts.load("xml nothing.xml"));
  EXPECT_FALSE(fonts.load("xml not_fonts.xml"));
  EXPECT_EQ(references("xml not_fonts.xml"), 0);
  ASSERT_TRUE(fonts.load("xml fonts.xml"));
  EXPECT_EQ(fonts.font_count(), 3u);
  for (const char *name : {"main", "title", "blank_page"})
    EXPECT_TRUE(fonts.has_font(name)) << name;
  for (const char *name : {"no_xml", "no_texture", "lost", ""})
    EXPECT_FALSE(fonts.has_font(name)) << name;
  EXPECT_EQ(fonts.find("lost"), nullptr);

  XC_FONT *main = fonts.find("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->get_texture()->size.x, 64);
  EXPECT_EQ(main->get_line_height(), 18);
  EXPECT_EQ(main->get_buffer_size(), 600);
  EXPECT_EQ(fonts.find("title")->get_texture()->size.x, 128);
  EXPECT_EQ(fonts.find("blank_page")->get_texture(),
            renderer->get_default_texture());
  // The second "main" took neither its description nor its page.
  EXPECT_FALSE(loaded("xml second.xml"));
  EXPECT_FALSE(loaded("second.png"));
  // Fonts hold their pages; the documents were given back.
  EXPECT_EQ(references("main.png"), 1);
  EXPECT_EQ(references("xml main.xml"), 0);
  EXPECT_EQ(references("xml fonts.xml"), 0);

  // Pages and the documents no one holds are unloaded; the fonts stay.
  EXPECT_EQ(fonts.release_textures(), 6);
  EXPECT_FALSE(loaded("main.png"));
  EXPECT_FALSE(loaded("title.png"));
  EXPECT_TRUE(fonts.has_font("main"));
  EXPECT_EQ(fonts.find("main"), main);
}

TEST_F(FontManagerTest, StyleNamesAFontWithColourAndAnchor) {
  ASSERT_TRUE(fonts.load("xml fonts.xml"));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(R"(<styles>
      <LABEL fntName="main" fntColor="FF102030" fntHotSpot="HS_UR"/>
      <LABEL fntName="nope" fntColor="80FFFFFF" fntHotSpot="HS_MR"/>
      <LABEL fntColor="FF000000"/>
      <LABEL fntName="title"/>
    </styles>)"));
  pugi::xml_node label = document.first_child().first_child();

  G_FONT_STYLE style(label, &fonts);
  EXPECT_EQ(style.font, fonts.find("main"));
  EXPECT_EQ(style.color.get(), 0xFF102030u);
  EXPECT_EQ(style.anchor, HS_UR);

  // An unknown font: colour and anchor are read, the answer is false.
  G_FONT_STYLE unknown;
  EXPECT_FALSE(unknown.load(label = label.next_sibling(), &fonts));
  EXPECT_EQ(unknown.font, nullptr);
  EXPECT_EQ(unknown.font_name, "nope");
  EXPECT_EQ(unknown.color.get(), 0x80FFFFFFu);
  EXPECT_EQ(unknown.anchor, HS_MR);

  // Without a name nothing changes; the rest keep what they had.
  EXPECT_FALSE(style.load(label = label.next_sibling(), &fonts));
  EXPECT_EQ(style.color.get(), 0xFF102030u);
  EXPECT_TRUE(style.load(label = label.next_sibling(), &fonts));
  EXPECT_EQ(style.font, fonts.find("title"));
  EXPECT_EQ(style.anchor, HS_UR);
  EXPECT_FALSE(style.load(label, nullptr));
  EXPECT_FALSE(style.load(pugi::xml_node(), &fonts));
}

TEST(FontManagerService, OneInstanceForTheProcess) {
  G_FONT_MANAGER *first = fGetFontManager();
  EXPECT_EQ(first, fGetFontManager());
  EXPECT_EQ(first->font_count(), 0u);
}

} // namespace
} // namespace VEX_GF
