// A widget whose focus a sibling's press has cleared, while the pointer
// stays over it, takes no press (button, check box) until the pointer has
// left it and come back, and reports no release (panel) until its next
// press.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gui/press_fixture.hpp"
#include "gui/probe_widget.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_panel.hpp"

namespace VEX {
namespace {

constexpr uint8_t DOWN = 1, UP = 255;
constexpr int32_t LEFT = 1;

class GuiFocusRule : public PressFixture {
protected:
  // The walks of the whole container with the pointer at (x, y) and the
  // left button in the given state.
  void walk(char which, int32_t x, int32_t y, uint8_t state = 0) {
    point_at(x, y);
    keys(state ? LEFT : 0, state);
    if (which == 'P')
      container.on_pointer_move();
    else if (which == 'D')
      container.on_key_down();
    else
      container.on_key_up();
  }
};

// Each widget at (100, 50) with a probe sibling that reports GE_DOWN in the
// press walk; the pointer stays at (100, 50) over the widget.
std::unique_ptr<XC_GUI_OBJECT> made(const std::string &kind) {
  std::unique_ptr<XC_GUI_OBJECT> widget;
  if (kind == "BUTTON5")
    widget = std::make_unique<XC_GUI_BUTTON5>(5, "button5.png");
  else if (kind == "CHECKBOX5")
    widget = std::make_unique<XC_GUI_CHECKBOX5>(5, "button5.png");
  else
    widget = std::make_unique<XC_GUI_PANEL>(5, "panel.png");
  widget->set_position(100, 50, 0);
  return widget;
}

TEST_F(GuiFocusRule, ASiblingsPressRefusesTheHoveredWidgetsPressOrRelease) {
  const struct {
    const char *kind;
    // The sibling comes before the widget: its press clears the widget's
    // focus before the widget's own press. After it: the widget has
    // pressed, and the sibling's press clears the focus before the release.
    bool sibling_first;
    char refused; // D: the press, U: the release
  } cases[] = {
      {"BUTTON5", true, 'D'},
      {"CHECKBOX5", true, 'D'},
      {"PANEL", false, 'U'},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    container.clear();
    CALL_LOG calls;
    auto probe = std::make_unique<PROBE>(9, calls);
    PROBE &sibling = *probe;
    XC_GUI_OBJECT *widget = nullptr;
    if (c.sibling_first)
      container.add(std::move(probe));
    widget = container.add(made(c.kind));
    if (!c.sibling_first)
      container.add(std::move(probe));
    container.load_textures();
    log_scripts(*widget);

    // Hovered, then pressed while the sibling presses too.
    walk('P', 100, 50);
    EXPECT_EQ(widget->event.type, GE_ENTER);
    sibling.reply = GE_DOWN;
    walk('D', 100, 50, DOWN);
    sibling.reply = GE_NONE;
    EXPECT_FALSE(widget->focus);
    if (c.refused == 'D') {
      EXPECT_NE(widget->event.type, GE_DOWN) << "the press is refused";
      EXPECT_EQ(script_log(), "E");
      // Still over it: the pointer pass does not give the focus back.
      walk('P', 101, 50);
      walk('D', 101, 50, DOWN);
      EXPECT_NE(widget->event.type, GE_DOWN) << "still refused";
    } else {
      EXPECT_EQ(script_log(), "ED") << "the widget's own press went first";
    }
    walk('U', 101, 50, UP);
    EXPECT_EQ(widget->event.type, GE_NONE) << "no release reported";

    // The button and the box take a press again once the pointer has left
    // and come back; the panel, still held, at its next press.
    if (c.refused == 'D') {
      walk('P', 400, 400);
      walk('P', 100, 50);
    }
    walk('D', 100, 50, DOWN);
    EXPECT_EQ(widget->event.type, GE_DOWN);
    walk('U', 100, 50, UP);
    EXPECT_EQ(widget->event.type, GE_CLICK);
    script_log().clear();
  }
}

} // namespace
} // namespace VEX
