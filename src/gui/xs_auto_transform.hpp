// A transform whose position can be given as fractions of the GUI screen, so
// that a window placed at, say, the middle stays there when the screen
// switches between the narrow and the wide width.
//
// The fractions are stored, not bound: the position follows them only when
// set_relative_position (or load) runs. Two process-wide sizes serve it: the
// current GUI screen size (the narrow screen until set), which turns fractions
// into pixels, and the initial one, the size of the first set_gui_screen_size
// call (0 x 0 before it), which the window framework compares with the
// current one when it places its windows again. Main thread only.
#pragma once

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_transform3.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {

struct XS_AUTO_TRANSFORM : XS_TRANSFORM3 {
  float auto_x = 0.0f;
  float auto_y = 0.0f;

  XS_AUTO_TRANSFORM() = default;
  explicit XS_AUTO_TRANSFORM(const pugi::xml_node &node) { load(node); }

  // The node's text as a transform text (twelve numbers: position, pivot,
  // rotation, scale); then an attribute auto_x places x at that fraction of
  // the current screen width (and takes the fraction), auto_y likewise for y
  // with the height. Answers 0.
  int32_t load(const pugi::xml_node &node);
  // Stores the fractions and places x and y by them; z and everything else
  // stay.
  void set_relative_position(float x, float y);
};

void set_gui_screen_size(int32_t width, int32_t height);
XS_POINT gui_screen_size();
XS_POINT initial_gui_screen_size();

} // namespace VEX
