#include "platform/x11_error_trap.hpp"

#include <X11/Xlib.h>

namespace VEX {
namespace {

int gCaughtErrors = 0;

int count_error(Display *, XErrorEvent *) {
  ++gCaughtErrors;
  return 0;
}

} // namespace

XC_X11_ERROR_TRAP::XC_X11_ERROR_TRAP(void *x_display) : display(x_display) {
  // Errors of earlier requests belong to whoever made them.
  sync();
  gCaughtErrors = 0;
  before = reinterpret_cast<HANDLER>(XSetErrorHandler(count_error));
}

XC_X11_ERROR_TRAP::~XC_X11_ERROR_TRAP() {
  // The kept picture asks after every area it shows: no second wait when
  // caught() had the last word.
  if (XNextRequest(static_cast<Display *>(display)) != next_after_sync)
    sync();
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(before));
}

bool XC_X11_ERROR_TRAP::caught() {
  sync();
  return gCaughtErrors != 0;
}

void XC_X11_ERROR_TRAP::sync() {
  Display *x_display = static_cast<Display *>(display);
  XSync(x_display, False);
  next_after_sync = XNextRequest(x_display);
}

} // namespace VEX
