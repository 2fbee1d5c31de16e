// The passive panels: money, tape and the press frames, cool-down and
// slides as the press drives them.
#include <gtest/gtest.h>

#include "game/level/hud/hud_panel_money.hpp"
#include "game/level/hud/hud_panel_press.hpp"
#include "game/level/hud/hud_panel_tape.hpp"
#include "hud_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

// The label's current text is the template: 120 fills its %d, and a text with no conversion stays
// as it is, so "coins" survives set_money(5).
TEST(HudMoney, TheTemplateTakesTheAmount) {
  pugi::xml_document document;
  HUD_PANEL_MONEY money(window_element(document, "<w _name='HUD_MONEY'/>"));
  VEX::XC_GUI_WLABEL &label = add_label(money, 2, L"$ %d");
  money.set_money(120);
  EXPECT_EQ(label.get_text(), L"$ 120");
  label.set_text(L"coins");
  money.set_money(5);
  EXPECT_EQ(label.get_text(), L"coins");
}

// The 40 x 20 stripe at (0, 0) must have its first vertex at (0, 0) once opening begins, so it
// grows from its top left corner.
TEST(HudTape, TheStripeOpensAnchoredAtItsTopLeft) {
  pugi::xml_document document;
  SIZES sizes;
  HUD_PANEL_TAPE tape(window_element(document, "<w/>"));
  VEX::XC_GUI_IMAGE &stripe = add_image(tape, sizes, 2, 40, 20, 0, 0);
  tape.on_open_begin();
  EXPECT_EQ(stripe.get_mesh()->vertex_array.vertices[0].x, 0.0f);
  EXPECT_EQ(stripe.get_mesh()->vertex_array.vertices[0].y, 0.0f);
}

// Image 1 is 90 x 70 at (20, 600); frames 2-5 and the upgraded frames 11-15 are all 80 x 60 at
// (30, 610); image 25 is a 10 x 10 marker. The panel is measured after every image is added and
// before it is opened.
class HudPress : public ::testing::Test {
protected:
  HudPress() : press(window_element(document, "<w _name='HUD_PRESS'/>")) {
    add_image(press, sizes, 1, 90, 70, 20, 600);
    for (int32_t id = 2; id <= 5; ++id)
      add_image(press, sizes, id, 80, 60, 30, 610);
    for (int32_t id = 11; id <= 15; ++id)
      add_image(press, sizes, id, 80, 60, 30, 610);
    add_image(press, sizes, 25, 10, 10, 0, 0);
    press.measure();
    press.on_open_begin();
    // A label without a font keeps its template only until it is written.
    add_label(press, 10, L"%d s");
  }
  // Visibility of images 1-5 as a string of 0 and 1.
  std::string frames(int32_t offset = 0) {
    std::string shown;
    for (int32_t id = 1; id <= 5; ++id)
      shown += image(id + offset).visible ? '1' : '0';
    return shown;
  }
  VEX::XC_GUI_IMAGE &image(int32_t id) {
    return static_cast<VEX::XC_GUI_IMAGE &>(*press.get_gui().find(id));
  }
  VEX::XC_GUI_WLABEL &seconds() {
    return static_cast<VEX::XC_GUI_WLABEL &>(*press.get_gui().find(10));
  }

  pugi::xml_document document;
  SIZES sizes;
  HUD_PANEL_PRESS press;
};

// The rest place and size come from the 80 x 60 frames at (30, 610), not from image 1. The centre
// is 30 + 80/2 by 610 + 60/2. The slide-out x lies 150 left of the rest x, the same distance
// slide_out moves by.
TEST_F(HudPress, MeasuresItsRestPlaceAndTheSlideOutPoint) {
  EXPECT_EQ(press.rest_position(), VEX::XS_VECTOR2(30, 610));
  EXPECT_EQ(press.picture_size(), VEX::XS_VECTOR2(80, 60));
  EXPECT_EQ(press.picture_centre(), VEX::XS_VECTOR2(70, 640));
  EXPECT_EQ(press.frame_one_rest_position(), VEX::XS_VECTOR2(30, 610));
  EXPECT_EQ(press.slide_out_point(), VEX::XS_VECTOR2(-120, 600));
}

