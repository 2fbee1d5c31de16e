// The simpler button: a two-frame strip (normal, pressed) that does all its
// input in the tick. The left button pressed over it presses it; the left
// button going up, or the pointer sliding off, clicks it (GE_CLICK either
// way). No enter, leave or hover frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/xc_gui_object.hpp"
#include "gui/xc_gui_quad_widget.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_BUTTON2 : public XC_GUI_QUAD_WIDGET<XC_GUI_OBJECT> {
public:
  XC_GUI_BUTTON2(int32_t id, const std::string &texture_name);
  // Built at once; the texture's reference stays the caller's.
  XC_GUI_BUTTON2(int32_t id, XC_TEXTURE *texture);
  ~XC_GUI_BUTTON2() override;

  XS_GUI_EVENT *update() override;

  // 0 normal, 2 pressed.
  int32_t get_state() const { return state; }

private:
  void build(XC_TEXTURE *texture) override;

  int32_t state = 0;
};

} // namespace VEX
