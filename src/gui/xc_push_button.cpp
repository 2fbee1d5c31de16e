/*
 * Implements a push button driven by a three-state machine in update: idle, hovering and pressed.
 * Each step shows the matching frame of its mesh and fires the enter, down, leave, left and right
 * callbacks from its records. The input helper points at the global mouse position and holds a
 * flag for each mouse button; update and hover_step share these. The mesh and the hit area share
 * one transform, either the caller's or one the button owns.
 */
#include "gui/xc_push_button.hpp"

#include "gui/gui_widget_parts.hpp"
#include "platform/xc_input.hpp"

namespace VEX {

namespace {
// The state values double as frame indices, since show_frame is given the state.
constexpr int32_t HOVER = 1, PRESSED = 2;
}

XC_PUSH_BUTTON::XC_PUSH_BUTTON(XC_TEXTURE *texture, XS_TRANSFORM3 *transform,
                               int32_t shape, float width, float height) {
  if (!transform) {
    // The mesh and hit area point at this transform, so the button holds it for its whole life.
    own_transform = std::make_unique<XS_TRANSFORM3>();
    transform = own_transform.get();
  }
  mesh = std::make_unique<XC_MESH>(texture, transform);
  if (shape == HIT_CIRCLE && height == 0)
    height = width;
  // The default width is a fifth of the mesh's width, e.g. 100 for a mesh 500 wide.
  const float frame_width = mesh->width() * 0.2f;
  hit_area = std::make_unique<XS_HIT_AREA>(
      shape, transform, width != 0 ? width : frame_width,
      height != 0 ? height : mesh->height(), 0, 0);
  if (shape == HIT_CIRCLE)
    hit_area->size *= 0.5f;
  // The mesh takes the same size the hit area got before any halving.
  mesh->set_size(int32_t(width != 0 ? width : frame_width),
                 int32_t(height != 0 ? height : mesh->height()));
  mesh->set_hot_spot(HS_MID, 0, 0);
  show_frame(mesh.get(), 0);
}

XS_PLAIN_BUTTON_INPUT::XS_PLAIN_BUTTON_INPUT() {
  // Without an input instance, the mouse pointers stay null and over is always false.
  if (XC_INPUT::instance) {
    mouse_x = &XC_INPUT::instance->mouse.x;
    mouse_y = &XC_INPUT::instance->mouse.y;
  }
}

bool XS_PLAIN_BUTTON_INPUT::over(const XS_HIT_AREA &area) const {
  return mouse_x && area.hit_test(float(*mouse_x), float(*mouse_y));
}

void XS_PLAIN_BUTTON_INPUT::leave(int32_t &state,
                                  const XS_BUTTON_RECORDS &records) {
  // Leaving clears both held flags, so a release after the pointer has left fires no click.
  state = 0;
  left_held = right_held = false;
  invoke_callback(records.leave.get(), 0);
}

void XS_PLAIN_BUTTON_INPUT::hover_step(const XS_HIT_AREA &area, int32_t &state,
                                       const XS_BUTTON_RECORDS &records) {
  if (!over(area)) {
    leave(state, records);
    return;
  }
  // Left and right presses in the same step each set pressed and fire the down callback.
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

void XC_PUSH_BUTTON::reset() {
  state = 0;
  show_frame(mesh.get(), 0);
}

int32_t XC_PUSH_BUTTON::update() {
  switch (state) {
  // The first step over the button fires enter and returns 1; a left press in that same step goes
  // straight to pressed and returns 2.
  case 0:
    if (!input.over(*hit_area))
      return 0;
    state = HOVER;
    invoke_callback(records.enter.get(), 0);
    if (!key_went_down(LEFT_BUTTON))
      return 1;
    state = PRESSED;
    input.left_held = true;
    invoke_callback(records.down.get(), 0);
    return 2;
  case HOVER:
    input.hover_step(*hit_area, state, records);
    show_frame(mesh.get(), state);
    return 0;
  case PRESSED:
    if (!input.over(*hit_area))
      input.leave(state, records);
    if (input.left_held && key_went_up(LEFT_BUTTON)) {
      input.left_held = false;
      state = HOVER;
      show_frame(mesh.get(), HOVER);
      // The left callback is skipped while the right button is still held; either release returns
      // XR_BUTTON_CLICKED.
      if (!input.right_held)
        invoke_callback(records.left.get(), 0);
      return XR_BUTTON_CLICKED;
    }
    if (input.right_held && key_went_up(RIGHT_BUTTON)) {
      input.right_held = false;
      state = HOVER;
      show_frame(mesh.get(), HOVER);
      if (!input.left_held)
        invoke_callback(records.right.get(), 0);
      return XR_BUTTON_CLICKED;
    }
    // Shows the pressed frame, or frame 0 after the pointer has left.
    show_frame(mesh.get(), state);
    return 0;
  default:
    return 0;
  }
}

} // namespace VEX
