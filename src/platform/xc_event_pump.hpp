// The pump: drains the window system's event queue once per update step and
// turns each event into calls on the input state and raises of the event
// slots. Only the pump sees native events; everything else reads the input
// state.
//
// Keys arrive as the virtual-key codes the input state expects (letters 'A'
// to 'Z', digits '0' to '9', 8 backspace, 13 return, 16 shift, 37-40 the
// arrows, ...); a key the layout gives a sign without a code (a German "ü")
// is coded by its place (the US key there: "[" is 219); mouse buttons as keys 1
// (left), 2 (right) and 4 (middle). Keys the system keeps for itself (Alt, F10,
// and any key while Alt is held) never reach the input state or the key-down
// slot; only the release of a key that went down before Alt does, so it cannot
// stay down. Alt+F4 closes through the window manager's close request, which
// still arrives. Mouse moves are mapped to logical pixels by the window's
// letterbox rule; a button does not move the pointer. Typed text comes from the
// keyboard layout's text input, control characters refused: a key's text (which
// follows its key-down in the queue) is stored before its key-down is
// raised, a key that types nothing clears it, and text without a key of its
// own (an input method, the further characters of one event) is raised as
// key-downs of code 0 that hold no key, one character each.
// A close request raises xcON_CLOSE once per pump, however many close events
// the window system sends for it. Focus lost and regained raise
// xcON_DEACTIVATE and xcON_ACTIVATE.
#pragma once

#include <cstdint>

namespace VEX {

class XC_INPUT;
class XC_MAIN_WINDOW;

// One event as the engine sees it.
struct XS_PUMP_EVENT {
  enum XE_KIND {
    NONE,
    KEY_DOWN,
    KEY_UP,
    SYSTEM_KEY_DOWN,
    SYSTEM_KEY_UP,
    MOUSE_MOVE,
    TYPED,
    CLOSE,
    ACTIVATE,
    DEACTIVATE,
  };
  XE_KIND kind = NONE;
  int32_t key = 0;
  int32_t x = 0, y = 0;
  wchar_t character = 0;
};

// Handles every waiting event; answers how many there were. The input state
// may be null (events for it are dropped), the window too (no mapping).
int32_t pump_messages(XC_INPUT *input, XC_MAIN_WINDOW *window);

// What one engine event does to the input state and the slots. `closed`
// remembers a close raised earlier in the same pump.
void dispatch_event(const XS_PUMP_EVENT &event, XC_INPUT *input, bool &closed);

} // namespace VEX
