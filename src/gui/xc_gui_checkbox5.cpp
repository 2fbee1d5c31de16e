/*
 * Drives the five-frame check box. Unchecked, it moves through normal, hover and pressed like a
 * button, and the release after a press checks it. Checked, it stays CS_CHECKED and records the
 * pointer and the press in over_while_checked and held. draw uses these two to pick the box frame
 * under the mark, and a release while checked unchecks it to hover.
 */
#include "gui/xc_gui_checkbox5.hpp"

namespace VEX {

namespace {
// The mark's frame, drawn over the box frame while checked.
constexpr int32_t MARK_FRAME = 3;
}

XC_GUI_CHECKBOX5::XC_GUI_CHECKBOX5(int32_t id, const std::string &name)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_CHECKBOX;
  texture_name = name;
}

XC_GUI_CHECKBOX5::XC_GUI_CHECKBOX5(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_CHECKBOX;
  build(texture);
}

XC_GUI_CHECKBOX5::XC_GUI_CHECKBOX5(int32_t id)
    : XC_GUI_CHECKBOX5(id, xcRESOURCE_MANAGER->default_texture()) {}

XC_GUI_CHECKBOX5::~XC_GUI_CHECKBOX5() = default;

void XC_GUI_CHECKBOX5::build(XC_TEXTURE *texture) {
  if (built)
    return;
  built = true;
  build_strip(texture, transform, 5, mesh, hit_area);
  show_frame(mesh.get(), state);
}

XS_GUI_EVENT *XC_GUI_CHECKBOX5::on_pointer_move() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  const bool over = pointer_over(*this, hit_area.get());
  // While checked the state never changes on a pointer move. Leaving clears held, so the following
  // release finds nothing to do.
  if (state == CS_CHECKED) {
    over_while_checked = over;
    if (!over)
      held = false;
  } else if (over && state == CS_NORMAL) {
    pointer_arrives(*this, state);
  } else if (!over && state == CS_HOVER) {
    pointer_leaves(*this, state, held);
  }
  show_frame(mesh.get(), state);
  return reported(*this);
}

void XC_GUI_CHECKBOX5::on_pointer_lost() {
  if (state == CS_CHECKED) {
    over_while_checked = false;
    held = false;
  } else if (state == CS_HOVER) {
    pointer_leaves(*this, state, held);
  }
  show_frame(mesh.get(), state);
}

XS_GUI_EVENT *XC_GUI_CHECKBOX5::on_key_down() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  // Any key counts here; only a focused, hovered box becomes pressed. A pressed box ignores later
  // pointer moves, so its release checks it wherever the pointer is.
  if (state == CS_HOVER && focus) {
    held = true;
    state = CS_PRESSED;
    invoke_script(GS_DOWN);
    event.type = GE_DOWN;
  } else if (state == CS_CHECKED && over_while_checked) {
    held = true;
    invoke_script(GS_DOWN);
    event.type = GE_DOWN;
  }
  return reported(*this);
}

XS_GUI_EVENT *XC_GUI_CHECKBOX5::on_key_up() {
  event.type = GE_NONE;
  if (!built || !held)
    return nullptr;
  // Checked goes to hover and pressed goes to checked; every other state ignores the release.
  if (state == CS_CHECKED)
    state = CS_HOVER;
  else if (state == CS_PRESSED)
    state = CS_CHECKED;
  else
    return nullptr;
  held = false;
  show_frame(mesh.get(), state);
  invoke_script(GS_UP);
  event.type = GE_CLICK;
  return &event;
}

void XC_GUI_CHECKBOX5::draw() {
  if (!mesh)
    return;
  if (state == CS_CHECKED) {
    // For example, checked with the pointer over and held draws frame 2, then the mark (frame 3);
    // with the pointer away it draws frame 0, then frame 3.
    const int32_t box =
        over_while_checked ? (held ? CS_PRESSED : CS_HOVER) : CS_NORMAL;
    show_frame(mesh.get(), box);
    mesh->draw_world();
    show_frame(mesh.get(), MARK_FRAME);
  }
  mesh->draw_world();
}

void XC_GUI_CHECKBOX5::set_size(int32_t width, int32_t height) {
  if (!built)
    return;
  mesh->set_size(width, height);
  mesh->set_hot_spot(HS_MID, 0, 0);
  hit_area->set_width(float(width));
  hit_area->set_height(float(height));
}

// The second argument is unused, since this box does not animate; held and over_while_checked are
// left as they are.
void XC_GUI_CHECKBOX5::set_checked(bool checked, bool) {
  state = checked ? CS_CHECKED : CS_NORMAL;
  show_frame(mesh.get(), state);
}

} // namespace VEX
