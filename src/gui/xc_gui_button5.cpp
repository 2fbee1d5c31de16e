/*
 * Drives the five-frame button through three passes. The pointer pass moves it between normal and
 * hover, and drops a press when the pointer leaves. The press pass makes a focused, hovered button
 * pressed and sets held. The release pass clicks it and returns it to normal.
 */
#include "gui/xc_gui_button5.hpp"

namespace VEX {

XC_GUI_BUTTON5::XC_GUI_BUTTON5(int32_t id, const std::string &name)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_BUTTON;
  texture_name = name;
}

XC_GUI_BUTTON5::XC_GUI_BUTTON5(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_BUTTON;
  build(texture);
}

XC_GUI_BUTTON5::XC_GUI_BUTTON5(int32_t id) : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_BUTTON;
}

XC_GUI_BUTTON5::~XC_GUI_BUTTON5() = default;

void XC_GUI_BUTTON5::build(XC_TEXTURE *texture) {
  if (built)
    return;
  built = true;
  build_strip(texture, transform, 5, mesh, hit_area);
  show_frame(mesh.get(), state);
}

void XC_GUI_BUTTON5::show_state(int32_t new_state) {
  state = new_state;
  show_frame(mesh.get(), state);
}

XS_GUI_EVENT *XC_GUI_BUTTON5::on_pointer_move() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  const bool over = pointer_over(*this, hit_area.get());
  // Only normal, hover and pressed are touched here, so selected and disabled buttons keep their
  // state and frame.
  if (over && state == BS_NORMAL)
    pointer_arrives(*this, state);
  else if (!over && (state == BS_HOVER || state == BS_PRESSED))
    pointer_leaves(*this, state, held);
  show_frame(mesh.get(), state);
  return reported(*this);
}

void XC_GUI_BUTTON5::on_pointer_lost() {
  // Only hover and pressed keep anything of the pointer, so only they need a leave when another
  // widget or window takes it.
  if (state != BS_HOVER && state != BS_PRESSED)
    return;
  pointer_leaves(*this, state, held);
  show_frame(mesh.get(), state);
}

XS_GUI_EVENT *XC_GUI_BUTTON5::on_key_down() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  if (focus && state == BS_HOVER && key_went_down(LEFT_BUTTON)) {
    held = true;
    state = BS_PRESSED;
    invoke_script(GS_DOWN);
    event.type = GE_DOWN;
  }
  show_frame(mesh.get(), state);
  return reported(*this);
}

XS_GUI_EVENT *XC_GUI_BUTTON5::on_key_up() {
  event.type = GE_NONE;
  // A release counts only after this button's own press (held) with the left button; anything else
  // reports nothing.
  if (!built || !focus || state != BS_PRESSED || !held ||
      !key_went_up(LEFT_BUTTON))
    return nullptr;
  held = false;
  show_state(BS_NORMAL);
  // The hover frame waits for the next pointer or press pass.
  if (pointer_over(*this, hit_area.get()))
    state = BS_HOVER;
  invoke_script(GS_UP);
  event.type = GE_CLICK;
  return &event;
}

} // namespace VEX
