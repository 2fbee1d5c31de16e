// Parts that wait for others: the strip slider's tick hovers a step button
// only while the parts after it are idle, and the list box's arrow keys act
// only while it has the focus.
#include <gtest/gtest.h>

#include <string>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_slider12.hpp"
#include "gui/xc_gui_slider13.hpp"

namespace VEX {
namespace {

class GuiPartIdleRules : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    image("strip12.png", 600, 40);
    image("strip13.png", 650, 40);
    image("list_panel.png", 200, 90);
    image("list_hl.png", 200, 30);
    mount({"fonts"});
  }
};

TEST_F(GuiPartIdleRules, TheSliderTickHoversAButtonOnlyWhileTheLaterPartsRest) {
  // Buttons at x 25 and 1175; the knob at 100 for 0, 1100 for 100.
  const struct {
    const char *label;
    float value;
    int32_t first_x, then_x;
    bool decrement; // the part under the pointer the second time
  } cases[] = {
      {"decrement while the knob is hovered", 0, 100, 25, true},
      {"decrement while the increment is hovered", 0, 1175, 25, true},
      {"increment while the knob is hovered", 100, 1100, 1175, false},
  };
  for (const auto &c : cases) {
    load_layout(R"(<GUI><SLIDER12 ID="7" TEXTURE="strip12.png" START="0 300"
        END="1200 300" STEP="1"/></GUI>)");
    container.load_textures();
    auto &s = static_cast<XC_GUI_SLIDER12 &>(*container.find(7));
    s.set_value(c.value);
    EXPECT_EQ(pass(s, 'T', c.first_x, 300), GE_ENTER) << c.label;
    // The part left first reports its leave; the new one waits a tick.
    EXPECT_EQ(pass(s, 'T', c.then_x, 300), GE_LEAVE) << c.label;
    const auto hovered = [&] {
      return c.decrement ? s.get_decrement_state() : s.get_increment_state();
    };
    EXPECT_EQ(hovered(), 0) << c.label;
    EXPECT_EQ(pass(s, 'T', c.then_x, 300), GE_ENTER) << c.label;
    EXPECT_EQ(hovered(), 1) << c.label;
  }
}

TEST_F(GuiPartIdleRules, ListBoxArrowKeysActOnlyWithTheFocus) {
  load_layout(R"(<GUI><LISTBOX ID="9" LIST_TEXTURE="list_hl.png"
      PANEL_TEXTURE="list_panel.png" SLIDER12_TEXTURE="strip13.png"
      FONT="test_font.xml" FONT_TEXTURE="test_font.png"><POSITION>300 200
      </POSITION></LISTBOX></GUI>)");
  container.load_textures();
  auto &box = static_cast<XC_GUI_LISTBOX &>(*container.find(9));
  for (const wchar_t *item : {L"a", L"b", L"c", L"d", L"e"})
    box.add_item(item);
  box.select_item(L"c");
  // The panel covers 200..400 x 155..245, the slider stands right of it.
  const struct {
    const char *where;
    int32_t x, y;
    bool focus;
  } pointers[] = {
      {"over the panel", 300, 200, true},
      {"left of the panel", 150, 200, false},
      {"below the panel", 300, 400, false},
  };
  for (const auto &p : pointers) {
    for (const int32_t key : {XK_DOWN, XK_UP}) {
      box.select_item(L"c");
      box.get_slider()->set_value(1);
      pass(box, 'P', p.x, p.y);
      EXPECT_EQ(box.focus, p.focus) << p.where;
      pass(box, 'U', p.x, p.y, key, 255);
      const int32_t moved = key == XK_DOWN ? 3 : 1;
      EXPECT_EQ(box.get_selected_index(), p.focus ? moved : 2)
          << p.where << " key " << key;
      EXPECT_EQ(box.get_slider()->get_value(), 1.0f) << p.where;
    }
  }
}

} // namespace
} // namespace VEX
