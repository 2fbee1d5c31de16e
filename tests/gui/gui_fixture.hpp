// Widgets over MediaFixture's data folder: a font page and its description,
// a few pictures, a container, layouts read from text, and the pointer and
// screen width put where a test wants them. The pictures "panel.png"
// (40 x 20) and "badge.png" (16 x 16) lie in the main repository, the font in
// the repository "fonts".
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "gui/xc_gui_container.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX {

// The test font: line height 20 on a 64 x 64 page ("fonts/test_font.png",
// description "fonts/test_font.xml"). Glyphs, each at its own place on the
// page: "A" 10 wide (advance 12), "%" 8 wide (advance 10), "d" 6 wide
// (advance 8), "?" 6 wide (advance 7), space (advance 5).
constexpr int32_t FONT_LINE_HEIGHT = 20;
constexpr float A_ADVANCE = 12, PERCENT_ADVANCE = 10, D_ADVANCE = 8;

class GuiFixture : public MediaFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the layout text's root element into the container.
  void load_layout(const std::string &xml);
  // The root element of a parsed text, kept alive by the fixture.
  pugi::xml_node parse(const std::string &xml);
  void point_at(int32_t x, int32_t y) { input.mouse = XS_POINT(x, y); }
  void set_screen_width(int32_t width);
  XC_TEXTURE *texture(const std::string &name);

  XC_GUI_CONTAINER container;
  std::unique_ptr<pugi::xml_document> document;
};

} // namespace VEX
