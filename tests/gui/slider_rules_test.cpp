// Strip sliders and the list box that scrolls with one: a slider laid again
// between new ends (the list box does it when it is sized) is drawn where
// the pointer finds it, the picture the one a slider built on those ends
// draws; the slider's tick hovers a step button only while the parts after
// it rest; the list box's arrow keys act only while it has the focus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_slider12.hpp"
#include "gui/xc_gui_slider13.hpp"

namespace VEX {
namespace {

// The 13-cell strip's cells are 50 x 40.
constexpr float CELL = 50;

class GuiSliderRules : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    image("strip12.png", 600, 40);
    image("strip13.png", 650, 40);
    image("list_panel.png", 200, 90);
    image("list_hl.png", 200, 30);
    mount({"fonts"});
  }

  // A built 13-cell slider with the given layout ends, value 30 of 0..100.
  XC_GUI_SLIDER13 &slider(int32_t id, XS_VECTOR2 a, XS_VECTOR2 b) {
    auto made = std::make_unique<XC_GUI_SLIDER13>(
        id, "strip13.png", a, b, 15.0f, 1.5f, 0.0f, 100.0f, 1.0f, 30.0f);
    made->load_textures();
    auto &kept = *made;
    container.add(std::move(made));
    return kept;
  }

  // A list box of three 30-pixel rows at (300, 200): its panel covers
  // 200..400 x 155..245, its slider stands right of it.
  XC_GUI_LISTBOX &list_box() {
    load_layout(R"(<GUI><LISTBOX ID="9" LIST_TEXTURE="list_hl.png"
        PANEL_TEXTURE="list_panel.png" SLIDER12_TEXTURE="strip13.png"
        FONT="test_font.xml" FONT_TEXTURE="test_font.png"><POSITION>300 200
        </POSITION></LISTBOX></GUI>)");
    container.load_textures();
    return static_cast<XC_GUI_LISTBOX &>(*container.find(9));
  }

  static XS_VECTOR2 world_of(const XS_TRANSFORM3 &t) {
    const XS_TRANSFORM3 w = t.world();
    return {w.position.x, w.position.y};
  }

  // Each drawn part (decrement, increment, knob) takes the pointer: the
  // pointer pass over its centre hovers it with the widget's focus set.
  void expect_parts_take_the_pointer(XC_GUI_OBJECT &widget, XC_BASESLIDER &s,
                                     const char *label) {
    XS_TRANSFORM3 *const parts[] = {
        &s.decrement_position(), &s.increment_position(), &s.knob_position()};
    const char *names[] = {"decrement", "increment", "knob"};
    for (int i = 0; i < 3; ++i) {
      const XS_VECTOR2 at = world_of(*parts[i]);
      s.reset_states();
      EXPECT_EQ(pass(widget, 'P', int32_t(std::lround(at.x)),
                     int32_t(std::lround(at.y))),
                GE_ENTER)
          << label << ": " << names[i] << " drawn at " << at.x << ", " << at.y;
      EXPECT_TRUE(s.focus) << label << ": " << names[i];
    }
  }
};

