/*
 * Decides whether the mouse is over a button by adding the window target's position to the
 * button's own position and checking an uneven box around that point. A missing, hidden,
 * switched-off or disabled button gives false, and so does no mouse.
 */
#include "framework/button_hit_box.hpp"

#include "framework/g_window.hpp"
#include "gui/xc_gui_button5.hpp"
#include "platform/xc_input.hpp"

namespace VEX_GF {

bool pointer_over_button(const G_WINDOW &window,
                         const VEX::XC_GUI_BUTTON5 *button) {
  if (!button || !button->visible || !button->enabled ||
      button->get_state() == VEX::BS_DISABLED || !VEX::xcMOUSE)
    return false;
  const VEX::XS_AUTO_TRANSFORM &target = window.get_target();
  const float x = target.position.x + button->transform.position.x;
  const float y = target.position.y + button->transform.position.y;
  const float mouse_x = static_cast<float>(VEX::xcMOUSE->x);
  const float mouse_y = static_cast<float>(VEX::xcMOUSE->y);
  // The bounds are inclusive and uneven: a button at x 100 with width 60 takes mouse x from 70 to
  // 120.
  return mouse_x >= x - button->get_width() / 2 &&
         mouse_x <= x + BUTTON_HIT_REACH &&
         mouse_y >= y - button->get_height() / 2 &&
         mouse_y <= y + BUTTON_HIT_REACH;
}

} // namespace VEX_GF
