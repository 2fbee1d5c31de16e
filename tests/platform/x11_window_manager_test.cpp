// The window-manager check reads the EWMH announcement off a root window. The
// test plays both the root and the manager with windows of its own, so it
// needs an X display but no window manager.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/x11_window_manager.hpp"

using namespace VEX;

namespace {

class X11WindowManager : public testing::Test {
protected:
  void SetUp() override {
    display = XOpenDisplay(nullptr);
    if (!display)
      GTEST_SKIP() << "no X display";
    check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    root = window();
    manager = window();
  }
  void TearDown() override {
    if (display)
      XCloseDisplay(display);
  }

  Window window() {
    return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1,
                               0, 0, 0);
  }
  void name(Window on, Window named) {
    XChangeProperty(display, on, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&named), 1);
    XSync(display, False);
  }

  Display *display = nullptr;
  Atom check = None;
  Window root = 0, manager = 0;
};

TEST_F(X11WindowManager, RunsOnlyWhereTheNamedWindowNamesItself) {
  EXPECT_FALSE(x11_window_manager_runs(display, root)) << "nothing announced";

  name(root, manager);
  EXPECT_FALSE(x11_window_manager_runs(display, root))
      << "the named window does not confirm";

  name(manager, root);
  EXPECT_FALSE(x11_window_manager_runs(display, root))
      << "the named window names another";

  name(manager, manager);
  EXPECT_TRUE(x11_window_manager_runs(display, root));
}

TEST_F(X11WindowManager, AnnouncementOfAManagerThatQuitIsNoManager) {
  name(root, manager);
  name(manager, manager);
  XDestroyWindow(display, manager);
  XSync(display, False);
  // Reading the gone window's property is an X error, which must be an
  // answer and not the process's end.
  EXPECT_FALSE(x11_window_manager_runs(display, root));
  EXPECT_FALSE(x11_window_manager_runs(display, root)) << "and asked again";
}

} // namespace
