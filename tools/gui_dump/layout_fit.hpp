// The faults of built windows that only show on the screen, found by
// drawing each widget on its own on the recording device and taking the
// box its quads cover:
// - two buttons whose hit boxes overlap. A button's hit box is its drawn
//   frame together with the box the windows test the pointer against
//   themselves (from half the frame left of and above the button's centre to
//   20 px right of and below it), so a press in one can never reach the
//   other. Two buttons on one spot at one size are alternatives that code
//   shows one at a time, and pass;
// - a label whose text, as its font draws it, or a button that runs outside
//   what holds it: the nearest widget above it that draws something, or, for
//   one without such a parent, the last widget drawn before it that is
//   neither a label nor a button and that covers its anchor point (a board
//   the window lays it on), less the rim its art draws round its edge. One
//   with no holder is not judged. A label on a button also keeps a few
//   pixels clear of that rim and of the shadow below and right of the
//   button's face, or its text reads as touching the frame;
// - a widget drawn over the text of a button it is no part of (a badge on a
//   tab's word). A widget on the covered button's centre stands in for it
//   (a lock mark over a level tile) and passes, and so do the widgets of
//   two top-level widgets on one spot at one size (two pages' items);
// - across windows shown at one moment: a widget of a window drawn later
//   that lies over a button of a window drawn before it (a counter over the
//   tutorial's Skip button).
// Within one window file hidden widgets are judged as well: code shows them.
// Windows as they stand on the screen are judged as shown: hidden widgets
// and those under a hidden one are left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VEX {
class XC_GUI_OBJECT;
class XC_RENDERER;
class XC_RECORDING_DEVICE;
} // namespace VEX

namespace gui_dump {

// How far right of and below its centre a window's own test of a button
// reaches.
constexpr float WINDOW_HIT_REACH = 20.0f;
// The room a button's label keeps from the inside of the button's rim, and
// the shadow the art drops right of and below the face (light from the
// upper left), which the label keeps clear of as well.
constexpr float LABEL_ROOM = 3.0f;
constexpr float DROP_SHADOW = 3.0f;

// One line per fault, "WHAT id N ...", in the order of the tree. `renderer`
// draws on `device`; its current frame is used and left empty.
std::vector<std::string> fit_faults(VEX::XC_GUI_OBJECT &root,
                                    VEX::XC_RENDERER &renderer,
                                    VEX::XC_RECORDING_DEVICE &device);

// A window on the screen: its name (for the report) and its widget tree.
struct SHOWN_WINDOW {
  std::string name;
  VEX::XC_GUI_OBJECT *gui;
};

// The covering faults of windows shown at one moment, given in the order
// they are drawn (the first one lowest): a widget over a label of a button
// of its own window, and one over a button of a window below. One line per
// fault, naming the windows.
std::vector<std::string>
covering_faults(const std::vector<SHOWN_WINDOW> &windows,
                VEX::XC_RENDERER &renderer, VEX::XC_RECORDING_DEVICE &device);

// What a shown widget covers on the screen: the box of its own quads.
struct DRAWN_WIDGET {
  std::string window;
  int32_t id;
  float left, top, right, bottom;
};

// The shown widgets of windows shown at one moment that draw something, in
// drawing order.
std::vector<DRAWN_WIDGET>
drawn_widgets(const std::vector<SHOWN_WINDOW> &windows,
              VEX::XC_RENDERER &renderer, VEX::XC_RECORDING_DEVICE &device);

} // namespace gui_dump
