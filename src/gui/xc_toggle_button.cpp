/*
 * Runs the toggle button's states: update moves it between normal (0), hover, pressed and on from
 * the pointer and the two mouse buttons, and draw paints the box frame under the on frame. The
 * held flags in `input` tie the passes together: a press sets them, release_toggle clears them and
 * completes the toggle.
 */
#include "gui/xc_toggle_button.hpp"

#include "gui/gui_widget_parts.hpp"

namespace VEX {

namespace {
// Each state is also its frame in the strip, so show_frame(mesh, state) always shows the matching
// frame.
constexpr int32_t HOVER = 1, PRESSED = 2, ON = 3;
}

XC_TOGGLE_BUTTON::XC_TOGGLE_BUTTON(XC_TEXTURE *texture) {
  build_strip(texture, transform, 5, mesh, hit_area);
  show_frame(mesh.get(), 0);
}

// Leaving drops the press, presses over it hold it.
void XC_TOGGLE_BUTTON::hover_step() {
  // The input may drop the state to 0 (leave) or raise it to PRESSED; the frame follows whatever
  // it left.
  input.hover_step(*hit_area, state, records);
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
    // Turning off while the other button is still held answers a click but keeps the state ON;
    // that button's own release turns it off later.
    if (other)
      return XR_BUTTON_CLICKED;
    // Off goes to HOVER even with the pointer elsewhere; the next hover_step then leaves.
    state = HOVER;
    show_frame(mesh.get(), HOVER);
  }
  // The record fires only once neither button is held, so a two-button press gives one callback.
  if (!other && record)
    invoke_callback(record, 0);
  return XR_BUTTON_CLICKED;
}

int32_t XC_TOGGLE_BUTTON::update() {
  switch (state) {
  case 0:
    if (input.over(*hit_area)) {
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
    // From PRESSED a release turns it on, from ON it turns it off.
    const bool on = state == ON;
    if (input.left_held && key_went_up(LEFT_BUTTON))
      return release_toggle(input.left_held, input.right_held,
                            records.left.get(), !on);
    if (input.right_held && key_went_up(RIGHT_BUTTON))
      return release_toggle(input.right_held, input.left_held,
                            records.right.get(), !on);
    if (!on) {
      hover_step();
    } else if (input.over(*hit_area)) {
      over_while_on = true;
      if (key_went_down(LEFT_BUTTON)) {
        input.left_held = true;
        invoke_callback(records.down.get(), 0);
      }
      if (key_went_down(RIGHT_BUTTON)) {
        input.right_held = true;
        invoke_callback(records.down.get(), 0);
      }
    } else {
      // Leaving while on drops the held buttons, so a release off the button does not turn it off.
      over_while_on = input.left_held = input.right_held = false;
    }
    return 0;
  }
  default:
    return 0;
  }
}

void XC_TOGGLE_BUTTON::draw() {
  if (state == ON) {
    const bool held = input.left_held || input.right_held;
    // Example: on, pointer over, left held: frame 2 is drawn, then frame 3 over it; ON is set back
    // so the state and frame agree again.
    show_frame(mesh.get(), over_while_on ? (held ? PRESSED : HOVER) : 0);
    mesh->draw();
    show_frame(mesh.get(), ON);
  }
  mesh->draw();
}

} // namespace VEX
