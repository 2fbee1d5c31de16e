#include "platform/glx_kept_picture.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <initializer_list>

#include "platform/x11_error_trap.hpp"

namespace VEX {

bool software_rasteriser(const char *gl_renderer) {
  if (!gl_renderer)
    return false;
  for (const char *name : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(gl_renderer, name))
      return true;
  return false;
}

bool XC_GLX_KEPT_PICTURE::open(SDL_Window *window, const char *gl_renderer) {
  copy = nullptr;
  if (!window || !software_rasteriser(gl_renderer))
    return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      !info.info.x11.display)
    return false;
  // GLX's own calls come through the library SDL loaded: the game links no
  // GLX of its own.
  using QUERY = const char *(*)(Display *, int);
  using DRAWABLE = unsigned long (*)();
  auto query = reinterpret_cast<QUERY>(
      SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto current = reinterpret_cast<DRAWABLE>(
      SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto found =
      reinterpret_cast<COPY>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !current || !found)
    return false;
  Display *x_display = info.info.x11.display;
  const char *extensions = query(x_display, DefaultScreen(x_display));
  // A name followed by a blank or the end, not a longer name's start.
  const char *name = "GLX_MESA_copy_sub_buffer";
  const size_t length = std::strlen(name);
  bool listed = false;
  for (const char *at = extensions; at && (at = std::strstr(at, name));
       at += length)
    if ((at == extensions || at[-1] == ' ') &&
        (at[length] == ' ' || at[length] == '\0'))
      listed = true;
  const unsigned long window_drawable = current();
  if (!listed || !window_drawable)
    return false;
  display = x_display;
  drawable = window_drawable;
  copy = found;
  return true;
#else
  return false;
#endif
}

bool XC_GLX_KEPT_PICTURE::show(const std::vector<XS_PIXEL_RECT> &rects) const {
  if (!copy)
    return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  // The copy fails with an X error where the back buffer is not yet the
  // window's size (just after the window was resized): that error is the
  // caller's to answer, not the process's end. One trap for the frame's
  // rectangles: each wait for the server is a round trip.
  XC_X11_ERROR_TRAP trap(display);
  for (const XS_PIXEL_RECT &rect : rects)
    if (!rect.empty())
      copy(display, drawable, rect.x0, rect.y0, rect.x1 - rect.x0,
           rect.y1 - rect.y0);
  return !trap.caught();
#else
  return false;
#endif
}

} // namespace VEX
