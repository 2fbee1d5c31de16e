/*
 * Runs the two-frame button entirely in the tick. A left press over the hit box makes it pressed
 * and shows frame 1. A later tick where the button went up, or where the pointer is off the box,
 * returns it to frame 0 and reports GE_CLICK.
 */
#include "gui/xc_gui_button2.hpp"

namespace VEX {

namespace {
constexpr int32_t PRESSED = 2;
}

XC_GUI_BUTTON2::XC_GUI_BUTTON2(int32_t id, const std::string &name)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_BUTTON;
  texture_name = name;
}

XC_GUI_BUTTON2::XC_GUI_BUTTON2(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_BUTTON;
  build(texture);
}

XC_GUI_BUTTON2::~XC_GUI_BUTTON2() = default;

void XC_GUI_BUTTON2::build(XC_TEXTURE *texture) {
  if (built)
    return;
  built = true;
  mesh = std::make_unique<XC_MESH>(texture, &transform);
  // The width is halved because the strip holds its two frames side by side, so only one frame
  // shows at a time.
  mesh->set_size(int32_t(mesh->width()) / 2, int32_t(mesh->height()));
  mesh->set_hot_spot(HS_MID, 0, 0);
  show_frame(mesh.get(), 0, 2);
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, mesh->width(),
                                           mesh->height(), 0, 0);
}

XS_GUI_EVENT *XC_GUI_BUTTON2::update() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  const bool over = pointer_over(*this, hit_area.get());
  if (state == 0) {
    if (over && key_went_down(LEFT_BUTTON)) {
      state = PRESSED;
      invoke_script(GS_DOWN);
      show_frame(mesh.get(), 1, 2);
      event.type = GE_DOWN;
    }
  } else if (state == PRESSED && (!over || key_went_up(LEFT_BUTTON))) {
    state = 0;
    invoke_script(GS_UP);
    show_frame(mesh.get(), 0, 2);
    event.type = GE_CLICK;
  }
  return reported(*this);
}

} // namespace VEX
