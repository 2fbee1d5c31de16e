#include "platform/xc_main_window.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sdl_subsystems.hpp"
#include "platform/system_info.hpp"
#include "platform/x11_window_manager.hpp"

namespace VEX {
namespace {

int32_t desktop_width = 0;
int32_t desktop_height = 0;

SDL_Window *sdl(XS_NATIVE_WINDOW *handle) {
  return reinterpret_cast<SDL_Window *>(handle);
}

// SDL reads the window class when its video system starts: X11 from
// SDL_VIDEO_X11_WMCLASS (this SDL does not take it from the application-name
// hint), Wayland from SDL_VIDEO_WAYLAND_WMCLASS. A value already in the
// environment is the user's choice and stays.
void name_window_class() {
  SDL_SetHint(SDL_HINT_APP_NAME, XC_WINDOW_CLASS);
  setenv("SDL_VIDEO_X11_WMCLASS", XC_WINDOW_CLASS, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", XC_WINDOW_CLASS, 0);
}

// Wayland's client library finds its display through XDG_RUNTIME_DIR and,
// when that is not set, says so on stderr as SDL tries it. Where no Wayland
// display can be reached, SDL is sent past Wayland: a start without any
// display then says no more than the game's own message. A driver the user
// names in SDL_VIDEODRIVER is left to SDL.
void skip_unreachable_wayland() {
  if (std::getenv("SDL_VIDEODRIVER") || std::getenv("WAYLAND_SOCKET"))
    return;
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  const char *display = std::getenv("WAYLAND_DISPLAY");
  if ((runtime && *runtime) || (display && display[0] == '/'))
    return;
  std::string others;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name != "wayland")
      others += (others.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

// SDL falls back to a driver without a screen when no display answers (an
// X server that refuses the connection, none at all). The game would then
// run unseen; only a user who asked for such a driver by name gets one.
bool is_unasked_headless_driver() {
  const char *driver = SDL_GetCurrentVideoDriver();
  if (!driver)
    return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev")
    return false;
  const char *asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}

} // namespace

void get_desktop_size(int32_t &width, int32_t &height) {
  width = desktop_width;
  height = desktop_height;
}

void get_desktop_size(XS_POINT &size) {
  get_desktop_size(size.x, size.y);
}

XS_POINT get_desktop_size() {
  XS_POINT size;
  get_desktop_size(size);
  return size;
}

XC_MAIN_WINDOW::XC_MAIN_WINDOW() {
  name_window_class();
  skip_unreachable_wayland();
  owns_video = start_sdl_subsystems(SDL_INIT_VIDEO);
  if (!owns_video) {
    failure = SDL_GetError();
  } else if (is_unasked_headless_driver()) {
    failure = std::string("no display answered; SDL offered only its \"") +
              SDL_GetCurrentVideoDriver() + "\" driver, which shows nothing";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    owns_video = false;
  }
  SDL_DisplayMode mode;
  if (owns_video && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    desktop_width = mode.w;
    desktop_height = mode.h;
  }
}

XC_MAIN_WINDOW::XC_MAIN_WINDOW(int32_t width, int32_t height) {
  desktop_width = width;
  desktop_height = height;
}

XC_MAIN_WINDOW::~XC_MAIN_WINDOW() {
  if (handle)
    SDL_DestroyWindow(sdl(handle));
  if (owns_video)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int32_t XC_MAIN_WINDOW::create(const std::string &title) {
  if (!owns_video || handle)
    return handle ? 1 : -1;
  // The pixel format is chosen with the window, so the renderer's needs are
  // stated here: an OpenGL 3.3 core context. No depth or stencil: the
  // renderer makes the screen's own once a frame tests them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Window *window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      client_width, client_height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    failure = SDL_GetError();
    return -1;
  }
  failure.clear();
  handle = reinterpret_cast<XS_NATIVE_WINDOW *>(window);
  update_styles();
  set_mode(client_width, client_height, fullscreen, letterbox);
  SDL_ShowWindow(window);
  SDL_StartTextInput();
  return 1;
}

bool XC_MAIN_WINDOW::set_icon(const XS_IMAGE &picture) {
  if (!handle || picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * picture.height * 4)
    return false;
  // SDL copies the pixels; the surface only lends them for the call.
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t *>(picture.pixels.data()), picture.width,
      picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface)
    return false;
  SDL_SetWindowIcon(sdl(handle), surface);
  SDL_FreeSurface(surface);
  return true;
}

void XC_MAIN_WINDOW::update_styles() {
  if (fullscreen || !handle)
    return;
  SDL_SetWindowBordered(sdl(handle), caption ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(sdl(handle),
                         caption && resizable ? SDL_TRUE : SDL_FALSE);
}

void XC_MAIN_WINDOW::set_mode(int32_t width, int32_t height, bool full,
                              bool with_letterbox) {
  client_width = width;
  client_height = height;
  fullscreen = full;
  letterbox = with_letterbox;
  if (handle) {
    SDL_Window *window = sdl(handle);
    if (fullscreen) {
      // Placed and sized by hand as well, for window systems that leave
      // the full-screen request to a window manager there may not be. Where
      // none runs the request goes unanswered and SDL waits for the answer
      // on every switch, so it is not sent.
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, desktop_width, desktop_height);
      if (window_manager_runs(window))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      if (window_manager_runs(window))
        SDL_SetWindowFullscreen(window, 0);
      update_styles();
      SDL_SetWindowSize(window, width, height);
      SDL_SetWindowPosition(window, desktop_width / 2 - width / 2,
                            desktop_height / 2 - height / 2);
    }
  }
  update_letterbox();
}

void XC_MAIN_WINDOW::update_letterbox() {
  if (!fullscreen) {
    box = XS_LETTERBOX();
    apply_clip(false);
    return;
  }
  box =
      letterbox_for(desktop_width, desktop_height, client_width, client_height);
  apply_clip(!box.identity);
}

void XC_MAIN_WINDOW::apply_clip(bool clipped) {
  if (!handle)
    return;
  if (!clipped) {
    SDL_SetWindowMouseRect(sdl(handle), nullptr);
    return;
  }
  SDL_Rect rect{box.clip_left, box.clip_top, box.clip_right - box.clip_left,
                box.clip_bottom - box.clip_top};
  SDL_SetWindowMouseRect(sdl(handle), &rect);
}

void XC_MAIN_WINDOW::screen_to_game(int32_t x, int32_t y, int32_t &game_x,
                                    int32_t &game_y) const {
  if (!fullscreen) {
    game_x = x;
    game_y = y;
    return;
  }
  letterbox_to_logical(box, x, y, game_x, game_y);
}

XS_POINT XC_MAIN_WINDOW::screen_to_game_point(const XS_POINT &point) const {
  XS_POINT game;
  screen_to_game(point.x, point.y, game.x, game.y);
  return game;
}

int32_t XC_MAIN_WINDOW::show_cursor(bool show) {
  cursor_shown = show;
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  return show ? 0 : -1;
}

void XC_MAIN_WINDOW::set_style_flag(bool &flag, bool on) {
  if (fullscreen)
    return;
  flag = on;
  update_styles();
  set_mode(client_width, client_height, fullscreen, letterbox);
}

void XC_MAIN_WINDOW::set_caption(bool on) {
  set_style_flag(caption, on);
}
void XC_MAIN_WINDOW::set_resizable(bool on) {
  set_style_flag(resizable, on);
}
// The window system decides which boxes a frame shows; the flags are kept
// for the windowed style all the same.
void XC_MAIN_WINDOW::set_minimize_box(bool on) {
  set_style_flag(minimize_box, on);
}
void XC_MAIN_WINDOW::set_maximize_box(bool on) {
  set_style_flag(maximize_box, on);
}

void XC_MAIN_WINDOW::set_title(const std::string &title) {
  if (handle)
    SDL_SetWindowTitle(sdl(handle), title.c_str());
}

void XC_MAIN_WINDOW::get_drawable_size(int32_t &width, int32_t &height) const {
  width = height = 0;
  if (handle)
    SDL_GL_GetDrawableSize(sdl(handle), &width, &height);
}

void XC_MAIN_WINDOW::hide() {
  if (handle)
    SDL_HideWindow(sdl(handle));
}

uint64_t XC_MAIN_WINDOW::working_set() const {
  return working_set_bytes();
}

void XC_MAIN_WINDOW::reclip_cursor() {
  if (fullscreen && !box.identity)
    apply_clip(true);
}

void XC_MAIN_WINDOW::restore_clip() {
  apply_clip(false);
}

} // namespace VEX
