// The engine's one top-level window: creation, windowed and full-screen
// placement, the letterbox mapping of the mouse and the cursor clip, the
// desktop size and cursor visibility.
//
// The window system decides which boxes a frame shows: the minimise and
// maximise flags are kept for the windowed style but change nothing.
//
// Full screen never changes the display mode: it is a borderless window the
// size of the desktop, and the logical screen sits in it by the letterbox
// rule, the same rule the renderer draws with. Main thread only. The native
// window stays hidden behind XS_NATIVE_WINDOW; nothing outside the platform
// layer sees it.
//
// The window system knows the window by its class, XC_WINDOW_CLASS (WM_CLASS
// on X11, the application id on Wayland), fixed before the video system
// starts; a class the user gives SDL through its environment is kept.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/xs_point.hpp"
#include "platform/xs_image.hpp"
#include "platform/xs_letterbox.hpp"

namespace VEX {

// The class the window system knows the game's window by.
constexpr const char *XC_WINDOW_CLASS = "flumara";

// The platform's window, opaque outside src/platform/.
struct XS_NATIVE_WINDOW;

class XC_MAIN_WINDOW {
public:
  // Brings up the video system and reads the desktop size once.
  XC_MAIN_WINDOW();
  // A window that never opens, on a desktop of the given size: for tests and
  // tools that only need the mapping.
  XC_MAIN_WINDOW(int32_t desktop_width, int32_t desktop_height);
  ~XC_MAIN_WINDOW();
  XC_MAIN_WINDOW(const XC_MAIN_WINDOW &) = delete;
  XC_MAIN_WINDOW &operator=(const XC_MAIN_WINDOW &) = delete;

  // Opens the window (titled with the UTF-8 text) in the mode held by the
  // fields below. 1 on success, -1 when no window could be made.
  int32_t create(const std::string &title);
  // Why the window could not be opened, as the video system says it; empty
  // while no attempt has failed.
  const std::string &open_failure() const { return failure; }
  // The picture the window system shows for the window. False, nothing
  // changed, without a window or for an empty picture.
  bool set_icon(const XS_IMAGE &picture);
  void set_mode(int32_t width, int32_t height, bool fullscreen, bool letterbox);
  void update_styles();
  void update_letterbox();

  // A point in window pixels to logical pixels.
  void screen_to_game(int32_t x, int32_t y, int32_t &game_x,
                      int32_t &game_y) const;
  XS_POINT screen_to_game_point(const XS_POINT &window_point) const;

  // Answers the display counter: 0 or more when shown, below 0 when hidden.
  int32_t show_cursor(bool show);
  bool is_cursor_shown() const { return cursor_shown; }

  XS_NATIVE_WINDOW *get_handle() const { return handle; }
  // The size of the picture area in pixels; (0, 0) without a window.
  void get_drawable_size(int32_t &width, int32_t &height) const;
  const XS_LETTERBOX &get_letterbox() const { return box; }

  // Windowed style switches; in full screen they do nothing.
  void set_caption(bool on);
  void set_resizable(bool on);
  void set_minimize_box(bool on);
  void set_maximize_box(bool on);
  void set_title(const std::string &title);
  void hide();
  void reclip_cursor();
  void restore_clip();

  // Bytes of the process resident in memory (0 when it cannot be told), or
  // the same in whole megabytes.
  uint64_t working_set() const;
  uint32_t working_set_mb() const { return uint32_t(working_set() >> 20); }

  int32_t client_width = NARROW_SCREEN_WIDTH;
  int32_t client_height = SCREEN_HEIGHT;
  bool fullscreen = false;
  bool letterbox = false;
  bool caption = true;
  bool resizable = false;
  bool minimize_box = true;
  bool maximize_box = false;

private:
  void set_style_flag(bool &flag, bool on);
  void apply_clip(bool clipped);

  XS_NATIVE_WINDOW *handle = nullptr;
  std::string failure;
  XS_LETTERBOX box;
  bool cursor_shown = true;
  bool owns_video = false;
};

// The desktop size read by the window's constructor, in three forms.
void get_desktop_size(int32_t &width, int32_t &height);
void get_desktop_size(XS_POINT &size);
XS_POINT get_desktop_size();

} // namespace VEX
