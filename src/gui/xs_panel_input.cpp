/*
 * Runs a panel's pointer, press and release passes. Each pass first clears the event type, so a
 * pass that reports nothing leaves GE_NONE. The pointer pass keeps `hovered`, which the press and
 * release passes read as it last left it; the press sets `held`, the focus and the grab offset
 * that the drag uses.
 */
#include "gui/xs_panel_input.hpp"

#include "gui/gui_widget_parts.hpp"

namespace VEX {

XS_GUI_EVENT *XS_PANEL_INPUT::pointer_pass(XC_GUI_OBJECT &panel,
                                           const XS_HIT_AREA *area) {
  panel.event.type = GE_NONE;
  if (!area)
    return nullptr;
  const bool over = pointer_over(panel, area);
  // Enter and leave fire only when `over` changes, so a pointer resting on the panel reports
  // nothing.
  if (over && !hovered) {
    panel.invoke_script(GS_ENTER);
    panel.event.type = GE_ENTER;
    hovered = true;
  } else if (!over && hovered) {
    panel.invoke_script(GS_LEAVE);
    panel.event.type = GE_LEAVE;
    hovered = false;
  }
  if (held && movable) {
    // The grabbed spot stays under the pointer: pressed at x 130 on a panel at 100 gives grab_x
    // 30, and a pointer at 200 puts the panel at 170. Z is set to 0.
    panel.set_position(float(*panel.mouse_x - grab_x),
                       float(*panel.mouse_y - grab_y), 0);
    invoke_callback(grab_callback.get(), reinterpret_cast<intptr_t>(&panel));
    panel.event.type = GE_DRAG;
  }
  return reported(panel);
}

void XS_PANEL_INPUT::pointer_lost(XC_GUI_OBJECT &panel) {
  if (!hovered)
    return;
  panel.invoke_script(GS_LEAVE);
  panel.event.type = GE_LEAVE;
  hovered = false;
}

XS_GUI_EVENT *XS_PANEL_INPUT::press_pass(XC_GUI_OBJECT &panel,
                                         const XS_HIT_AREA *area) {
  panel.event.type = GE_NONE;
  if (!area || !key_went_down(LEFT_BUTTON))
    return nullptr;
  // A left press off the panel drops its focus, so a release over it later does not click.
  if (!hovered) {
    panel.focus = false;
    return nullptr;
  }
  held = true;
  panel.focus = true;
  // The offset is truncated to whole pixels.
  grab_x = int32_t(float(*panel.mouse_x) - panel.transform.position.x);
  grab_y = int32_t(float(*panel.mouse_y) - panel.transform.position.y);
  panel.invoke_script(GS_DOWN);
  panel.event.type = GE_DOWN;
  return &panel.event;
}

XS_GUI_EVENT *XS_PANEL_INPUT::release_pass(XC_GUI_OBJECT &panel,
                                           const XS_HIT_AREA *area) {
  panel.event.type = GE_NONE;
  // A click needs the focus from a press still standing and the release over the panel in the same
  // pass.
  if (!area || !hovered || !panel.focus || !key_went_up(LEFT_BUTTON))
    return nullptr;
  held = false;
  panel.invoke_script(GS_UP);
  panel.event.type = GE_CLICK;
  return &panel.event;
}

void XS_PANEL_INPUT::set_grab_script(XC_GUI_OBJECT &panel,
                                     const std::string &name) {
  // Replacing the record frees the earlier one.
  grab_callback.reset(new_callback(nullptr, name.c_str(), &panel));
}

} // namespace VEX
