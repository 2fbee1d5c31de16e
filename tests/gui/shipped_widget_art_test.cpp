// The widget art of data/pictures/graphics/gui, by the pixel sizes of its
// sources (what the data build renders), built into every widget through the
// layout loader: strips cut into whole-pixel frames whose hit boxes match
// the drawn frames, a bar of two equal cells, a switch whose knob ends flush
// at both ends, and nine panel pieces whose rows and columns line up.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_checkbox_ios.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_panel9.hpp"
#include "gui/xc_gui_progress_bar.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

const char *const ART[] = {
    "button",      "checkbox",  "panel",     "progress_bar", "switch_panel",
    "switch_knob", "panel9_tl", "panel9_t",  "panel9_tr",    "panel9_l",
    "panel9_c",    "panel9_r",  "panel9_bl", "panel9_b",     "panel9_br"};

class ShippedWidgetArt : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    // Blank pictures of each source's size stand for the rendered art.
    for (const char *name : ART) {
      pugi::xml_document source;
      const std::string path =
          std::string(FLUMARA_GUI_ART_DIR) + "/" + name + ".svg";
      ASSERT_TRUE(source.load_file(path.c_str())) << path;
      const pugi::xml_node svg = source.document_element();
      image(std::string("gui/") + name + ".png",
            svg.attribute("width").as_int(), svg.attribute("height").as_int());
    }
    mount({"fonts", "gui"});
    load_layout(R"(<GUI>
      <BUTTON5 ID="1" TEXTURE="button.png"/>
      <CHECKBOX ID="2" TEXTURE="checkbox.png"/>
      <CHECKBOX_IOS ID="3" TX_PANEL="switch_panel.png" TX_BTN="switch_knob.png"/>
      <PANEL ID="4" TEXTURE="gui panel.png"/>
      <PANEL9 ID="5" TX_1_1="panel9_tl.png" TX_1_2="panel9_t.png"
        TX_1_3="panel9_tr.png" TX_2_1="panel9_l.png" TX_2_2="panel9_c.png"
        TX_2_3="panel9_r.png" TX_3_1="panel9_bl.png" TX_3_2="panel9_b.png"
        TX_3_3="panel9_br.png"><SIZE>300 200</SIZE></PANEL9>
      <PROGRESS_BAR ID="6" TEXTURE="progress_bar.png"/>
    </GUI>)");
    container.load_textures();
  }
  void TearDown() override {
    container.release_textures();
    PressFixture::TearDown();
  }
  template <typename WIDGET> WIDGET &widget(int32_t id) {
    return static_cast<WIDGET &>(*container.find(id));
  }
};

TEST_F(ShippedWidgetArt, StripsCutIntoWholePixelFrames) {
  for (int32_t id : {1, 2}) {
    XC_GUI_OBJECT &strip = *container.find(id);
    EXPECT_GT(strip.get_width(), 16.0f) << id << " found its picture";
    // The hit box is the unrounded fifth: equal only for whole frames.
    XC_MESH *mesh = id == 1 ? widget<XC_GUI_BUTTON5>(1).get_mesh()
                            : widget<XC_GUI_CHECKBOX5>(2).get_mesh();
    const float texture_width = float(mesh->get_texture()->size.x);
    EXPECT_EQ(strip.get_width() * 5, texture_width) << "strip " << id;
  }
  XC_GUI_PROGRESS_BAR &bar = widget<XC_GUI_PROGRESS_BAR>(6);
  EXPECT_EQ(bar.get_bar_width() * 2,
            bar.get_background()->get_texture()->size.x);
}

TEST_F(ShippedWidgetArt, TheSwitchKnobEndsFlushAtBothEnds) {
  XC_GUI_CHECKBOX_IOS &s = widget<XC_GUI_CHECKBOX_IOS>(3);
  const float panel = s.get_width(), knob = s.get_knob()->width();
  EXPECT_GT(panel, knob);
  EXPECT_EQ(s.knob_x() * -2, panel - knob) << "whole pixels either side";
  EXPECT_EQ(s.get_knob()->height(), s.get_height() - 4)
      << "the knob sits inside the rim";
}

TEST_F(ShippedWidgetArt, NinePiecesLineUp) {
  XC_GUI_PANEL9 &nine = widget<XC_GUI_PANEL9>(5);
  const auto w = [&](int32_t p) { return nine.get_piece(p)->width(); };
  const auto h = [&](int32_t p) { return nine.get_piece(p)->height(); };
  EXPECT_EQ(nine.get_width(), 300.0f);
  for (int32_t row : {P9_TOP_LEFT, P9_BOTTOM_LEFT}) {
    EXPECT_EQ(h(row), h(row + 1)) << "row " << row;
    EXPECT_EQ(h(row), h(row + 2)) << "row " << row;
  }
  for (int32_t column : {P9_TOP_LEFT, P9_TOP_RIGHT}) {
    EXPECT_EQ(w(column), w(column + 3)) << "column " << column;
    EXPECT_EQ(w(column), w(column + 6)) << "column " << column;
  }
  EXPECT_EQ(widget<XC_GUI_PANEL>(4).get_width(), 360.0f);
}

} // namespace
} // namespace VEX
