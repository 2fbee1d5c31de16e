// A display test program opens and closes many windows, each on display
// connections of its own. An X server resets when its last client leaves
// (Xvfb does unless started with -noreset), and a window asked for while it
// resets finds no display: SDL then falls back to its "offscreen" driver and
// the window is not made. This connection, held from the program's first
// test to its last, keeps the server from resetting between two tests.
#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) break its headers.
#include <X11/Xlib.h>

namespace {

class HELD_DISPLAY : public ::testing::Environment {
public:
  // No display is no error here: the tests themselves say what they need.
  void SetUp() override { display = XOpenDisplay(nullptr); }
  void TearDown() override {
    if (display)
      XCloseDisplay(display);
    display = nullptr;
  }

private:
  Display *display = nullptr;
};

const ::testing::Environment *const gHeldDisplay =
    ::testing::AddGlobalTestEnvironment(new HELD_DISPLAY);

} // namespace
