/*
 * Tests the five-frame checkbox and the sliding switch. XC_GUI_CHECKBOX5 goes through the same
 * pointer, press and release passes as the buttons, with checks on when the checked flag flips,
 * which frame is drawn, and the two quads of box and mark. XC_GUI_CHECKBOX_IOS is pressed and then
 * ticked at a fixed 1/60 s frame delta until its knob stops, and the tests check the knob offset
 * and the drawn quads. A last test makes sure destroying a switch mid-slide leaves nothing
 * allocated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SERVICE/xc_globals.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_checkbox_ios.hpp"

namespace VEX {
namespace {

constexpr uint8_t DOWN = 1, UP = 255;
constexpr int32_t LEFT = 1;

class GuiCheckbox : public PressFixture {
protected:
  // A box of "button5.png" at (100, 50), unchecked.
  std::unique_ptr<XC_GUI_CHECKBOX5> box() {
    auto made = std::make_unique<XC_GUI_CHECKBOX5>(7, "button5.png");
    made->set_position(100, 50, 0);
    made->load_textures();
    log_scripts(*made);
    return made;
  }
  // One pass with the pointer at (x, y) and the key in that state.
  XS_GUI_EVENT *pass(XC_GUI_OBJECT &widget, char which, int32_t x, int32_t y,
                     int32_t key = 0, uint8_t state = 0) {
    point_at(x, y);
    keys(key, state);
    switch (which) {
    case 'P':
      return widget.on_pointer_move();
    case 'D':
      return widget.on_key_down();
    case 'U':
      return widget.on_key_up();
    default:
      return widget.update();
    }
  }
};

TEST_F(GuiCheckbox, APressAndReleaseChecksTheBoxAndDrawsTheMarkOverIt) {
  std::unique_ptr<XC_GUI_CHECKBOX5> check = box();
  EXPECT_EQ(pass(*check, 'P', 100, 50)->type, GE_ENTER);
  EXPECT_EQ(pass(*check, 'D', 100, 50, LEFT, DOWN)->type, GE_DOWN);
  EXPECT_EQ(check->get_state(), CS_PRESSED);
  EXPECT_FALSE(check->is_checked()) << "pressed is not checked yet";
  // Unlike the five-frame button, pressing keeps the hover frame, and the checked flag changes
  // only on release.
  EXPECT_EQ(frame_drawn(*check), 1) << "the hover frame until a pointer pass";
  EXPECT_EQ(pass(*check, 'U', 100, 50, LEFT, UP)->type, GE_CLICK);
  EXPECT_TRUE(check->is_checked());
  EXPECT_EQ(script_log(), "EDU");
  check->draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  // After the click the box draws frame 0 until a pointer pass sees the pointer over it again. The
  // mark is drawn from u0 0.6 at the same x.
  EXPECT_FLOAT_EQ(quads[0].u0, 0.0f) << "the box, pointer not yet seen over";
  EXPECT_FLOAT_EQ(quads[1].u0, 0.6f) << "the mark over it";
  EXPECT_EQ(quads[1].x0, quads[0].x0);

  pass(*check, 'P', 100, 50);
  EXPECT_EQ(frame_drawn(*check), 1) << "the hovered box under the mark";
  EXPECT_EQ(pass(*check, 'D', 100, 50, LEFT, DOWN)->type, GE_DOWN);
  EXPECT_EQ(pass(*check, 'U', 100, 50, LEFT, UP)->type, GE_CLICK);
  EXPECT_FALSE(check->is_checked());
  EXPECT_EQ(check->get_state(), CS_HOVER);
}

TEST_F(GuiCheckbox, LosingThePointerIsALeave) {
  std::unique_ptr<XC_GUI_CHECKBOX5> check = box();
  pass(*check, 'P', 100, 50);
  // After a lost pointer the box is normal, so a press without a new pointer pass is ignored,
  // checked or not.
  check->on_pointer_lost();
  EXPECT_EQ(check->get_state(), CS_NORMAL);
  EXPECT_EQ(pass(*check, 'D', 100, 50, LEFT, DOWN), nullptr);
  EXPECT_EQ(script_log(), "EL");

  check->set_checked(true, true);
  pass(*check, 'P', 100, 50);
  check->on_pointer_lost();
  EXPECT_EQ(pass(*check, 'D', 100, 50, LEFT, DOWN), nullptr)
      << "a checked box no longer under the pointer takes no press";
}

// A press survives leaving the box, and releasing it elsewhere checks an unchecked box. The same
// steps on a checked box report nothing, and the box stays checked.
TEST_F(GuiCheckbox, AReleaseElsewhereChecksButDoesNotUncheck) {
  std::unique_ptr<XC_GUI_CHECKBOX5> check = box();
  pass(*check, 'P', 100, 50);
  pass(*check, 'D', 100, 50, LEFT, DOWN);
  EXPECT_EQ(pass(*check, 'P', 300, 50), nullptr) << "a press survives leaving";
  EXPECT_EQ(pass(*check, 'U', 300, 50, LEFT, UP)->type, GE_CLICK);
  EXPECT_TRUE(check->is_checked());

  pass(*check, 'P', 100, 50);
  pass(*check, 'D', 100, 50, LEFT, DOWN);
  pass(*check, 'P', 300, 50);
  EXPECT_EQ(pass(*check, 'U', 300, 50, LEFT, UP), nullptr);
  EXPECT_TRUE(check->is_checked()) << "the press on a checked box was dropped";
}

// Unlike the buttons, any key code, here 65, presses the box.
TEST_F(GuiCheckbox, AnyKeyPressesTheBox) {
  std::unique_ptr<XC_GUI_CHECKBOX5> check = box();
  pass(*check, 'P', 100, 50);
  EXPECT_EQ(pass(*check, 'D', 100, 50, 65, DOWN)->type, GE_DOWN);
  EXPECT_EQ(pass(*check, 'U', 100, 50, 65, UP)->type, GE_CLICK);
  EXPECT_TRUE(check->is_checked());
}

TEST_F(GuiCheckbox, SetCheckedJumpsWithoutEventsOrScripts) {
  std::unique_ptr<XC_GUI_CHECKBOX5> check = box();
  pass(*check, 'P', 100, 50);
  script_log().clear();
  check->set_checked(true, false);
  EXPECT_TRUE(check->is_checked());
  check->set_checked(false, true);
  // The second argument puts the box straight back to normal at frame 0 even with the pointer over
  // it. The next pointer pass is therefore a fresh enter.
  EXPECT_EQ(check->get_state(), CS_NORMAL);
  EXPECT_EQ(frame_drawn(*check), 0);
  EXPECT_EQ(script_log(), "");
  EXPECT_EQ(pass(*check, 'P', 100, 50)->type, GE_ENTER);
}

class GuiSwitch : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    // A fixed frame delta makes the slide length a countable number of ticks.
    xcFRAME_DELTA = 1.0f / 60.0f;
  }
  std::unique_ptr<XC_GUI_CHECKBOX_IOS> flip() {
    auto made =
        std::make_unique<XC_GUI_CHECKBOX_IOS>(9, "switch.png", "knob.png");
    made->set_position(200, 100, 0);
    made->load_textures();
    return made;
  }
  void press_at(XC_GUI_CHECKBOX_IOS &s, int32_t x, int32_t y) {
    point_at(x, y);
    keys(LEFT, DOWN);
    // The switch reports its click on the key-down itself; no release is needed.
    ASSERT_NE(s.on_key_down(), nullptr);
    EXPECT_EQ(s.get_event_type(), GE_CLICK);
  }
  // Frames of 1/60 s until the slide ends; answers how many.
  int32_t ticks_until_rest(XC_GUI_CHECKBOX_IOS &s) {
    int32_t frames = 0;
    // The cap of 1000 makes a slide that never ends fail the frame-count bounds instead of hanging
    // the test.
    while (s.is_sliding() && frames < 1000) {
      EXPECT_EQ(s.update(), nullptr);
      ++frames;
    }
    return frames;
  }
};

TEST_F(GuiSwitch, APressSlidesTheKnobToTheOtherEndIn0_3Seconds) {
  // g = 80 / 2 - 30 / 2 = 25.
  std::unique_ptr<XC_GUI_CHECKBOX_IOS> s = flip();
  EXPECT_TRUE(s->is_checked());
  EXPECT_EQ(s->knob_x(), -25.0f) << "a new switch is checked, knob left";
  s->draw();
  std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  // The panel is 80 wide and centred on x 200, so it starts at 160. The knob at −25 with
  // half-width 15 also starts at 200 − 25 − 15 = 160.
  EXPECT_EQ(quads[0].x0, 160.0f) << "the panel centred on the position";
  EXPECT_EQ(quads[1].x0, 160.0f) << "the knob flush with the left end";

  press_at(*s, 200, 100);
  EXPECT_FALSE(s->is_checked()) << "at once, while the knob slides";
  s->update();
  s->update();
  press_at(*s, 200, 100);
  EXPECT_FALSE(s->is_checked()) << "a press mid-slide changes nothing";
  const int32_t frames = ticks_until_rest(*s);
  // 0.3 s at 60 ticks per second is 18 ticks; two already ran, so about 16 remain, hence the range
  // 15 to 17.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 17) << "about 0.3 s less the two ticks already run";
  EXPECT_EQ(s->knob_x(), 25.0f);
  s->draw();
  quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  // With the knob at +25: 200 + 25 + 15 = 240.
  EXPECT_EQ(quads[1].x1, 240.0f) << "flush with the right end";

  press_at(*s, 200, 100);
  ticks_until_rest(*s);
  EXPECT_TRUE(s->is_checked());
  EXPECT_EQ(s->knob_x(), -25.0f);
  point_at(400, 100);
  // The panel spans 160 to 240, so x 400 is outside it.
  EXPECT_EQ(s->on_key_down(), nullptr) << "a press off the panel";
}

TEST_F(GuiSwitch, SetCheckedInstantMovesTheKnobAtOnce) {
  std::unique_ptr<XC_GUI_CHECKBOX_IOS> s = flip();
  s->set_checked(false, true);
  EXPECT_FALSE(s->is_sliding());
  EXPECT_EQ(s->knob_x(), 25.0f);
  XC_GUI_CHECKBOX_IOS unbuilt(10, "switch.png", "knob.png");
  // An unbuilt switch ignores set_checked and keeps the checked state every new switch starts
  // with.
  unbuilt.set_checked(false, true);
  EXPECT_TRUE(unbuilt.is_checked()) << "ignored before the build";
}

TEST_F(GuiSwitch, ASwitchDestroyedMidSlideFreesItsMove) {
  // LeakSanitizer fails this test when the move outlives the switch.
  std::unique_ptr<XC_GUI_CHECKBOX_IOS> s = flip();
  press_at(*s, 200, 100);
  s->update();
  ASSERT_TRUE(s->is_sliding());
  // Destroying the switch here, two ticks into its slide, is the case that leak detection watches.
  s.reset();
}

} // namespace
} // namespace VEX
