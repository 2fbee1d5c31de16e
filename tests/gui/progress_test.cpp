/*
 * Tests the progress bar's value range, percent, fill geometry, filled callback and behaviour
 * before its build, then the simple slider's knob placement and drag. bar() makes a bar from
 * "bar.png" at (300, 100) with a filled callback that logs F, and loads textures unless asked not
 * to. Each bar test releases its textures at the end. Values set before the build are kept but not
 * applied to the meshes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_progress_bar.hpp"
#include "gui/xc_gui_simple_slider.hpp"

namespace VEX {
namespace {

class GuiProgress : public PressFixture {
protected:
  // "bar.png" (400 x 20) by name at (300, 100): a 200 x 20 bar.
  std::unique_ptr<XC_GUI_PROGRESS_BAR> bar(bool load = true) {
    auto made = std::make_unique<XC_GUI_PROGRESS_BAR>(11, "bar.png");
    made->set_position(300, 100, 0);
    made->filled_callback.reset(
        new_callback(log_letter<'F'>, "filled", nullptr));
    // Passing false lets a test act on the bar before its meshes exist.
    if (load)
      made->load_textures();
    return made;
  }
};

// In 10..20, setting 15 gives 50 %. Setting 25 clamps to 20, which is 100 % and full. Setting 5
// clamps to 10, which is 0 %. Percents outside 0..100 clamp the same way, and add_percent adds to
// the current percent: 0 + 3 x 10 = 30.
TEST_F(GuiProgress, ValuesAreKeptInsideTheRange) {
  std::unique_ptr<XC_GUI_PROGRESS_BAR> b = bar();
  b->set_range(10, 20);
  EXPECT_EQ(b->get_value(), 0.0f) << "set_range alone changes nothing";
  const struct {
    float set, value, percent;
    bool full;
  } cases[] = {{15, 15, 50, false}, {25, 20, 100, true}, {5, 10, 0, false}};
  for (const auto &c : cases) {
    b->set_value(c.set);
    EXPECT_EQ(b->get_value(), c.value) << c.set;
    EXPECT_EQ(b->get_percent(), c.percent) << c.set;
    EXPECT_EQ(b->is_full(), c.full) << c.set;
  }
  b->set_percent(150);
  EXPECT_EQ(b->get_value(), 20.0f);
  b->set_percent(-5);
  EXPECT_EQ(b->get_value(), 10.0f);
  b->set_percent(0);
  for (int i = 0; i < 3; ++i)
    b->add_percent(10);
  EXPECT_FLOAT_EQ(b->get_percent(), 30.0f);
  b->release_textures();
}

// A range of 5..5 has zero width: the percent comes back 0 rather than a division by zero, and the
// fill has width 0.
TEST_F(GuiProgress, AnEmptyRangeGivesRatioZeroNotNaN) {
  std::unique_ptr<XC_GUI_PROGRESS_BAR> b = bar();
  b->set_range(5, 5);
  b->set_value(5);
  EXPECT_EQ(b->get_percent(), 0.0f);
  EXPECT_FALSE(std::isnan(b->get_ratio()));
  EXPECT_EQ(b->get_fill()->width(), 0.0f);
  b->release_textures();
}

// "bar.png" holds two 200-pixel cells. The background is the first cell (u up to 0.5), centred at
// 300, so 200..400. A value of 12.5 in 10..20 is 25 %, so the fill is 50 pixels from x 200 to 250.
// Its u runs 0.5 to 0.5 + 0.25 x 0.5 = 0.625, cropping the second cell instead of stretching it.
TEST_F(GuiProgress, TheFillGrowsFromTheLeftEdgeWithoutStretching) {
  std::unique_ptr<XC_GUI_PROGRESS_BAR> b = bar();
  b->set_range(10, 20);
  b->set_value(12.5f);
  b->draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].x0, 200.0f) << "the 200-pixel background, centred";
  EXPECT_EQ(quads[0].x1, 400.0f);
  EXPECT_FLOAT_EQ(quads[0].u1, 0.5f);
  EXPECT_EQ(quads[1].x0, 200.0f) << "the fill from the left edge";
  EXPECT_EQ(quads[1].x1, 250.0f);
  EXPECT_EQ(quads[1].y0, 90.0f);
  EXPECT_FLOAT_EQ(quads[1].u0, 0.5f);
  EXPECT_FLOAT_EQ(quads[1].u1, 0.625f);
  b->release_textures();
}

// F fires only when the bar becomes full: setting 100 twice logs one F. Dropping to 50 and
// returning to 100 logs a second one.
TEST_F(GuiProgress, TheFilledScriptFiresOncePerPassageToFull) {
  std::unique_ptr<XC_GUI_PROGRESS_BAR> b = bar();
  for (float p : {0.0f, 100.0f, 100.0f})
    b->set_percent(p);
  EXPECT_EQ(script_log(), "F");
  for (float p : {50.0f, 100.0f})
    b->set_percent(p);
  EXPECT_EQ(script_log(), "FF");
  b->release_textures();
}

// Before load_textures, set_percent(100) draws nothing and fires no F. The load sets the bar width
// to 200 from the picture but does not re-apply the stored value, so the fill stays empty.
TEST_F(GuiProgress, BeforeItsBuildTheBarOnlyKeepsItsValue) {
  std::unique_ptr<XC_GUI_PROGRESS_BAR> b = bar(false);
  b->set_size(50, 10);
  b->set_percent(100);
  b->draw();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(script_log(), "") << "nothing fires without the meshes";
  b->load_textures();
  EXPECT_EQ(b->get_bar_width(), 200);
  EXPECT_EQ(b->get_fill()->width(), 0.0f) << "the load does not re-apply";
  b->release_textures();
}

// The 200-pixel track is centred at 500, so it covers 400..600. The 20-pixel knob's centre stays
// within 410..590, and percents are taken over 200 pixels from 410. So x 500 gives (500 - 410) /
// 200 = 45 %, set_percent(50) puts the knob at 410 + 100 = 510, and x 300 and 700 clamp to the two
// limits.
TEST_F(GuiProgress, SimpleSliderLimitsAndPercentages) {
  // Track 200 wide centred at 500, knob 20 wide: L 410, R 590.
  XC_GUI_SIMPLE_SLIDER slider(12, "bar.png", "slider_knob.png");
  slider.set_position(500, 100, 0);
  slider.load_textures();
  // 0.5 % of 200 pixels is one pixel right of the left limit; a narrower
  // track starts at the limit itself.
  EXPECT_EQ(slider.get_knob()->get_transform()->world().position.x, 411.0f);
  EXPECT_FLOAT_EQ(slider.get_track().get_percent(), 0.5f);
  const struct {
    float x, knob, percent;
  } cases[] = {{300, 410, 0}, {700, 590, 100}, {500, 500, 45}};
  for (const auto &c : cases) {
    slider.set_from_x(c.x);
    EXPECT_EQ(slider.get_knob()->get_transform()->world().position.x, c.knob)
        << c.x;
    EXPECT_FLOAT_EQ(slider.get_track().get_percent(), c.percent) << c.x;
  }
  slider.set_percent(50);
  EXPECT_EQ(slider.get_knob()->get_transform()->world().position.x, 510.0f);
  EXPECT_FLOAT_EQ(slider.get_track().get_percent(), 50.0f);
}

// A press at x 700 misses the knob (490..510 x 90..110) and reports nothing, while (502, 101) hits
// it. Dragging follows only x: 550 gives (550 - 410) / 200 = 70 %, and the y of 300 is ignored. A
// release far off the knob still gives GE_CLICK and ends the hold, so the next move reports
// nothing.
TEST_F(GuiProgress, SimpleSliderDragsItsKnobAndAnyReleaseEndsTheHold) {
  XC_GUI_SIMPLE_SLIDER slider(12, "bar.png", "slider_knob.png");
  slider.set_position(500, 100, 0);
  slider.load_textures();
  slider.set_from_x(500);
  point_at(700, 100);
  keys(1, 1);
  EXPECT_EQ(slider.on_key_down(), nullptr) << "off the knob";
  point_at(502, 101);
  ASSERT_NE(slider.on_key_down(), nullptr);
  EXPECT_EQ(slider.get_event_type(), GE_DOWN);
  point_at(550, 300);
  ASSERT_NE(slider.on_pointer_move(), nullptr);
  EXPECT_EQ(slider.get_event_type(), GE_DRAG);
  EXPECT_FLOAT_EQ(slider.get_track().get_percent(), 70.0f);
  point_at(900, 900);
  ASSERT_NE(slider.on_key_up(), nullptr);
  EXPECT_EQ(slider.get_event_type(), GE_CLICK);
  EXPECT_EQ(slider.on_pointer_move(), nullptr);
  slider.draw();
  EXPECT_EQ(drawn().size(), 3u) << "background, fill, knob";
}

} // namespace
} // namespace VEX
