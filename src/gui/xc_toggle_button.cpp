#include "gui/xc_toggle_button.hpp"

#include "gui/gui_widget_parts.hpp"
#include "platform/xc_input.hpp"

namespace VEX {

namespace {
constexpr int32_t HOVER = 1, PRESSED = 2, ON = 3;
}

XC_TOGGLE_BUTTON::XC_TOGGLE_BUTTON(XC_TEXTURE *texture) {
  build_strip(texture, transform, 5, mesh, hit_area);
  show_frame(mesh.get(), 0);
  if (XC_INPUT::instance) {
    mouse_x = &XC_INPUT::instance->mouse.x;
    mouse_y = &XC_INPUT::instance->mouse.y;
  }
}

bool XC_TOGGLE_BUTTON::over() const {
  return mouse_x && hit_area->hit_test(float(*mouse_x), float(*mouse_y));
}

void XC_TOGGLE_BUTTON::hover_step() {
  if (!over()) {
    state = 0;
    left_held = right_held = false;
    invoke_callback(records.leave.get(), 0);
  } else {
    if (key_went_down(LEFT_BUTTON)) {
      left_held = true;
      state = PRESSED;
      invoke_callback(records.down.get(), 0);
    }
    if (key_went_down(RIGHT_BUTTON)) {
      right_held = true;
      state = PRESSED;
      invoke_callback(records.down.get(), 0);
    }
  }
  show_frame(mesh.get(), state);
}

// One button's release: from pressed it turns the button on, from on it
// turns it off (unless the other button is still held).
int32_t XC_TOGGLE_BUTTON::release_toggle(bool &held, bool &other,
                                         XS_CALLBACK *record, bool turning_on) {
  held = false;
  if (turning_on) {
    state = ON;
    show_frame(mesh.get(), ON);
  } else {
    if (other)
      return XR_BUTTON_CLICKED;
    state = HOVER;
    show_frame(mesh.get(), HOVER);
  }
  if (!other && record)
    invoke_callback(record, 0);
  return XR_BUTTON_CLICKED;
}

int32_t XC_TOGGLE_BUTTON::update() {
  switch (state) {
  case 0:
    if (over()) {
      state = HOVER;
      invoke_callback(records.enter.get(), 0);
      show_frame(mesh.get(), HOVER);
    }
    return 0;
  case HOVER:
    hover_step();
    return 0;
  case PRESSED:
  case ON: {
    const bool on = state == ON;
    if (left_held && key_went_up(LEFT_BUTTON))
      return release_toggle(left_held, right_held, records.left.get(), !on);
    if (right_held && key_went_up(RIGHT_BUTTON))
      return release_toggle(right_held, left_held, records.right.get(), !on);
    if (!on) {
      hover_step();
    } else if (over()) {
      over_while_on = true;
      if (key_went_down(LEFT_BUTTON)) {
        left_held = true;
        invoke_callback(records.down.get(), 0);
      }
      if (key_went_down(RIGHT_BUTTON)) {
        right_held = true;
        invoke_callback(records.down.get(), 0);
      }
    } else {
      over_while_on = left_held = right_held = false;
    }
    return 0;
  }
  default:
    return 0;
  }
}

void XC_TOGGLE_BUTTON::draw() {
  if (state == ON) {
    const bool held = left_held || right_held;
    show_frame(mesh.get(), over_while_on ? (held ? PRESSED : HOVER) : 0);
    mesh->draw();
    show_frame(mesh.get(), ON);
  }
  mesh->draw();
}

} // namespace VEX
