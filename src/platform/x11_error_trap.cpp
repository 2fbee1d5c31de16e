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
  XSync(static_cast<Display *>(display), False);
  gCaughtErrors = 0;
  before = reinterpret_cast<HANDLER>(XSetErrorHandler(count_error));
}

XC_X11_ERROR_TRAP::~XC_X11_ERROR_TRAP() {
  XSync(static_cast<Display *>(display), False);
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(before));
}

bool XC_X11_ERROR_TRAP::caught() const {
  XSync(static_cast<Display *>(display), False);
  return gCaughtErrors != 0;
}

} // namespace VEX