TEST_F(HudPress, OnePressFrameForEachJumpOverThresholds) {
  struct STEP {
    float progress;
    std::string frames;
    float stored;
  };
  press.begin_pressing();
  EXPECT_EQ(frames(), "00001");
  // Each step either keeps the frame and the stored value, as 0.55 keeps 0.5, or jumps straight to
  // a new frame, as 0.6 goes from frame 4 to frame 2.
  const STEP steps[] = {{0.5f, "00010", 0.5f},
                        {0.55f, "00010", 0.5f},
                        {0.6f, "01000", 0.6f},
                        {0.9f, "10000", 0.9f}};
  // Frame 3 is never shown: the jump to 0.5 showed frame 4 only.
  for (const STEP &step : steps) {
    SCOPED_TRACE(step.progress);
    press.set_press_progress(step.progress);
    EXPECT_EQ(frames(), step.frames);
    EXPECT_FLOAT_EQ(press.press_progress(), step.stored);
  }
}

TEST_F(HudPress, AFrameHidesOnlyTheFramesAboveIt) {
  for (int32_t id = 1; id <= 5; ++id)
    image(id).set_visible(true);
  // With all five frames shown, frame 3 keeps 1-3 shown and hides 4 and 5; frame 5 then leaves
  // only itself shown.
  press.show_frame(3);
  EXPECT_EQ(frames(), "11100");
  press.show_frame(5);
  EXPECT_EQ(frames(), "00001");
}

TEST_F(HudPress, TheUpgradedPressShowsItsFramesAlongAndLeavesImageElevenAlone) {
  press.set_upgraded(true);
  EXPECT_TRUE(image(15).visible);
  press.show_frame(1);
  EXPECT_TRUE(image(11).visible);
  // Sliding out moves the plain frames but leaves image 11 at its rest x of 30.
  press.slide_out(1.0f);
  EXPECT_EQ(image(11).transform.position.x, 30.0f);
  press.show_frame(5);
  EXPECT_FALSE(image(11).visible);
  // substr(1) skips image 11, which is checked above; among images 12-15 only 15 shows.
  EXPECT_EQ(frames(10).substr(1), "0001");
}

TEST_F(HudPress, CoolDownSlidesOutCountsAndSlidesBackIn) {
  press.end_pressing();
  EXPECT_TRUE(image(1).visible);
  EXPECT_TRUE(image(25).visible);
  // The label 10 template "%d s" is filled with 12.
  press.set_cooldown_seconds(12);
  EXPECT_EQ(seconds().get_text(), L"12 s");
  press.slide_out(0.5f);
  // Half the 150 slide distance gives 30 - 75 = -45, and y stays at 610.
  EXPECT_FLOAT_EQ(image(1).transform.position.x, 30.0f - 150.0f * 0.5f);
  EXPECT_FLOAT_EQ(image(1).transform.position.y, 610.0f);
  press.set_ready();
  EXPECT_FALSE(image(1).visible);
  EXPECT_EQ(image(1).transform.position.x, 30.0f);
  EXPECT_TRUE(image(5).visible);
  EXPECT_FALSE(image(25).visible);
  // Once the press is ready the seconds label is emptied, not set back to its template.
  EXPECT_EQ(seconds().get_text(), L"");
  press.slide_in(0.0f);
  // slide_in(0) starts frame 5 at the slide-out x of -120; slide_in(1) brings it to rest at (30,
  // 610).
  EXPECT_EQ(image(5).transform.position.x, -120.0f);
  press.slide_in(1.0f);
  EXPECT_EQ(image(5).transform.position.x, 30.0f);
  EXPECT_EQ(image(5).transform.position.y, 610.0f);
}

} // namespace
} // namespace level_tests
