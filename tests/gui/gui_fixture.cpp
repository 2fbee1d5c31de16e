/*
 * Prepares the media that every GUI test reads: a 64 x 64 font page with its description, two
 * pictures, the mounted "fonts" folder, and a logical screen of 1024 x 768. Teardown empties the
 * container before the base fixture ends, then puts the screen size back. Each parse keeps its
 * document in the fixture, so the nodes it returns stay valid until the next parse.
 */
#include "gui/gui_fixture.hpp"

#include "bots/screen_size.hpp"
#include "gui/gui_layout_loader.hpp"

namespace VEX {

namespace {

// Glyphs are keyed by code point: A, %, d, ? and space. The space has no picture, only an advance
// of 5.
const char *const FONT_DESCRIPTION = R"(<font>
  <common lineHeight="20"/>
  <chars>
    <char id="65" x="0" y="0" width="10" height="14" xoffset="1" yoffset="2" xadvance="12"/>
    <char id="37" x="16" y="0" width="8" height="14" yoffset="2" xadvance="10"/>
    <char id="100" x="32" y="0" width="6" height="14" yoffset="2" xadvance="8"/>
    <char id="63" x="48" y="0" width="6" height="14" yoffset="2" xadvance="7"/>
    <char id="32" xadvance="5"/>
  </chars>
</font>)";

} // namespace

void GuiFixture::SetUp() {
  MediaFixture::SetUp();
  image("fonts/test_font.png", 64, 64);
  text("fonts/test_font.xml", FONT_DESCRIPTION);
  image("panel.png", 40, 20);
  image("badge.png", 16, 16);
  mount({"fonts"});
  set_logical_screen_size(1024, 768);
}

void GuiFixture::TearDown() {
  // Clearing lets the widgets give back their textures while the base fixture's manager is still
  // there.
  container.clear();
  // This undoes any set_screen_width, so the next test starts at 1024.
  set_logical_screen_size(1024, 768);
  MediaFixture::TearDown();
}

pugi::xml_node GuiFixture::parse(const std::string &xml) {
  // Replacing the document makes nodes from an earlier parse invalid.
  document = std::make_unique<pugi::xml_document>();
  EXPECT_TRUE(document->load_string(xml.c_str())) << xml;
  return document->document_element();
}

void GuiFixture::load_layout(const std::string &xml) {
  load_gui_layout(container, parse(xml));
}

void GuiFixture::set_screen_width(int32_t width) {
  set_logical_screen_size(width, 768);
}

XC_TEXTURE *GuiFixture::texture(const std::string &name) {
  return manager->get_texture(name);
}

} // namespace VEX
