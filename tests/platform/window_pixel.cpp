#include "window_pixel.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace test_support {

bool window_pixel(VEX::XC_MAIN_WINDOW &window, int32_t x, int32_t y,
                  uint8_t rgb[3]) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  auto *sdl_window = reinterpret_cast<SDL_Window *>(window.get_handle());
  if (!sdl_window || !SDL_GetWindowWMInfo(sdl_window, &info) ||
      info.subsystem != SDL_SYSWM_X11)
    return false;
  Display *display = info.info.x11.display;
  XSync(display, False);
  XImage *image =
      XGetImage(display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image)
    return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  rgb[0] = uint8_t(pixel >> 16);
  rgb[1] = uint8_t(pixel >> 8);
  rgb[2] = uint8_t(pixel);
  return true;
}

} // namespace test_support
