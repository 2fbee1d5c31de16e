/*
 * Drives button widgets through pointer, press, release and tick passes. Each pass checks the
 * state, the reported event, the frame drawn and the letters their scripts log. XC_GUI_BUTTON5 and
 * XC_GUI_BUTTON2 are checked from STEP tables through run(). XC_PUSH_BUTTON and XC_TOGGLE_BUTTON
 * answer with result codes from update() and are checked inline, with callbacks set in their
 * records. Further tests cover the frame geometry of a 502-pixel strip, fifty buttons batched into
 * one draw call, and what enable() and on_pointer_lost() change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_button2.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_push_button.hpp"
#include "gui/xc_toggle_button.hpp"

namespace VEX {
namespace {

// One pass with the pointer at (x, y) and `key` in state `key_state`, and
// what it must leave: state, reported event, frame on screen and the
// scripts invoked so far.
struct STEP {
  char pass; // P pointer, D press, U release, T tick
  int32_t x, y;
  int32_t key;
  uint8_t key_state;
  // An event of 0 means the pass must return nullptr. The tables pair the log letters with events:
  // E with an enter, D with a down, U with a click, L with a leave.
  int32_t state, event, frame;
  const char *log;
};

// Key-state values written into the input for a press and a release. The tick table also uses 2
// between a down and an up. LEFT and RIGHT are the key codes of the two mouse buttons.
constexpr uint8_t DOWN = 1, UP = 255;
constexpr int32_t LEFT = 1, RIGHT = 2;

class GuiButton : public PressFixture {
protected:
  // Runs the steps over a built widget at (100, 50), checking each.
  template <typename WIDGET>
  void run(WIDGET &widget, const std::vector<STEP> &steps, int32_t frames,
           const char *scenario) {
    for (size_t i = 0; i < steps.size(); ++i) {
      const STEP &s = steps[i];
      // Pointer and keys are set before the pass, so each pass sees its own step's input.
      point_at(s.x, s.y);
      keys(s.key, s.key_state);
      XS_GUI_EVENT *report = nullptr;
      switch (s.pass) {
      case 'P':
        report = widget.on_pointer_move();
        break;
      case 'D':
        report = widget.on_key_down();
        break;
      case 'U':
        report = widget.on_key_up();
        break;
      default:
        report = widget.update();
        break;
      }
      SCOPED_TRACE(testing::Message() << scenario << ", step " << i);
      EXPECT_EQ(widget.get_state(), s.state);
      EXPECT_EQ(widget.get_event_type(), s.event);
      // When an event is reported, the pointer returned is the widget's own event member, not a
      // copy.
      EXPECT_EQ(report, s.event ? &widget.event : nullptr);
      EXPECT_EQ(frame_drawn(widget, frames), s.frame);
      EXPECT_EQ(script_log(), s.log);
    }
  }

  std::unique_ptr<XC_GUI_BUTTON5> button5() {
    auto button = std::make_unique<XC_GUI_BUTTON5>(3, "button5.png");
    button->set_position(100, 50, 0);
    // load_textures builds the widget. Before it, a button has zero width and ignores the pointer,
    // as the 502-pixel test shows.
    button->load_textures();
    log_scripts(*button);
    script_log().clear();
    return button;
  }
};

// Trace of the first case: hovering draws frame 1 and pressing draws frame 2. The click shows
// frame 0 until any later pointer pass, even a 1-pixel move, brings back frame 1 with no event. A
// release off the button still clicks and leaves it normal. A slide off while pressed is a leave,
// and the release after it reports nothing.
TEST_F(GuiButton, FiveFrameButtonTransitions) {
  const struct {
    const char *scenario;
    std::vector<STEP> steps;
  } cases[] = {
      {"click, then frame 0 until the next pass",
       {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"},
        {'D', 100, 50, LEFT, DOWN, BS_PRESSED, GE_DOWN, 2, "ED"},
        {'U', 100, 50, LEFT, UP, BS_HOVER, GE_CLICK, 0, "EDU"},
        {'P', 101, 50, 0, 0, BS_HOVER, GE_NONE, 1, "EDU"}}},
      {"click released off the button",
       {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"},
        {'D', 100, 50, LEFT, DOWN, BS_PRESSED, GE_DOWN, 2, "ED"},
        {'U', 300, 50, LEFT, UP, BS_NORMAL, GE_CLICK, 0, "EDU"}}},
      {"sliding off while pressed",
       {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"},
        {'D', 100, 50, LEFT, DOWN, BS_PRESSED, GE_DOWN, 2, "ED"},
        {'P', 300, 50, 0, 0, BS_NORMAL, GE_LEAVE, 0, "EDL"},
        {'U', 300, 50, LEFT, UP, BS_NORMAL, GE_NONE, 0, "EDL"}}},
      {"the right button never presses",
       {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"},
        {'D', 100, 50, RIGHT, DOWN, BS_HOVER, GE_NONE, 1, "E"},
        {'U', 100, 50, RIGHT, UP, BS_HOVER, GE_NONE, 1, "E"}}},
      {"a key press elsewhere is not a press",
       {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"},
        {'D', 100, 50, 65, DOWN, BS_HOVER, GE_NONE, 1, "E"}}},
  };
  for (const auto &c : cases) {
    std::unique_ptr<XC_GUI_BUTTON5> button = button5();
    run(*button, c.steps, 5, c.scenario);
  }
}

// A lost pointer puts a hovered or pressed button back to normal: focus drops, frame 0 is drawn
// and L is logged. A lost pointer also cancels the hold, so the next release is no click. A
// selected button is left as it is and logs nothing, which explains "ELEDL".
TEST_F(GuiButton, LosingThePointerIsALeaveForAHoveredOrPressedButtonOnly) {
  std::unique_ptr<XC_GUI_BUTTON5> button = button5();
  pass(*button, 'P', 100, 50);
  button->on_pointer_lost();
  EXPECT_EQ(button->get_state(), BS_NORMAL);
  EXPECT_FALSE(button->focus);
  EXPECT_EQ(frame_drawn(*button), 0);

  pass(*button, 'P', 101, 50);
  pass(*button, 'D', 101, 50, LEFT, DOWN);
  button->on_pointer_lost();
  EXPECT_EQ(button->get_state(), BS_NORMAL);
  EXPECT_FALSE(button->is_held());
  EXPECT_EQ(pass(*button, 'U', 101, 50, LEFT, UP), GE_NONE) << "no click";
  EXPECT_EQ(script_log(), "ELEDL");

  button->select();
  button->on_pointer_lost();
  EXPECT_EQ(button->get_state(), BS_SELECTED);
  EXPECT_EQ(script_log(), "ELEDL");
}

// A selected button draws frame 3 and a disabled one frame 4, and both ignore every pass. Once
// enabled under the pointer, the next pass is an ordinary enter.
TEST_F(GuiButton, SelectedAndDisabledButtonsIgnoreEveryPassUntilEnabled) {
  std::unique_ptr<XC_GUI_BUTTON5> button = button5();
  button->select();
  run(*button,
      {{'P', 100, 50, 0, 0, BS_SELECTED, GE_NONE, 3, ""},
       {'D', 100, 50, LEFT, DOWN, BS_SELECTED, GE_NONE, 3, ""}},
      5, "selected");
  button->disable();
  run(*button, {{'P', 100, 50, 0, 0, BS_DISABLED, GE_NONE, 4, ""}}, 5,
      "disabled");
  button->enable();
  run(*button, {{'P', 100, 50, 0, 0, BS_HOVER, GE_ENTER, 1, "E"}}, 5,
      "enabled under the pointer");
}

TEST_F(GuiButton, EnableAfterALayoutDisableLeavesTheWidgetOutOfTheWalks) {
  load_layout(R"(<GUI><BUTTON5 ID="3" TEXTURE="button5.png" ENABLE="0">
      <POSITION>100 50</POSITION></BUTTON5></GUI>)");
  // The container finds the widget by id; the cast holds because the BUTTON5 tag built this
  // object.
  auto &button = static_cast<XC_GUI_BUTTON5 &>(*container.find(3));
  container.load_textures();
  EXPECT_EQ(button.get_state(), BS_DISABLED);
  EXPECT_FALSE(button.enabled);
  EXPECT_EQ(frame_drawn(button), 4);
  button.enable();
  point_at(100, 50);
  EXPECT_EQ(container.on_pointer_move(), nullptr)
      << "enable() does not give the walks back";
  EXPECT_EQ(button.get_state(), BS_NORMAL);
}

// A 502-pixel strip of five frames gives 502 / 5 = 100.4 per frame. The drawn width is 100, while
// the hit area keeps 100.4. The pivot sits at the centre (50), so the quad around x 100 spans 50
// to 150, and u1 is one frame, 0.2.
TEST_F(GuiButton, AStripOf502PixelsDrawsWholeFramesOverAnUnroundedHitBox) {
  XC_GUI_BUTTON5 button(3, "button502.png");
  EXPECT_EQ(button.get_width(), 0.0f) << "inert before the build";
  point_at(0, 0);
  EXPECT_EQ(button.on_pointer_move(), nullptr);
  button.set_position(100, 50, 0);
  button.load_textures();
  EXPECT_EQ(button.get_width(), 100.0f);
  EXPECT_EQ(button.get_height(), 40.0f);
  EXPECT_FLOAT_EQ(button.get_hit_area()->size, 100.4f);
  EXPECT_FLOAT_EQ(button.transform.pivot.x, 50.0f);
  button.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x0, 50.0f);
  EXPECT_EQ(quads[0].x1, 150.0f);
  EXPECT_FLOAT_EQ(quads[0].u1, 0.2f);
  button.release_textures();
}

TEST_F(GuiButton, FiftyButtonsOfOneStripDrawInOneDrawCall) {
  for (int32_t i = 0; i < 50; ++i) {
    auto button = std::make_unique<XC_GUI_BUTTON5>(100 + i, "button5.png");
    // A grid of ten columns by five rows: x from 60 to 240 and y from 30 to 230.
    button->set_position(float(60 + 20 * (i % 10)), float(30 + 50 * (i / 10)),
                         0);
    container.add(std::move(button));
  }
  container.load_textures();
  static_cast<XC_GUI_BUTTON5 &>(*container.find(100)).select();
  // Flushing and then clearing the device log before drawing means only the draw of the fifty
  // buttons is counted. The selected button draws another frame but uses the same texture, so it
  // stays in the batch.
  renderer->flush();
  device->forget();
  container.draw();
  renderer->flush();
  size_t draws = 0;
  for (const XS_DEVICE_CALL &call : device->calls)
    draws += call.kind == XS_DEVICE_CALL::DRAW;
  EXPECT_EQ(draws, 1u) << "frames differ only in their texture coordinates";
  EXPECT_EQ(drawn().size(), 50u);
  container.release_textures();
}

// The two-frame button works only in update(). Its states are 0 and 2, and its frames are 0 and 1.
// Unlike the five-frame button, sliding off while held counts as a click, and a press that begins
// off the button is ignored.
TEST_F(GuiButton, TwoFrameButtonWorksInTheTick) {
  const struct {
    const char *scenario;
    std::vector<STEP> steps;
  } cases[] = {
      {"press and release",
       {{'T', 100, 50, 0, 0, 0, GE_NONE, 0, ""},
        {'T', 100, 50, LEFT, DOWN, 2, GE_DOWN, 1, "D"},
        {'T', 100, 50, LEFT, 2, 2, GE_NONE, 1, "D"},
        {'T', 100, 50, LEFT, UP, 0, GE_CLICK, 0, "DU"}}},
      {"sliding off clicks",
       {{'T', 100, 50, LEFT, DOWN, 2, GE_DOWN, 1, "D"},
        {'T', 300, 50, LEFT, 2, 0, GE_CLICK, 0, "DU"}}},
      {"the right button never presses",
       {{'T', 100, 50, RIGHT, DOWN, 0, GE_NONE, 0, ""}}},
      {"a press off the button",
       {{'T', 300, 50, LEFT, DOWN, 0, GE_NONE, 0, ""}}},
  };
  for (const auto &c : cases) {
    XC_GUI_BUTTON2 button(4, "button2.png");
    button.set_position(100, 50, 0);
    button.load_textures();
    log_scripts(button);
    script_log().clear();
    EXPECT_EQ(button.get_width(), 60.0f);
    run(button, c.steps, 2, c.scenario);
    button.release_textures();
  }
}

TEST_F(GuiButton, PushButtonAnswersBothMouseButtons) {
  XC_TEXTURE *strip = texture("button5.png");
  XC_PUSH_BUTTON push(strip, nullptr, HIT_RECT, 0, 0);
  push.get_mesh().set_position(100, 50);
  push.records.left.reset(new_callback(log_letter<'<'>, "left", nullptr));
  push.records.right.reset(new_callback(log_letter<'>'>, "right", nullptr));
  push.records.down.reset(new_callback(log_letter<'D'>, "down", nullptr));
  point_at(100, 50);
  keys();
  // update() answers 1 on entering, 0 when nothing ends, and XR_BUTTON_CLICKED on a release. The
  // down callback logs D and the left callback logs "<".
  EXPECT_EQ(push.update(), 1) << "entered";
  keys(LEFT, DOWN);
  EXPECT_EQ(push.update(), 0);
  keys(LEFT, UP);
  EXPECT_EQ(push.update(), XR_BUTTON_CLICKED);
  EXPECT_EQ(script_log(), "D<");

  // Both buttons held: releasing one clicks without a record; the second
  // release then finds the hover state and does nothing.
  script_log().clear();
  input.keys[LEFT] = DOWN;
  input.keys[RIGHT] = DOWN;
  EXPECT_EQ(push.update(), 0);
  EXPECT_EQ(push.get_state(), 2);
  keys(LEFT, UP);
  EXPECT_EQ(push.update(), XR_BUTTON_CLICKED);
  keys(RIGHT, UP);
  EXPECT_EQ(push.update(), 0);
  EXPECT_EQ(script_log(), "DD");
  // The strip came from texture() and is handed back through the manager, since the push and
  // toggle buttons were given the texture itself.
  manager->release_texture(strip);
}

TEST_F(GuiButton, ToggleButtonTurnsOnAndOffAndDrawsItsMarkOver) {
  XC_TEXTURE *strip = texture("button5.png");
  XC_TOGGLE_BUTTON toggle(strip);
  toggle.get_transform().set_position(100, 50, 0);
  toggle.records.left.reset(new_callback(log_letter<'T'>, "toggle", nullptr));
  point_at(100, 50);
  keys();
  EXPECT_EQ(toggle.update(), 0);
  // Toggle states as the test sees them: 1 when hovered and off, 3 after a click turns it on. Each
  // click runs the left record, which logs T.
  EXPECT_EQ(toggle.get_state(), 1);
  keys(LEFT, DOWN);
  EXPECT_EQ(toggle.update(), 0);
  keys(LEFT, UP);
  EXPECT_EQ(toggle.update(), XR_BUTTON_CLICKED);
  EXPECT_EQ(toggle.get_state(), 3);
  keys();
  toggle.update();
  toggle.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 2u);
  // The box is drawn from the second fifth of the strip (u0 0.2) and the mark over it from u0 0.6.
  EXPECT_FLOAT_EQ(quads[0].u0, 0.2f) << "the hovered box";
  EXPECT_FLOAT_EQ(quads[1].u0, 0.6f) << "the mark over it";
  keys(LEFT, DOWN);
  toggle.update();
  keys(LEFT, UP);
  EXPECT_EQ(toggle.update(), XR_BUTTON_CLICKED);
  EXPECT_EQ(toggle.get_state(), 1) << "off again";
  EXPECT_EQ(script_log(), "TT");
  manager->release_texture(strip);
}

} // namespace
} // namespace VEX
