// The faults of a built window that only show on the screen, found by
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
//   with no holder is not judged.
// Hidden widgets are judged as well: code shows them.
#pragma once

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

// One line per fault, "WHAT id N ...", in the order of the tree. `renderer`
// draws on `device`; its current frame is used and left empty.
std::vector<std::string> fit_faults(VEX::XC_GUI_OBJECT &root,
                                    VEX::XC_RENDERER &renderer,
                                    VEX::XC_RECORDING_DEVICE &device);

} // namespace gui_dump
