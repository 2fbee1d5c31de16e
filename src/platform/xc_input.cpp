/*
 * Keeps the engine's key, typed-character and mouse state: the pump's handlers write it, and
 * key_state and the pointer queries read it. Each key or mouse handler updates the state first and
 * then raises its callback slot. end_frame ages every key byte and clears the step's typed
 * character and last key, so it has to run after the game has read them. The constructor publishes
 * the object through instance and xcMOUSE, and the destructor withdraws them only while they still
 * point at this object.
 */
#include "platform/xc_input.hpp"

#include <algorithm>

#include "SERVICE/xc_globals.hpp"

namespace VEX {
namespace {

// Valid codes are exactly the indices of the 256-entry keys array.
bool is_key(int32_t key) {
  return key >= 0 && key < 256;
}

int8_t as_signed(uint8_t value) {
  return static_cast<int8_t>(value);
}

} // namespace

XC_INPUT *XC_INPUT::instance = nullptr;
XS_POINT *xcMOUSE = nullptr;

XC_INPUT::XC_INPUT() {
  // Every key starts up (0) and no character is typed.
  std::fill(std::begin(keys), std::end(keys), uint8_t{0});
  std::fill(std::begin(typed), std::end(typed), L'\0');
  instance = this;
  xcMOUSE = &mouse;
}

XC_INPUT::~XC_INPUT() {
  if (instance == this)
    instance = nullptr;
  if (xcMOUSE == &mouse)
    xcMOUSE = nullptr;
}

uint8_t XC_INPUT::key_state(int32_t key) const {
  return is_key(key) ? keys[key] : 0;
}

bool XC_INPUT::is_control_key(int32_t key) {
  switch (key) {
  case XK_BACK:
  case XK_RETURN:
  case XK_SHIFT:
  case XK_CONTROL:
  case XK_END:
  case XK_HOME:
  case XK_LEFT:
  case XK_UP:
  case XK_RIGHT:
  case XK_DOWN:
  case XK_INSERT:
  case XK_DELETE:
    return true;
  default:
    return false;
  }
}

void XC_INPUT::on_key_down(int32_t key) {
  if (!is_key(key))
    return;
  last_key = key;
  if (key == XK_SHIFT) {
    keys[XK_SHIFT] = 1;
    keys[XK_CAPITAL] = 1;
  } else {
    // Read as signed: 255 (released in this step) becomes 0, 0 becomes 1, a
    // held key counts up and falls back to 2 above 120.
    const int8_t state = as_signed(keys[key]);
    keys[key] = state <= 120 ? static_cast<uint8_t>(state + 1) : 2;
  }
  invoke_callback(xcON_KEY_DOWN, key);
}

void XC_INPUT::on_key_up(int32_t key) {
  if (!is_key(key))
    return;
  if (key == XK_SHIFT) {
    keys[XK_SHIFT] = 255;
    keys[XK_CAPITAL] = 255;
  } else {
    keys[key] = 255;
  }
  invoke_callback(xcON_KEY_UP, key);
}

bool XC_INPUT::on_text_input(wchar_t character) {
  const auto code = static_cast<uint32_t>(character);
  // NUL and the C0 controls lie below 0x20; DEL and the C1 controls run from 0x7F to 0x9F.
  const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (control || surrogate || code > 0x10FFFF)
    return false;
  // Only one character is held per step, so a later one in the same step replaces it.
  typed[0] = character;
  typed[1] = L'\0';
  return true;
}

void XC_INPUT::set_typed(wchar_t character) {
  if (!on_text_input(character))
    typed[0] = L'\0';
}

void XC_INPUT::on_text_without_key(wchar_t character) {
  if (!on_text_input(character))
    return;
  last_key = 0;
  invoke_callback(xcON_KEY_DOWN, 0);
}

void XC_INPUT::on_mouse_move(int32_t x, int32_t y) {
  mouse.set(x, y);
  invoke_callback(xcON_MOUSE_MOVE, 0);
}

void XC_INPUT::end_frame() {
  // A byte at 255 becomes 0 here, so a released key reads as released for exactly one step.
  previous_mouse = mouse;
  last_key = 0;
  typed[0] = L'\0';
  for (int key = 0; key < 256; ++key) {
    uint8_t &state = keys[key];
    if (state == 255) {
      state = 0;
    } else if (key != XK_CAPITAL && state != 0) {
      ++state;
      if (as_signed(state) > 125)
        state = 2;
    }
  }
}

int32_t XC_INPUT::pointer_position(int32_t index, float &x, float &y) const {
  if (index != 0)
    return -1;
  x = static_cast<float>(mouse.x);
  y = static_cast<float>(mouse.y);
  return 1;
}

const XC_INPUT::XS_POINTER_RECORD *
XC_INPUT::find_pointer(const std::vector<XS_POINTER_RECORD> &list, int32_t id) {
  // Returns the first record with that id, or null; the pointer stays valid only while the list is
  // unchanged.
  for (const XS_POINTER_RECORD &record : list)
    if (record.id == id)
      return &record;
  return nullptr;
}

} // namespace VEX
