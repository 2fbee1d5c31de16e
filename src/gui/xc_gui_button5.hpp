// The button of the menus, windows and HUD: a five-frame strip (normal,
// hover, pressed, selected, disabled) on the widget's transform, centred on
// the widget's position, with a hit box of the unrounded frame width.
//
// Only the left mouse button presses it. The pointer pass enters and leaves
// (a pressed button left by the pointer loses its press), the press pass
// presses a hovered, focused button, the release pass clicks it. Losing
// the pointer to another widget or window acts as a leave. After a click
// the state is hover when the pointer stays, but frame 0 stays shown until
// the next pointer or press pass. Selected and disabled buttons ignore
// every pass until enable(). The layout's ENABLE="0" also clears the
// widget's `enabled`, which enable() does not restore.
//
// Built from a name it is inert until its first load_textures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/xc_gui_object.hpp"
#include "gui/xc_gui_quad_widget.hpp"

namespace VEX {

class XC_TEXTURE;

enum XE_BUTTON_STATE : int32_t {
  BS_NORMAL = 0,
  BS_HOVER = 1,
  BS_PRESSED = 2,
  BS_SELECTED = 3,
  BS_DISABLED = 4,
};

class XC_GUI_BUTTON5 : public XC_GUI_QUAD_WIDGET<XC_GUI_OBJECT> {
public:
  XC_GUI_BUTTON5(int32_t id, const std::string &texture_name);
  // Built at once; the texture's reference stays the caller's.
  XC_GUI_BUTTON5(int32_t id, XC_TEXTURE *texture);
  // Never built.
  explicit XC_GUI_BUTTON5(int32_t id);
  ~XC_GUI_BUTTON5() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void on_pointer_lost() override;
  bool keeps_pointer() const override {
    return state == BS_HOVER || state == BS_PRESSED;
  }

  void disable() { show_state(BS_DISABLED); }
  void enable() { show_state(BS_NORMAL); }
  void select() { show_state(BS_SELECTED); }

  int32_t get_state() const { return state; }
  bool is_held() const { return held; }

private:
  void build(XC_TEXTURE *texture) override;
  void show_state(int32_t new_state);

  bool held = false;
  int32_t state = BS_NORMAL;
};

} // namespace VEX
