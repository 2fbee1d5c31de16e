/*
 * Tests the list box through PressFixture. list loads the box with its highlight, panel,
 * slider-strip and font textures and returns it built, and click and release drive it with pointer
 * and key state. The slider's value is the index of the top row shown, which lets the tests trace
 * scrolling, row picking and drawing in pixels over the panel's three 30-pixel rows. Slider events
 * come back under the list box's id.
 */
#include <gtest/gtest.h>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_slider13.hpp"

namespace VEX {
namespace {

class GuiListbox : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    // Three rows of 30 pixels; the strip's cells are 50 wide.
    image("list_panel.png", 200, 90);
    image("list_hl.png", 200, 30);
    image("strip13.png", 650, 40);
    mount({"fonts"});
  }

  // A list box at (300, 200): its panel covers 200..400 x 155..245.
  XC_GUI_LISTBOX &list(const std::string &extra = "",
                       const std::string &items = "") {
    load_layout(R"(<GUI><LISTBOX ID="9" LIST_TEXTURE="list_hl.png"
        PANEL_TEXTURE="list_panel.png" SLIDER12_TEXTURE="strip13.png"
        FONT="test_font.xml" FONT_TEXTURE="test_font.png" )" +
                extra + "><POSITION>300 200</POSITION><ITEMS>" + items +
                "</ITEMS></LISTBOX></GUI>");
    container.load_textures();
    return static_cast<XC_GUI_LISTBOX &>(*container.find(9));
  }

  static void fill(XC_GUI_LISTBOX &box, int32_t n) {
    box.clear();
    for (int32_t i = 0; i < n; ++i)
      box.add_item(std::to_wstring(i));
  }

  // The pointer move before the press lets the box see where the pointer is. The result is the
  // selection afterwards, which stays the same when the press picks nothing.
  int32_t click(XC_GUI_LISTBOX &box, int32_t x, int32_t y) {
    point_at(x, y);
    keys();
    box.on_pointer_move();
    keys(1, 1);
    box.on_key_down();
    keys();
    return box.get_selected_index();
  }

  // keys(key, 255) is the release state that on_key_up reads, and the arrow keys move the
  // selection without returning an event.
  void release(XC_GUI_LISTBOX &box, int32_t key) {
    point_at(300, 200);
    keys();
    box.on_pointer_move();
    keys(key, 255);
    EXPECT_EQ(box.on_key_up(), nullptr);
    keys();
  }

  float first(XC_GUI_LISTBOX &box) { return box.get_slider()->get_value(); }
};

TEST_F(GuiListbox, TheScrollRangeFollowsTheItems) {
  XC_GUI_LISTBOX &box = list("", "<I>a</I><I>b</I><I>c</I><I>d</I><I>e</I>");
  EXPECT_EQ(box.widget_type, GT_LISTBOX);
  EXPECT_EQ(box.get_selected_index(), 0) << "a new list box selects 0";
  EXPECT_EQ(box.get_row_height(), 30);
  // The slider's maximum is the item count less the visible rows: 5 - 3 = 2, and 0 once one item
  // is left.
  EXPECT_EQ(box.get_slider()->get_max(), 2.0f) << "five items in three rows";
  box.clear();
  EXPECT_EQ(box.get_selected_item(), nullptr);
  box.add_item("\xC3\xBC");
  EXPECT_EQ(box.get_item(0), L"\u00FC");
  EXPECT_EQ(box.get_slider()->get_max(), 0.0f);
  box.draw();
  EXPECT_EQ(drawn().size(), 2u) << "the panel and one glyph; no slider";
  box.add_item(L"x");
  box.add_item(L"\u00FC");
  box.select_item(L"\u00FC");
  // With "ü" at indices 0 and 2, select_item picks 2. get_item beyond the end gives an empty
  // string, and remove_at(7) does nothing, so the three items drop to one.
  EXPECT_EQ(box.get_selected_index(), 2) << "the last match";
  EXPECT_EQ(box.get_item(7), L"");
  box.remove_at(0);
  box.remove_at(7);
  box.remove_last();
  EXPECT_EQ(box.item_count(), 1u);
}

TEST_F(GuiListbox, ArrowsMoveTheSelectionAndScrollIt) {
  XC_GUI_LISTBOX &box = list();
  fill(box, 5);
  box.select_item(L"2");
  // Rows 0 to 2 are shown, and moving to 3 leaves them, so the top row moves down by one.
  release(box, XK_DOWN);
  EXPECT_EQ(box.get_selected_index(), 3);
  EXPECT_EQ(first(box), 1.0f) << "off the lowest row: one row down";
  release(box, XK_DOWN);
  release(box, XK_DOWN);
  EXPECT_EQ(box.get_selected_index(), 4) << "the last item stays";
  EXPECT_EQ(first(box), 2.0f);
  box.select_item(L"2");
  release(box, XK_UP);
  EXPECT_EQ(box.get_selected_index(), 1);
  EXPECT_EQ(first(box), 1.0f) << "above the top row: one row up";
  // Selection above the shown rows: the new one becomes the top row.
  box.get_slider()->set_value(2);
  box.select_item(L"0");
  release(box, XK_DOWN);
  EXPECT_EQ(first(box), 1.0f);
  // Selection below them: the same upward (six items scroll to 3).
  box.add_item(L"5");
  box.get_slider()->set_value(0);
  box.select_item(L"4");
  release(box, XK_UP);
  EXPECT_EQ(box.get_selected_index(), 3);
  EXPECT_EQ(first(box), 3.0f);
  box.clear();
  release(box, XK_UP);
  EXPECT_EQ(box.get_selected_index(), -1) << "an empty list keeps -1";
}

