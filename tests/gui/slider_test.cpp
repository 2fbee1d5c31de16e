/*
 * Tests the two strip sliders built from layout XML. It checks how the 12- and 13-cell strips are
 * laid along the track between START and END, how set_value clamps and places the knob, and how
 * pointer drags and button releases change the value and fire value_changed_callback. It also
 * covers the tick path's hover and press cells and the loader's refusal of elements that lack a
 * required attribute. Each slider comes from the fixture's slider helper, which loads the layout
 * and textures and then hooks count_change, so changes() counts every firing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "gui/gui_layout_loader.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_slider12.hpp"
#include "gui/xc_gui_slider13.hpp"

namespace VEX {
namespace {

// Single-precision π; the angle checks compare against it with a 1e-5 tolerance, so the small
// rounding in the constant does not matter.
constexpr float PI = 3.1415927f;

// Function-local static counter shared by every test in this file; SetUp sets it back to 0 so each
// test counts only its own firings.
int32_t &changes() {
  static int32_t count = 0;
  return count;
}

// Matches the callback signature of two intptr_t arguments, ignores both, and answers the new
// count.
int32_t count_change(intptr_t, intptr_t) {
  return ++changes();
}

class GuiSlider : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    image("strip12.png", 600, 40);
    image("strip13.png", 650, 40);
    mount({"fonts"});
    // Reset here because the counter outlives each test.
    changes() = 0;
  }

  // Always builds ID 7 and picks strip12.png for "SLIDER12", strip13.png for anything else. The
  // static_cast takes the caller's word that SLIDER matches kind. The layout's own value_changed
  // script is replaced by count_change after loading.
  template <typename SLIDER>
  SLIDER &slider(const std::string &kind, const std::string &attributes) {
    load_layout("<GUI><" + kind + " ID=\"7\" TEXTURE=\"strip" +
                (kind == "SLIDER12" ? "12" : "13") + ".png\" " + attributes +
                "/></GUI>");
    container.load_textures();
    auto &made = static_cast<SLIDER &>(*container.find(7));
    made.value_changed_callback.reset(
        new_callback(count_change, "changed", nullptr));
    return made;
  }

  // Grabs the knob where it stands (y 300) and drags it to x; answers the
  // value during the drag. The release is left to the caller.
  float drag(XC_BASESLIDER &s, int32_t x) {
    // Truncates the knob's world x to whole pixels. The three passes must answer enter, then down
    // (key 1, state 1), then changed, in that order: the press only grabs a knob the pointer
    // already hovers.
    const auto knob_x = int32_t(s.knob_position().world().position.x);
    EXPECT_EQ(pass(s, 'P', knob_x, 300), GE_ENTER);
    EXPECT_EQ(pass(s, 'D', knob_x, 300, 1, 1), GE_DOWN);
    EXPECT_EQ(pass(s, 'P', x, 300), GE_CHANGED);
    return s.get_value();
  }
};

// Reads the mesh's own transform, so the answer is relative to the slider's centre, not a world
// position.
float x_of(const XC_MESH *mesh) {
  return mesh->get_transform()->position.x;
}

// START 100 and END 500 put the centre at 300. The buttons sit at ±175, a half cell (25) inside
// the ±200 ends, and the caps sit another half cell in, at ±125. The knob moves from -100 at value
// 0 to +100 at value 100. Drawing emits six quads: two caps, the body, two buttons and the knob.
TEST_F(GuiSlider, TheTwelveCellStripTilesTheTrack) {
  auto &s = slider<XC_GUI_SLIDER12>(
      "SLIDER12", R"(START="100 300" END="500 300" STEP="1")");
  EXPECT_EQ(s.widget_type, GT_OBJECT) << "the layout's SLIDER12 keeps 0";
  EXPECT_EQ(s.transform.position.x, 300.0f);
  EXPECT_EQ(s.decrement_position().position.x, -175.0f);
  EXPECT_EQ(s.increment_position().position.x, 175.0f);
  const XS_STRIP_PIECES &p = s.get_pieces();
  EXPECT_EQ(x_of(p.start_cap.get()), -125.0f);
  EXPECT_EQ(x_of(p.end_cap.get()), 125.0f);
  // The body lies a quarter turn off the track (see PiecesTurnWithTheTrack), so its height runs
  // along the track.
  EXPECT_EQ(p.body->height(), 202.0f);
  EXPECT_EQ(p.decrement->width(), 50.0f);
  EXPECT_EQ(s.knob_position().position.x, -100.0f);
  s.set_value(100);
  EXPECT_EQ(s.knob_position().position.x, 100.0f);
  EXPECT_EQ(s.get_width(), 400.0f);
  EXPECT_EQ(s.get_height(), 40.0f);
  s.draw();
  EXPECT_EQ(drawn().size(), 6u);
}

// A left-to-right track reports 2π rather than 0, a downward track (y growing) π/2 and an upward
// one 3π/2. The knob and the caps take the track's angle, and the body takes it less a quarter
// turn.
TEST_F(GuiSlider, PiecesTurnWithTheTrack) {
  const struct {
    const char *ends;
    float angle;
  } cases[] = {
      {R"(START="100 300" END="500 300")", 2 * PI},
      {R"(START="300 100" END="300 500")", PI / 2},
      {R"(START="300 500" END="300 100")", 3 * PI / 2},
  };
  for (const auto &c : cases) {
    auto &s = slider<XC_GUI_SLIDER12>("SLIDER12", c.ends);
    const XS_STRIP_PIECES &p = s.get_pieces();
    EXPECT_NEAR(s.knob_position().rotation.z, c.angle, 1e-5) << c.ends;
    EXPECT_NEAR(p.start_cap->get_transform()->rotation.z, c.angle, 1e-5);
    EXPECT_NEAR(p.body->get_transform()->rotation.z, c.angle - PI / 2, 1e-5)
        << c.ends;
  }
}

// set_value clamps 150 to 100 and -3 to 0, and fires on every call, so three calls count 3. After
// set_range(10, 20) the knob spans the same ±100, so it is placed by the value's fraction of the
// range: 10 → -100, 20 → +100. step(-1) from 20 gives 19.
TEST_F(GuiSlider, SetValueClampsPlacesTheKnobAndAlwaysFires) {
  auto &s = slider<XC_GUI_SLIDER12>(
      "SLIDER12", R"(START="100 300" END="500 300" STEP="1")");
  s.set_value(150);
  EXPECT_EQ(s.get_value(), 100.0f);
  EXPECT_EQ(s.knob_position().position.x, 100.0f);
  s.set_value(-3);
  EXPECT_EQ(s.get_value(), 0.0f);
  EXPECT_EQ(s.knob_position().position.x, -100.0f);
  s.set_value(0);
  EXPECT_EQ(changes(), 3) << "also when the value stays";
  s.set_range(10, 20);
  s.set_value(10);
  EXPECT_EQ(s.knob_position().position.x, -100.0f);
  s.set_value(20);
  EXPECT_EQ(s.knob_position().position.x, 100.0f);
  s.step(-1);
  EXPECT_EQ(s.get_value(), 19.0f);
}

TEST_F(GuiSlider, DragsRoundToWholeStepsAndFireOnlyAtTheirEnd) {
  // Buttons at world x 25 and 1175, the knob from 100 (value 0) to 1100
  // (100): ten pixels per unit.
  const struct {
    const char *step;
    float place;
    float value;
    float knob_x;
  } cases[] = {
      {"1", 99.6f, 99, 996 - 500},   {"1", 100.2f, 100, 500},
      {"5", 37.9f, 35, 379 - 500},   {"5", 3.0f, 0, -500},
      {"0.5", 37.9f, 37, 379 - 500},
  };
  for (const auto &c : cases) {
    auto &s = slider<XC_GUI_SLIDER12>(
        "SLIDER12",
        std::string(R"(START="0 300" END="1200 300" STEP=")") + c.step + "\"");
    changes() = 0;
    // Turns the place into a pixel: 100 + 10 × 37.9 = 479.
    const auto x = int32_t(std::lround(100 + 10 * c.place));
    EXPECT_EQ(drag(s, x), c.value) << c.step << " " << c.place;
    EXPECT_EQ(s.knob_position().position.x, c.knob_x) << c.place;
    EXPECT_EQ(changes(), 0) << "not during the drag";
    EXPECT_EQ(pass(s, 'U', x, 300, 1, 255), GE_CHANGED);
    EXPECT_EQ(changes(), 1);
  }
}

// MIN equal to MAX leaves a zero-length range. The drag still answers 50, and the knob lands on
// -500, its value-0 place (world 100), rather than a NaN position.
TEST_F(GuiSlider, AnEmptyRangeDragsToItsMinimumPlace) {
  auto &s = slider<XC_GUI_SLIDER12>(
      "SLIDER12", R"(START="0 300" END="1200 300" MIN="50" MAX="50")");
  EXPECT_EQ(drag(s, 700), 50.0f);
  EXPECT_FALSE(std::isnan(s.knob_position().position.x));
  EXPECT_EQ(s.knob_position().position.x, -500.0f);
}

// Dragging to x 400 gives value (400 - 100) / 10 = 30. Leaving the track (y 500) ends the drag
// with changed and one firing. The increment press then steps 30 to 31 even though the release
// happens far from the button. Finally, with focus cleared, a press answers GE_NONE.
TEST_F(GuiSlider, LeavingTheTrackEndsADragAndButtonsStepOnRelease) {
  auto &s = slider<XC_GUI_SLIDER12>("SLIDER12",
                                    R"(START="0 300" END="1200 300" STEP="1")");
  drag(s, 400);
  EXPECT_EQ(pass(s, 'P', 400, 500), GE_CHANGED) << "off the track";
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(s.get_knob_state(), 1);
  // Press the increment button, move away, release: it still steps.
  EXPECT_EQ(pass(s, 'P', 1175, 300), GE_ENTER);
  EXPECT_EQ(pass(s, 'D', 1175, 300, 1, 1), GE_DOWN);
  EXPECT_EQ(pass(s, 'U', 600, 700, 1, 255), GE_CHANGED);
  EXPECT_EQ(s.get_value(), 31.0f);
  // A press without the focus changes nothing.
  s.focus = false;
  EXPECT_EQ(pass(s, 'D', 1175, 300, 1, 1), GE_NONE);
}

// Drives the slider only through 'T' (update) passes. The knob's first vertex u moves from cell 7
// of 12 when hovered to cell 8 when pressed. Moving the pressed knob to x 25 (the decrement
// button) drags it to the minimum, and the release answers changed and leaves the knob state at 1.
TEST_F(GuiSlider, TheTickHoversPressesAndShowsTheStateCells) {
  auto &s = slider<XC_GUI_SLIDER12>("SLIDER12",
                                    R"(START="0 300" END="1200 300" STEP="1")");
  EXPECT_EQ(pass(s, 'T', 100, 300), GE_ENTER);
  EXPECT_FLOAT_EQ(s.get_pieces().knob->vertex_array.vertices[0].u, 7.0f / 12);
  EXPECT_EQ(pass(s, 'T', 100, 300, 1, 1), GE_DOWN);
  EXPECT_FLOAT_EQ(s.get_pieces().knob->vertex_array.vertices[0].u, 8.0f / 12);
  EXPECT_EQ(pass(s, 'T', 25, 300), GE_CHANGED) << "dragged to the minimum";
  EXPECT_EQ(pass(s, 'T', 25, 300, 1, 255), GE_CHANGED);
  EXPECT_EQ(s.get_knob_state(), 1);
}

// Nothing is drawn and the width reads 0 before the container loads textures. The fill grows 2
// pixels of height per unit, so 50 → 100 and 49 → 98, and it uses cell 12 of 13 while the body
// uses cell 10. It is drawn right after the body (quads 2 and 3). x 125 is the decrement button
// (300 - 175).
TEST_F(GuiSlider, TheThirteenCellSliderFillsUpToTheKnob) {
  load_layout(R"(<GUI><SLIDER13 ID="7" TEXTURE="strip13.png" START="100 300"
      END="500 300" STEP="1"><SCRIPTS><E EVENT="UP">u</E>
      <E EVENT="value_changed">no</E></SCRIPTS></SLIDER13></GUI>)");
  auto &s = static_cast<XC_GUI_SLIDER13 &>(*container.find(7));
  EXPECT_EQ(s.value_changed_callback, nullptr) << "the name's case matters";
  EXPECT_EQ(s.widget_type, GT_SLIDER);
  s.draw();
  s.release_textures();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(s.get_width(), 0.0f);
  container.load_textures();
  s.scripts[GS_UP].reset(new_callback(log_letter<'U'>, "u", nullptr));
  const XS_STRIP_PIECES &p = s.get_pieces();
  EXPECT_EQ(s.decrement_position().position.x, -175.0f);
  s.set_value(50);
  EXPECT_EQ(x_of(p.fill.get()), -100.0f);
  EXPECT_EQ(p.fill->height(), 100.0f);
  EXPECT_FLOAT_EQ(p.fill->vertex_array.vertices[0].u, 12.0f / 13);
  s.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 7u);
  // Caps, then the body (cell 10) under the fill (cell 12).
  EXPECT_FLOAT_EQ(std::min(quads[2].u0, quads[2].u1), 10.0f / 13);
  EXPECT_FLOAT_EQ(std::min(quads[3].u0, quads[3].u1), 12.0f / 13);
  EXPECT_EQ(s.update(), nullptr);
  // Hover shows at once; a release that steps fires UP twice.
  EXPECT_EQ(pass(s, 'P', 125, 300), GE_ENTER);
  EXPECT_FLOAT_EQ(p.decrement->vertex_array.vertices[0].u, 1.0f / 13);
  // A release with no key state answers none, yet it still runs the UP script once.
  EXPECT_EQ(pass(s, 'U', 125, 300), GE_NONE);
  EXPECT_EQ(script_log(), "U");
  pass(s, 'D', 125, 300, 1, 1);
  // The stepping release runs UP twice more and moves 50 to 49.
  EXPECT_EQ(pass(s, 'U', 125, 300, 1, 255), GE_CHANGED);
  EXPECT_EQ(script_log(), "UUU");
  EXPECT_EQ(s.get_value(), 49.0f);
  EXPECT_EQ(p.fill->height(), 98.0f);
  s.release_textures();
  EXPECT_EQ(references("strip13.png"), 0);
}

// left_out runs one past the last index, so the final pass leaves nothing out and gives the only
// complete element of each kind. Every value, ID included, is the same texture name; only whether
// each attribute is present decides the result.
TEST_F(GuiSlider, TheLoaderDropsAnElementMissingARequiredAttribute) {
  const struct {
    const char *element;
    std::vector<const char *> required;
  } elements[] = {
      {"SLIDER12", {"ID", "TEXTURE", "START", "END"}},
      {"SLIDER13", {"ID", "TEXTURE", "START", "END"}},
      {"LINEBOX", {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"}},
      {"LISTBOX",
       {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT",
        "FONT_TEXTURE"}},
  };
  for (const auto &e : elements) {
    for (size_t left_out = 0; left_out <= e.required.size(); ++left_out) {
      std::string xml = std::string("<") + e.element;
      for (size_t i = 0; i < e.required.size(); ++i)
        if (i != left_out)
          xml += std::string(" ") + e.required[i] + "=\"strip12.png\"";
      xml += "/>";
      const bool complete = left_out == e.required.size();
      EXPECT_EQ(create_gui_widget(parse(xml)) != nullptr, complete) << xml;
    }
  }
}

} // namespace
} // namespace VEX
