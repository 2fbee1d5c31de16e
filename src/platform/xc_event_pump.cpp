#include "platform/xc_event_pump.hpp"

#include <SDL.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {
namespace {

// Virtual-key codes of the keys that are not letters or digits.
int32_t special_key(SDL_Keycode key) {
  switch (key) {
  case SDLK_BACKSPACE:
    return 8;
  case SDLK_TAB:
    return 9;
  case SDLK_RETURN:
  case SDLK_KP_ENTER:
    return 13;
  case SDLK_LSHIFT:
  case SDLK_RSHIFT:
    return 16;
  case SDLK_LCTRL:
  case SDLK_RCTRL:
    return 17;
  case SDLK_LALT:
  case SDLK_RALT:
    return 18;
  case SDLK_PAUSE:
    return 19;
  case SDLK_CAPSLOCK:
    return 20;
  case SDLK_ESCAPE:
    return 27;
  case SDLK_SPACE:
    return 32;
  case SDLK_PAGEUP:
    return 33;
  case SDLK_PAGEDOWN:
    return 34;
  case SDLK_END:
    return 35;
  case SDLK_HOME:
    return 36;
  case SDLK_LEFT:
    return 37;
  case SDLK_UP:
    return 38;
  case SDLK_RIGHT:
    return 39;
  case SDLK_DOWN:
    return 40;
  case SDLK_PRINTSCREEN:
    return 44;
  case SDLK_INSERT:
    return 45;
  case SDLK_DELETE:
    return 46;
  case SDLK_LGUI:
    return 91;
  case SDLK_RGUI:
    return 92;
  case SDLK_APPLICATION:
    return 93;
  case SDLK_KP_MULTIPLY:
    return 106;
  case SDLK_KP_PLUS:
    return 107;
  case SDLK_KP_MINUS:
    return 109;
  case SDLK_KP_PERIOD:
    return 110;
  case SDLK_KP_DIVIDE:
    return 111;
  case SDLK_NUMLOCKCLEAR:
    return 144;
  case SDLK_SCROLLLOCK:
    return 145;
  case SDLK_SEMICOLON:
    return 186;
  case SDLK_EQUALS:
    return 187;
  case SDLK_COMMA:
    return 188;
  case SDLK_MINUS:
    return 189;
  case SDLK_PERIOD:
    return 190;
  case SDLK_SLASH:
    return 191;
  case SDLK_BACKQUOTE:
    return 192;
  case SDLK_LEFTBRACKET:
    return 219;
  case SDLK_BACKSLASH:
    return 220;
  case SDLK_RIGHTBRACKET:
    return 221;
  case SDLK_QUOTE:
    return 222;
  default:
    return 0;
  }
}

// The code of the US layout's key in that place: letters, digits and the
// punctuation keys (186-192, 219-222, and 226 for the key beside the left
// shift that US keyboards lack).
int32_t key_by_place(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
    return 'A' + (place - SDL_SCANCODE_A);
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
    return '1' + (place - SDL_SCANCODE_1);
  switch (place) {
  case SDL_SCANCODE_0:
    return '0';
  case SDL_SCANCODE_SEMICOLON:
    return 186;
  case SDL_SCANCODE_EQUALS:
    return 187;
  case SDL_SCANCODE_COMMA:
    return 188;
  case SDL_SCANCODE_MINUS:
    return 189;
  case SDL_SCANCODE_PERIOD:
    return 190;
  case SDL_SCANCODE_SLASH:
    return 191;
  case SDL_SCANCODE_GRAVE:
    return 192;
  case SDL_SCANCODE_LEFTBRACKET:
    return 219;
  case SDL_SCANCODE_BACKSLASH:
    return 220;
  case SDL_SCANCODE_RIGHTBRACKET:
    return 221;
  case SDL_SCANCODE_APOSTROPHE:
    return 222;
  case SDL_SCANCODE_NONUSBACKSLASH:
    return 226;
  default:
    return 0;
  }
}

int32_t virtual_key(const SDL_Keysym &sym) {
  const SDL_Keycode key = sym.sym;
  if (key >= SDLK_a && key <= SDLK_z)
    return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9)
    return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return 112 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return 97 + (key - SDLK_KP_1);
  if (key == SDLK_KP_0)
    return 96;
  if (const int32_t code = special_key(key))
    return code;
  // Keys the layout gives a letter or sign we have no code for (a German
  // "ü", a Cyrillic letter): the key's place decides, as on the US layout.
  return key_by_place(sym.scancode);
}

// Keys the system keeps for itself (its menu keys): Alt, F10 and whatever
// is pressed while Alt is held.
bool is_system_key(const SDL_Keysym &sym) {
  return sym.sym == SDLK_LALT || sym.sym == SDLK_RALT || sym.sym == SDLK_F10 ||
         (sym.mod & KMOD_ALT) != 0;
}

int32_t button_key(uint8_t button) {
  switch (button) {
  case SDL_BUTTON_LEFT:
    return 1;
  case SDL_BUTTON_RIGHT:
    return 2;
  case SDL_BUTTON_MIDDLE:
    return 4;
  default:
    return 0;
  }
}

