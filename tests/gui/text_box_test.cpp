/*
 * Tests the text box tick by tick: a click gives it the focus, typing is limited by a character
 * count derived from the width, clicks place the caret, and a held key acts once. It also checks
 * text conversion to and from UTF-8, size and spacing guards, and the 12-cell scroll bar's drawn
 * pieces and texture references. The fixture builds one 200 × 30 box at (300, 100) from the test
 * font, which makes the pixel numbers below work.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_scroll_bar12.hpp"
#include "gui/xc_gui_textbox.hpp"

namespace VEX {
namespace {

class GuiTextBox : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    image("box200.png", 200, 30);
    image("strip12.png", 600, 40);
    mount({"fonts"});
    pugi::xml_document *description = manager->get_xml("test_font.xml");
    ASSERT_NE(description, nullptr);
    box = std::make_unique<XC_GUI_TEXTBOX>(3, description->child("font"),
                                           texture("test_font.png"),
                                           texture("box200.png"));
    // The box has been built by now, so the font description is handed back here.
    manager->release_xml(description);
    box->set_position(300, 100, 0);
  }
  // The box is destroyed first, so its texture references go before the base fixture's own
  // teardown runs.
  void TearDown() override {
    box.reset();
    PressFixture::TearDown();
  }

  // One tick with the pointer at x, a key's state and its typed character.
  int32_t tick(int32_t x, int32_t key = 0, uint8_t state = 0, wchar_t c = 0) {
    point_at(x, 100);
    keys(key, state);
    // Only a fresh press (state 1) reports a last key, so held (2) and released (255) ticks type
    // nothing. update must answer &box->event exactly when the event type is nonzero.
    input.last_key = state == 1 ? key : 0;
    input.typed[0] = c;
    XS_GUI_EVENT *report = box->update();
    EXPECT_EQ(report, box->event.type ? &box->event : nullptr);
    return box->event.type;
  }

  std::unique_ptr<XC_GUI_TEXTBOX> box;
};

TEST_F(GuiTextBox, NineCharactersFitTwoHundredPixels) {
  EXPECT_EQ(box->widget_type, GT_TEXTBOX);
  EXPECT_EQ(box->get_max_chars(), 9) << "(200 - 20) / 20";
  // The press and release at x 300, inside 200..400, give the box its focus before typing.
  EXPECT_EQ(tick(300, 1, 1), GE_DOWN);
  EXPECT_EQ(tick(300, 1, 255), GE_CLICK);
  for (int i = 0; i < 10; ++i)
    tick(300, 'A', 1, L'A');
  EXPECT_EQ(box->get_text_copy(), L"AAAAAAAAA");
  EXPECT_EQ(box->append_char(L'A'), 1);
  // A click beyond the text puts the caret at its end, one left of the
  // first glyph at 0.
  tick(399, 1, 1);
  EXPECT_EQ(box->get_caret_index(), 9u);
  // x 201 is the box's left edge (300 - 100).
  tick(201, 1, 1);
  EXPECT_EQ(box->get_caret_index(), 0u);
  tick(300, XK_DELETE, 1);
  tick(300, XK_DELETE, 2);
  EXPECT_EQ(box->get_text_copy().size(), 8u) << "a held key acts once";
  tick(300, XK_RIGHT, 1);
  // The caret moves right to 1, and backspace takes the character before it, leaving 7 and the
  // caret back at 0.
  tick(300, XK_BACK, 1);
  EXPECT_EQ(box->get_text_copy().size(), 7u);
  EXPECT_EQ(box->get_caret_index(), 0u);
}

TEST_F(GuiTextBox, KeysThatTypeNothingInsertNothing) {
  tick(300, 1, 1);
  // Key 112 typing character 0 leaves the text empty.
  EXPECT_EQ(tick(300, 112, 1, 0), GE_NONE);
  EXPECT_EQ(box->get_text_copy(), L"") << "F1's character 0";
  // A typed key in the step of a mouse press.
  point_at(300, 100);
  keys(2, 1);
  input.last_key = 'A';
  input.typed[0] = L'A';
  box->update();
  EXPECT_EQ(box->get_text_copy(), L"");
  // A press elsewhere drops the focus.
  tick(10, 1, 1);
  EXPECT_FALSE(box->focus);
  tick(10, 'A', 1, L'A');
  EXPECT_EQ(box->get_text_copy(), L"");
}

// With margin divisor 0 the margin drops out, so spacing 0 gives 300 / 20 = 15. The negative
// spacing gives 0 characters, and a tick and a draw still run with it.
TEST_F(GuiTextBox, TextsSizesAndGuardedDivisions) {
  box->set_text_narrow("d\xC3\xA9  ");
  EXPECT_EQ(box->get_text_copy(), L"d\u00E9  ");
  box->trim_trailing_spaces();
  EXPECT_EQ(box->get_text_narrow(), "d\xC3\xA9");
  box->clear();
  EXPECT_EQ(box->get_text_narrow(), "");
  // Zero sizes are ignored; the texture's 200 × 30 stays.
  box->set_size(0, 0);
  EXPECT_EQ(box->get_width(), 200.0f);
  EXPECT_EQ(box->get_height(), 30.0f);
  box->set_size(300, 0);
  EXPECT_EQ(box->get_max_chars(), 13) << "(300 - 30) / 20";
  box->set_margin_divisor(0);
  box->set_spacing(-20);
  EXPECT_EQ(box->get_max_chars(), 0);
  tick(300, 1, 1);
  box->draw();
  box->set_spacing(0);
  EXPECT_EQ(box->get_max_chars(), 15);
  EXPECT_EQ(box->get_metric(), -1);
}

// The bar's strip has 12 cells: the increment uses cell 3 and the knob cell 6. While the bar is in
// scope it holds one reference to strip12.png, and destroying it at the brace drops that
// reference.
TEST_F(GuiTextBox, TheScrollBarDrawsItsPiecesAndMarkers) {
  drawn();
  {
    XC_GUI_SCROLL_BAR12 bar(6, texture("strip12.png"));
    EXPECT_EQ(bar.on_pointer_move(), nullptr);
    EXPECT_EQ(bar.on_key_down(), nullptr);
    EXPECT_EQ(bar.update(), nullptr);
    EXPECT_FLOAT_EQ(bar.get_pieces().increment->vertex_array.vertices[0].u,
                    3.0f / 12);
    EXPECT_FLOAT_EQ(bar.get_pieces().knob->vertex_array.vertices[0].u,
                    6.0f / 12);
    bar.draw();
    EXPECT_EQ(drawn().size(), 6u + 15u);
    EXPECT_EQ(references("strip12.png"), 1);
  }
  EXPECT_EQ(references("strip12.png"), 0);
}

} // namespace
} // namespace VEX
