// The check box of the option windows: a five-frame strip (box, box under
// the pointer, box pressed, check mark, unused) built like a five-frame
// button. While checked, the box frame (0, 1 or 2 after hover and press) is
// drawn and the mark (frame 3) over it.
//
// Any key or button counts for the press and release passes. The release
// ignores the pointer: a press on an unchecked box checks it wherever the
// key goes up, while a press on a checked box is dropped when the pointer
// leaves before the release.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/xc_gui_checkbox_interface.hpp"
#include "gui/xc_gui_quad_widget.hpp"

namespace VEX {

class XC_TEXTURE;

enum XE_CHECKBOX_STATE : int32_t {
  CS_NORMAL = 0,
  CS_HOVER = 1,
  CS_PRESSED = 2,
  CS_CHECKED = 3,
};

class XC_GUI_CHECKBOX5 : public XC_GUI_QUAD_WIDGET<XC_GUI_CHECKBOX_INTERFACE> {
public:
  XC_GUI_CHECKBOX5(int32_t id, const std::string &texture_name);
  // Built at once; the texture's reference stays the caller's.
  XC_GUI_CHECKBOX5(int32_t id, XC_TEXTURE *texture);
  // Built at once from the default texture.
  explicit XC_GUI_CHECKBOX5(int32_t id);
  ~XC_GUI_CHECKBOX5() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void on_pointer_lost() override;
  bool keeps_pointer() const override {
    return state == CS_HOVER || over_while_checked;
  }
  void draw() override;
  void set_size(int32_t width, int32_t height) override;
  bool is_checked() const override { return state == CS_CHECKED; }
  void set_checked(bool checked, bool instant) override;

  int32_t get_state() const { return state; }

private:
  void build(XC_TEXTURE *texture) override;

  bool over_while_checked = false;
  bool held = false;
  int32_t state = CS_NORMAL;
};

} // namespace VEX
