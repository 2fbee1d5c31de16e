// The input of both panels: enter and leave by the hit area, a left-button
// press over the panel holds it (and takes the focus), pointer moves while
// held drag a movable panel one to one with the pointer (GE_DRAG, which
// replaces an enter or leave of the same pass), and a left-button release
// over the focused panel clicks it. A release off the panel leaves it held,
// so a movable panel keeps following the pointer until a later press and
// release over it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_callback.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

struct XS_PANEL_INPUT {
  explicit XS_PANEL_INPUT(bool movable) : movable(movable) {}

  // The passes of `panel`; nothing while the panel has no hit area.
  XS_GUI_EVENT *pointer_pass(XC_GUI_OBJECT &panel, const XS_HIT_AREA *area);
  XS_GUI_EVENT *press_pass(XC_GUI_OBJECT &panel, const XS_HIT_AREA *area);
  XS_GUI_EVENT *release_pass(XC_GUI_OBJECT &panel, const XS_HIT_AREA *area);
  // Another widget or window took the pointer: a hovered panel leaves (a
  // held one stays held, as when the pointer leaves it).
  void pointer_lost(XC_GUI_OBJECT &panel);
  // The layout's GRAB script: a record named `name` aimed at the panel,
  // replacing an earlier one.
  void set_grab_script(XC_GUI_OBJECT &panel, const std::string &name);

  bool movable;
  std::unique_ptr<XS_CALLBACK> grab_callback;
  bool hovered = false;
  bool held = false;
  // Pointer minus the panel's position at the press.
  int32_t grab_x = 0;
  int32_t grab_y = 0;
};

} // namespace VEX
