// Native events put into the window system's own queue, as if the player had
// moved the mouse, pressed a button or typed: the next pump takes them like
// any other. Scripted runs of the whole game use it; the game never does.
//
// The window system keeps a pointer of its own that the feed never moves: it
// reports it whenever the window is entered (another window over it went
// away, the window changed mode), and such a report between a fed press and
// its release moves the press off its widget. Without a window manager,
// every window another program shows takes the keyboard focus, and the
// game's focus loss opens its pause window for a player who is not there.
// A scripted run takes the input: from its first fed event on, the window
// system's own pointer events (moves, buttons, the wheel) and its focus
// changes are dropped before they are queued.
//
// Points are window pixels (the pump maps them to logical pixels); keys are
// the virtual-key codes the pump hands on ('A'-'Z', '0'-'9', 8 backspace,
// 13 return, 27 escape, 32 space, 37-40 the arrows); buttons 1 left, 2 right.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// False when the queue refused the event (no video system, queue full) or
// the key or button has no native code.
bool feed_mouse_move(int32_t x, int32_t y);
bool feed_mouse_button(int32_t button, bool down, int32_t x, int32_t y);
bool feed_key(int32_t key, bool down);
// UTF-8 text as the keyboard layout's text input gives it.
bool feed_text(const std::string &utf8);
// The window's close box.
bool feed_close();

} // namespace VEX
