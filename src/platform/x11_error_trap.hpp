// Catching the X errors of a few calls instead of letting Xlib's default
// handler end the process: a window another client owns may vanish between
// two requests, and that is an answer, not a crash.
#pragma once

namespace VEX {

// While one lives, X errors on its display are counted instead of raised.
// It waits for the server on both ends, so the errors it sees are exactly
// those of the requests made during its life. One at a time, on one thread.
class XC_X11_ERROR_TRAP {
public:
  explicit XC_X11_ERROR_TRAP(void *display);
  ~XC_X11_ERROR_TRAP();
  XC_X11_ERROR_TRAP(const XC_X11_ERROR_TRAP &) = delete;
  XC_X11_ERROR_TRAP &operator=(const XC_X11_ERROR_TRAP &) = delete;

  // Whether any request so far failed; waits for the server's answers.
  bool caught() const;

private:
  void *display;
  using HANDLER = int (*)(void *, void *);
  HANDLER before = nullptr;
};

} // namespace VEX