TEST_F(GuiSliderRules, AReLaidSliderIsDrawnWhereThePointerFindsIt) {
  // Ends (in the parent's coordinates) where set_ends puts the buttons.
  const struct {
    const char *label;
    XS_VECTOR2 a, b;
  } cases[] = {
      {"the ends it was built with", {125, 300}, {475, 300}},
      {"moved and longer", {200, 100}, {900, 100}},
      {"downward", {700, 100}, {700, 500}},
      {"upward", {60, 600}, {60, 150}},
  };
  int32_t id = 10;
  for (const auto &c : cases) {
    XC_GUI_SLIDER13 &laid = slider(id++, {100, 300}, {500, 300});
    laid.set_ends(c.a, c.b);
    EXPECT_NEAR(world_of(laid.decrement_position()).x, c.a.x, 0.01f) << c.label;
    EXPECT_NEAR(world_of(laid.decrement_position()).y, c.a.y, 0.01f) << c.label;
    EXPECT_NEAR(world_of(laid.increment_position()).x, c.b.x, 0.01f) << c.label;
    EXPECT_NEAR(world_of(laid.increment_position()).y, c.b.y, 0.01f) << c.label;
    expect_parts_take_the_pointer(laid, laid, c.label);

    // A slider built on the same buttons (its layout ends half a cell
    // outside them) draws the same picture, fill included.
    XS_VECTOR2 d = c.b - c.a;
    d.normalize();
    XC_GUI_SLIDER13 &built =
        slider(id++, c.a - d * (CELL / 2), c.b + d * (CELL / 2));
    drawn();
    laid.set_value(30);
    laid.draw();
    const std::vector<DRAWN_QUAD> relaid_quads = drawn();
    built.draw();
    const std::vector<DRAWN_QUAD> built_quads = drawn();
    ASSERT_EQ(relaid_quads.size(), built_quads.size()) << c.label;
    for (size_t i = 0; i < built_quads.size(); ++i) {
      const DRAWN_QUAD &r = relaid_quads[i], &b = built_quads[i];
      EXPECT_NEAR(r.x0, b.x0, 0.5f) << c.label << " quad " << i;
      EXPECT_NEAR(r.y0, b.y0, 0.5f) << c.label << " quad " << i;
      EXPECT_NEAR(r.x1, b.x1, 0.5f) << c.label << " quad " << i;
      EXPECT_NEAR(r.y1, b.y1, 0.5f) << c.label << " quad " << i;
    }
  }
}

TEST_F(GuiSliderRules, ASizedListBoxScrollsWithTheSliderItDraws) {
  XC_GUI_LISTBOX &box = list_box();
  for (int32_t i = 0; i < 12; ++i)
    box.add_item(std::to_wstring(i));
  const struct { int32_t w, h; } sizes[] = {{200, 90}, {300, 240}, {160, 400}};
  for (const auto &size : sizes) {
    box.set_size(size.w, size.h);
    XC_GUI_SLIDER13 &s = *box.get_slider();
    const std::string label =
        std::to_string(size.w) + " x " + std::to_string(size.h);
    // The buttons stand a twentieth inside the right edge, a twentieth
    // below the top and above the bottom of the list box.
    const float x = 300 + size.w * 0.5f - float(size.w / 20);
    EXPECT_NEAR(world_of(s.decrement_position()).x, x, 0.01f) << label;
    EXPECT_NEAR(world_of(s.decrement_position()).y,
                200 - size.h * 0.5f + float(size.h / 20), 0.01f)
        << label;
    expect_parts_take_the_pointer(box, s, label.c_str());
    // Dragging the drawn knob to its lowest place scrolls to the end.
    s.set_value(s.get_max());
    const XS_VECTOR2 bottom = world_of(s.knob_position());
    s.set_value(0);
    s.reset_states();
    const XS_VECTOR2 knob = world_of(s.knob_position());
    pass(box, 'P', int32_t(knob.x), int32_t(knob.y));
    EXPECT_EQ(pass(box, 'D', int32_t(knob.x), int32_t(knob.y), 1, 1), GE_DOWN)
        << label;
    EXPECT_EQ(pass(box, 'P', int32_t(bottom.x), int32_t(bottom.y)), GE_CHANGED)
        << label;
    pass(box, 'U', int32_t(bottom.x), int32_t(bottom.y), 1, 255);
    EXPECT_EQ(s.get_value(), s.get_max()) << label;
  }
}

TEST_F(GuiSliderRules, TheSliderTickHoversAButtonOnlyWhileTheLaterPartsRest) {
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

TEST_F(GuiSliderRules, ListBoxArrowKeysActOnlyWithTheFocus) {
  XC_GUI_LISTBOX &box = list_box();
  for (const wchar_t *item : {L"a", L"b", L"c", L"d", L"e"})
    box.add_item(item);
  box.select_item(L"c");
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
