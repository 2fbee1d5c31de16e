// Whether a window manager runs on the window's X display.
//
// Asking for full screen is a message to the window manager; where none runs
// (a bare X server, a kiosk, a headless test display) nobody answers, and SDL
// waits for the answer before it goes on. The game then places and sizes its
// window itself and skips the request.
#pragma once

struct SDL_Window;

namespace VEX {

// True where the window's display is not X (the request is answered there),
// and on X where an EWMH window manager announces itself.
bool window_manager_runs(SDL_Window *window);

// The EWMH check on one root window: the root names a window whose own
// _NET_SUPPORTING_WM_CHECK names itself. A name left by a manager that has
// since quit points to a window that is gone or says otherwise.
bool x11_window_manager_runs(void *display, unsigned long root);

} // namespace VEX
