/*
 * window_manager_runs takes the X display from SDL's window information and answers true for
 * anything that is not X. x11_window_manager_runs reads _NET_SUPPORTING_WM_CHECK on the root, then
 * on the window it names, and needs that window to name itself. supporting_window makes each read
 * under an error trap, so a vanished window gives 0 instead of an X error.
 */
#include "platform/x11_window_manager.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/x11_error_trap.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace VEX {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK names; 0 when it names
// none or the window is gone.
Window supporting_window(Display *display, Window window, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char *data = nullptr;
  // Set up before the request so a failure on a destroyed window is counted; caught() then waits
  // for the server before the data is trusted.
  XC_X11_ERROR_TRAP trap(display);
  const int status =
      XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &left, &data);
  Window named = 0;
  if (status == Success && !trap.caught() && type == XA_WINDOW &&
      format == 32 && count == 1 && data)
    named = *reinterpret_cast<Window *>(data);
  if (data)
    XFree(data);
  return named;
}

} // namespace
#endif

bool x11_window_manager_runs(void *x_display, unsigned long root) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display *display = static_cast<Display *>(x_display);
  // With only_if_exists set, no atom is created; None means no client ever interned the name on
  // this server.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None)
    return false;
  const Window named = supporting_window(display, root, check);
  // The second read catches a stale root property: a destroyed window reads 0, another window
  // names something else.
  return named != 0 && supporting_window(display, named, check) == named;
#else
  (void)x_display;
  (void)root;
  return false;
#endif
}

bool window_manager_runs(SDL_Window *window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Where the display cannot be told, true lets the caller make the usual full-screen request.
  if (!window || !SDL_GetWindowWMInfo(window, &info))
    return true;
  if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return true;
  Display *display = info.info.x11.display;
  return x11_window_manager_runs(display, DefaultRootWindow(display));
#else
  (void)window;
  return true;
#endif
}

} // namespace VEX