TEST_F(GuiListbox, ClicksPickRowsAndBelowTheItemsTheLast) {
  XC_GUI_LISTBOX &box = list();
  fill(box, 2);
  // Rows start at the panel's top, 155, and are 30 high. For y 190, (190 - 155) / 30 gives row 1,
  // and y 160 gives row 0. y 240 falls on row 2, past the two items, and selects the last; a press
  // outside the panel keeps the selection.
  EXPECT_EQ(click(box, 300, 190), 1);
  EXPECT_EQ(box.event.type, GE_DOWN);
  EXPECT_EQ(click(box, 300, 160), 0);
  EXPECT_EQ(click(box, 300, 240), 1) << "below the items";
  EXPECT_EQ(click(box, 500, 160), 1) << "outside the panel";
  box.clear();
  EXPECT_EQ(click(box, 300, 160), -1);
}

TEST_F(GuiListbox, AFractionalFirstRowSlidesTheRows) {
  XC_GUI_LISTBOX &box = list();
  box.clear();
  for (const wchar_t *item : {L"A", L"d", L"%", L"dd", L"A"})
    box.add_item(item);
  box.get_slider()->set_value(1.5f);
  drawn();
  box.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  // The panel; rows 1 to 3 ("d", "%", "dd"); the seven slider pieces.
  ASSERT_EQ(quads.size(), 1u + 4u + 7u);
  // Row 1 half a row above the top: 200 - (45 - 15 + 10) - 15, plus the
  // glyph's y offset.
  EXPECT_EQ(quads[1].y0, 145.0f + 2);
  EXPECT_EQ(quads[4].y0, 145.0f + 60 + 2);
  // The text starts a twentieth of the panel inside its left edge.
  EXPECT_EQ(quads[1].x0, 210.0f);
}

TEST_F(GuiListbox, BadCountsAndDivisorsAreIgnored) {
  XC_GUI_LISTBOX &box = list(R"(VISIBLE_COUNT="0")");
  // A visible count of 0 is rejected and the three rows that fit the panel stay. An edge divisor
  // of 0 is ignored as well, so draw goes ahead.
  EXPECT_EQ(box.get_visible_count(), 3);
  box.set_edge_divisor(0);
  box.set_size(200, 90);
  box.draw();
  // More rows than pixels: the rows are 0 high and a click picks nothing.
  box.set_visible_count(200);
  fill(box, 3);
  box.select_item(L"1");
  // 90 pixels over 200 rows round down to 0, so no row can be hit: the click leaves 1 selected and
  // reports GE_NONE.
  EXPECT_EQ(box.get_row_height(), 0);
  EXPECT_EQ(click(box, 300, 190), 1);
  EXPECT_EQ(box.event.type, GE_NONE);
}

TEST_F(GuiListbox, TheSliderReportsUnderTheListBoxId) {
  XC_GUI_LISTBOX &box = list();
  fill(box, 5);
  XC_GUI_SLIDER13 &slider = *box.get_slider();
  // The slider's track runs down from (411, 155) to (411, 245); the knob
  // stands at y 180 for the first row.
  EXPECT_EQ(int32_t(slider.knob_position().world().position.y), 180);
  point_at(411, 180);
  // Entering, pressing and releasing after a drag on the slider all come back as the list box's
  // own event with id 9.
  EXPECT_EQ(box.on_pointer_move(), &box.event);
  EXPECT_EQ(box.event.type, GE_ENTER);
  EXPECT_EQ(box.event.id, 9);
  EXPECT_TRUE(box.focus);
  keys(1, 1);
  EXPECT_EQ(box.on_key_down(), &box.event);
  EXPECT_EQ(box.event.type, GE_DOWN);
  keys();
  point_at(411, 220);
  box.on_pointer_move();
  EXPECT_EQ(slider.get_value(), 2.0f);
  keys(1, 255);
  EXPECT_EQ(box.on_key_up(), &box.event);
  EXPECT_EQ(box.event.type, GE_CHANGED);
  // release_textures on the list box also gives back the slider strip and the highlight.
  box.release_textures();
  EXPECT_EQ(references("strip13.png"), 0);
  EXPECT_EQ(references("list_hl.png"), 0);
}

} // namespace
} // namespace VEX
