// Catching the X errors of a few calls instead of letting Xlib's default
// handler end the process: a window another client owns may vanish between
// two requests, and that is an answer, not a crash.
#pragma once

namespace VEX {

// While one lives, X errors on its display are counted instead of raised.
// It waits for the server at its start and, where requests were made since
// the last wait, at its end, so the errors it sees are exactly those of the
// requests made during its life. One at a time, on one thread.
class XC_X11_ERROR_TRAP {
public:
  explicit XC_X11_ERROR_TRAP(void *display);
  ~XC_X11_ERROR_TRAP();
  XC_X11_ERROR_TRAP(const XC_X11_ERROR_TRAP &) = delete;
  XC_X11_ERROR_TRAP &operator=(const XC_X11_ERROR_TRAP &) = delete;

  // Whether any request so far failed; waits for the server's answers.
  bool caught();

private:
  void sync();

  void *display;
  // The serial of the first request after the last wait.
  unsigned long next_after_sync = 0;
  using HANDLER = int (*)(void *, void *);
  HANDLER before = nullptr;
};

} // namespace VEX
