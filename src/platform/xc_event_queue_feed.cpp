/*
 * Builds native SDL events from engine coordinates, key codes, button numbers and UTF-8 text, and
 * pushes them onto SDL's queue for the next pump to take. Every push first makes sure
 * fed_input_only is the installed event filter. From then on SDL drops pointer events from any
 * device other than FED_POINTER, and every focus change, while the fed events pass because they
 * carry that device. Each feed function fills a zeroed event that names the current GL window, and
 * answers false when a key or button has no native code, the text is too long, or the filter or
 * queue refuses the event.
 */
#include "platform/xc_event_queue_feed.hpp"

#include <SDL.h>

#include <cstring>

namespace VEX {
namespace {

// The window the events are meant for: the game has one.
uint32_t window_id() {
  // Without a current GL window the id is 0.
  SDL_Window *window = SDL_GL_GetCurrentWindow();
  return window ? SDL_GetWindowID(window) : 0;
}

// The device the fed pointer events name; the window system's own mouse is
// device 0 and touch screens SDL_TOUCH_MOUSEID.
constexpr Uint32 FED_POINTER = 0x46454544;

bool is_focus_change(const SDL_WindowEvent &event) {
  return event.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
         event.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

// The feed never changes the focus, so every focus change is the window
// system's.
int fed_input_only(void *, SDL_Event *event) {
  // SDL keeps an event when the filter answers 1 and drops it on 0; window events other than focus
  // changes are kept.
  switch (event->type) {
  case SDL_MOUSEMOTION:
    return event->motion.which == FED_POINTER;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    return event->button.which == FED_POINTER;
  case SDL_MOUSEWHEEL:
    return event->wheel.which == FED_POINTER;
  case SDL_WINDOWEVENT:
    return !is_focus_change(event->window);
  default:
    return 1;
  }
}

// Again at each fed event: the filter goes with the events subsystem when
// it is shut down.
void take_input() {
  SDL_EventFilter filter = nullptr;
  void *data = nullptr;
  // Reinstalls the filter when none is set or a different one has replaced it.
  if (!SDL_GetEventFilter(&filter, &data) || filter != fed_input_only)
    SDL_SetEventFilter(fed_input_only, nullptr);
}

SDL_Keycode native_key(int32_t key) {
  // SDL keycodes for letters are the lower-case ASCII codes, so 'C' (67) gives SDLK_a + 2.
  if (key >= 'A' && key <= 'Z')
    return SDLK_a + (key - 'A');
  if (key >= '0' && key <= '9')
    return SDLK_0 + (key - '0');
  switch (key) {
  case 8:
    return SDLK_BACKSPACE;
  case 13:
    return SDLK_RETURN;
  case 27:
    return SDLK_ESCAPE;
  case 32:
    return SDLK_SPACE;
  case 37:
    return SDLK_LEFT;
  case 38:
    return SDLK_UP;
  case 39:
    return SDLK_RIGHT;
  case 40:
    return SDLK_DOWN;
  default:
    return SDLK_UNKNOWN;
  }
}

bool push(SDL_Event &event) {
  take_input();
  // SDL_PushEvent answers 1 when the event was queued, 0 when the filter dropped it and a negative
  // value on error.
  return SDL_PushEvent(&event) == 1;
}

} // namespace

bool feed_mouse_move(int32_t x, int32_t y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = window_id();
  event.motion.which = FED_POINTER;
  event.motion.x = x;
  event.motion.y = y;
  return push(event);
}

bool feed_mouse_button(int32_t button, bool down, int32_t x, int32_t y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = window_id();
  event.button.which = FED_POINTER;
  // Middle (4) and every other number get 0 and are refused.
  event.button.button = button == 1   ? SDL_BUTTON_LEFT
                        : button == 2 ? SDL_BUTTON_RIGHT
                                      : 0;
  if (event.button.button == 0)
    return false;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return push(event);
}

bool feed_key(int32_t key, bool down) {
  const SDL_Keycode code = native_key(key);
  if (code == SDLK_UNKNOWN)
    return false;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = window_id();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = code;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  return push(event);
}

bool feed_text(const std::string &utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = window_id();
  // The text needs room for its terminating 0 in SDL's fixed buffer, and the copy takes that 0
  // along.
  if (utf8.size() >= sizeof event.text.text)
    return false;
  std::memcpy(event.text.text, utf8.c_str(), utf8.size() + 1);
  return push(event);
}

bool feed_close() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window_id();
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  return push(event);
}

} // namespace VEX
