// The box in which the pointer counts as over a button of a window that
// resolves its buttons itself (the edit box, the players window): from half
// the button's size left of and above its point to 20 pixels right of and
// below it, measured from where the window stands when open. A button that
// is hidden, switched off or shown disabled is never hit.
#pragma once

#include <cstdint>

namespace VEX {
class XC_GUI_BUTTON5;
}

namespace VEX_GF {

class G_WINDOW;

constexpr int32_t BUTTON_HIT_REACH = 20;

bool pointer_over_button(const G_WINDOW &window,
                         const VEX::XC_GUI_BUTTON5 *button);

} // namespace VEX_GF