// Text that came without a key of its own (an input method, or the
// further characters of one event): each character a key-down of code 0.
void push_text(const std::wstring &text, size_t from,
               std::vector<XS_PUMP_EVENT> &out) {
  XS_PUMP_EVENT event;
  event.kind = XS_PUMP_EVENT::TYPED;
  for (size_t i = from; i < text.size(); ++i) {
    event.character = text[i];
    out.push_back(event);
  }
}

// The engine events of one native event; `next` is the event after it (or
// null). A key's text follows its key-down in the queue: it is taken into
// the key-down (the answer is then true: `next` is used up), so the key's
// character is stored before the key-down is raised.
bool translate(const SDL_Event &e, const SDL_Event *next,
               const XC_MAIN_WINDOW *window, std::vector<XS_PUMP_EVENT> &out) {
  XS_PUMP_EVENT event;
  switch (e.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    event.key = virtual_key(e.key.keysym);
    if (event.key == 0)
      return false;
    if (is_system_key(e.key.keysym)) {
      event.kind = e.type == SDL_KEYDOWN ? XS_PUMP_EVENT::SYSTEM_KEY_DOWN
                                         : XS_PUMP_EVENT::SYSTEM_KEY_UP;
      break;
    }
    if (e.type == SDL_KEYUP) {
      event.kind = XS_PUMP_EVENT::KEY_UP;
      break;
    }
    event.kind = XS_PUMP_EVENT::KEY_DOWN;
    if (next && next->type == SDL_TEXTINPUT) {
      const std::wstring text = pugi::as_wide(next->text.text);
      if (!text.empty())
        event.character = text[0];
      out.push_back(event);
      push_text(text, 1, out);
      return true;
    }
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    event.key = button_key(e.button.button);
    if (event.key == 0)
      return false;
    event.kind = e.type == SDL_MOUSEBUTTONDOWN ? XS_PUMP_EVENT::KEY_DOWN
                                               : XS_PUMP_EVENT::KEY_UP;
    break;
  case SDL_MOUSEMOTION:
    event.kind = XS_PUMP_EVENT::MOUSE_MOVE;
    event.x = e.motion.x;
    event.y = e.motion.y;
    if (window)
      window->screen_to_game(e.motion.x, e.motion.y, event.x, event.y);
    break;
  case SDL_TEXTINPUT:
    push_text(pugi::as_wide(e.text.text), 0, out);
    return false;
  case SDL_QUIT:
    event.kind = XS_PUMP_EVENT::CLOSE;
    break;
  case SDL_WINDOWEVENT:
    switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      event.kind = XS_PUMP_EVENT::CLOSE;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      event.kind = XS_PUMP_EVENT::ACTIVATE;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      event.kind = XS_PUMP_EVENT::DEACTIVATE;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      // The window system may have dropped what the window showed.
      if (XC_RENDERER::instance)
        XC_RENDERER::instance->picture_lost();
      return false;
    default:
      return false;
    }
    break;
  default:
    return false;
  }
  out.push_back(event);
  return false;
}

} // namespace

void dispatch_event(const XS_PUMP_EVENT &event, XC_INPUT *input, bool &closed) {
  switch (event.kind) {
  case XS_PUMP_EVENT::KEY_DOWN:
    // The key's text first (none clears what an earlier key typed), so the
    // key-down's handlers see the character of this key.
    if (input) {
      input->set_typed(event.character);
      input->on_key_down(event.key);
    }
    break;
  case XS_PUMP_EVENT::KEY_UP:
    if (input)
      input->on_key_up(event.key);
    break;
  case XS_PUMP_EVENT::SYSTEM_KEY_DOWN:
    break;
  case XS_PUMP_EVENT::SYSTEM_KEY_UP:
    // A key pressed before Alt and let go while Alt is held must not stay
    // down for ever; other system keys never went down here.
    if (input && input->key_held(event.key))
      input->on_key_up(event.key);
    break;
  case XS_PUMP_EVENT::MOUSE_MOVE:
    if (input)
      input->on_mouse_move(event.x, event.y);
    break;
  case XS_PUMP_EVENT::TYPED:
    // The input state refuses control characters.
    if (input)
      input->on_text_without_key(event.character);
    break;
  case XS_PUMP_EVENT::CLOSE:
    if (!closed)
      invoke_callback(xcON_CLOSE, 0);
    closed = true;
    break;
  case XS_PUMP_EVENT::ACTIVATE:
    invoke_callback(xcON_ACTIVATE, 0);
    break;
  case XS_PUMP_EVENT::DEACTIVATE:
    invoke_callback(xcON_DEACTIVATE, 0);
    break;
  case XS_PUMP_EVENT::NONE:
    break;
  }
}

int32_t pump_messages(XC_INPUT *input, XC_MAIN_WINDOW *window) {
  bool closed = false;
  // The whole queue first: a key-down looks at the event after it.
  std::vector<SDL_Event> queue;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    queue.push_back(e);
  std::vector<XS_PUMP_EVENT> events;
  for (size_t i = 0; i < queue.size(); ++i) {
    events.clear();
    const SDL_Event *next = i + 1 < queue.size() ? &queue[i + 1] : nullptr;
    if (translate(queue[i], next, window, events))
      ++i;
    for (const XS_PUMP_EVENT &event : events)
      dispatch_event(event, input, closed);
  }
  return int32_t(queue.size());
}

} // namespace VEX
