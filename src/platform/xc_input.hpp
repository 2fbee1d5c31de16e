// The keyboard and mouse state: what the event pump writes and everything
// else reads.
//
// One state byte per virtual key: 0 up, 1 went down since the last ageing,
// 2 to 125 held (counting up per step and per repeated key-down, wrapping
// from 125 to 2), 255 went up since the last ageing. SHIFT (16) is always
// written together with byte 20, which the ageing leaves alone, so byte 20
// stays 1 while SHIFT is held. A key pressed and released within one pump
// reads 255 at the next update; pressed, released and pressed again it reads
// 0: both kept as the game has always seen them.
//
// Typed text arrives as characters from the window's text input (what the
// keyboard layout yields); control characters and NUL are never stored. A
// key's character is stored before its key-down is raised, so the key-down
// slot's handlers (the line box) read the character of that key.
// The three key and mouse operations raise the matching event slots at once.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"

namespace VEX {

// The virtual key codes the engine names. The window's pump maps the
// platform's keys onto this numbering; mouse buttons use 1, 2 and 4.
enum XK_KEY : int32_t {
  XK_LBUTTON = 1,
  XK_RBUTTON = 2,
  XK_MBUTTON = 4,
  XK_BACK = 8,
  XK_RETURN = 13,
  XK_SHIFT = 16,
  XK_CONTROL = 17,
  XK_CAPITAL = 20,
  XK_END = 35,
  XK_HOME = 36,
  XK_LEFT = 37,
  XK_UP = 38,
  XK_RIGHT = 39,
  XK_DOWN = 40,
  XK_INSERT = 45,
  XK_DELETE = 46,
};

class XC_INPUT {
public:
  struct XS_POINTER_RECORD {
    int32_t id = 0;
  };

  // The live instance, null when none.
  static XC_INPUT *instance;

  uint8_t keys[256];
  // The first unit is the character typed in this step, 0 for none.
  wchar_t typed[6];
  // The latest key-down of the step, 0 for none.
  int32_t last_key = 0;
  // Pointer position in logical-screen pixels.
  XS_POINT mouse;
  // `mouse` at the end of the previous step.
  XS_POINT previous_mouse;
  // Stays empty in this program.
  std::vector<XS_POINTER_RECORD> pointers;

  // Sets `instance` and xcMOUSE.
  XC_INPUT();
  // Clears `instance` and xcMOUSE when they still point here.
  ~XC_INPUT();
  XC_INPUT(const XC_INPUT &) = delete;
  XC_INPUT &operator=(const XC_INPUT &) = delete;

  // 0 for a code outside 0 to 255.
  uint8_t key_state(int32_t key) const;
  bool key_pressed(int32_t key) const { return key_state(key) == 1; }
  bool key_released(int32_t key) const { return key_state(key) == 255; }
  // Went down and has not gone up since.
  bool key_held(int32_t key) const {
    const uint8_t state = key_state(key);
    return state != 0 && state != 255;
  }
  // Keys that never produce text: backspace, return, shift, control, end,
  // home, the arrows, insert and delete.
  static bool is_control_key(int32_t key);

  // From the pump. Codes outside 0 to 255 are ignored.
  void on_key_down(int32_t key);
  void on_key_up(int32_t key);
  // One typed character; false (and `typed` unchanged) for a control
  // character, NUL, a surrogate or a value beyond Unicode.
  bool on_text_input(wchar_t character);
  // The text of the key about to go down: stored as on_text_input, and 0
  // or a refused character clears `typed`, so a key that types nothing
  // never repeats the character of an earlier key.
  void set_typed(wchar_t character);
  // Text with no key of its own: stored, then raised as a key-down of code
  // 0 that holds no key (last_key 0, no key state changes). A refused
  // character raises nothing.
  void on_text_without_key(wchar_t character);
  void on_mouse_move(int32_t x, int32_t y);

  // The ageing, once per update step after the game's update.
  void end_frame();

  // Index 0: the mouse position and 1; any other index: -1, nothing written.
  int32_t pointer_position(int32_t index, float &x, float &y) const;
  static const XS_POINTER_RECORD *
  find_pointer(const std::vector<XS_POINTER_RECORD> &list, int32_t id);
};

// The live input state's mouse position.
extern XS_POINT *xcMOUSE;

} // namespace VEX
