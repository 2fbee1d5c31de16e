// What an owner needs of any check box: read and set the checked state
// without knowing which kind of box it holds.
#pragma once

#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_GUI_CHECKBOX_INTERFACE : public XC_GUI_OBJECT {
public:
  using XC_GUI_OBJECT::XC_GUI_OBJECT;
  virtual bool is_checked() const = 0;
  // Reports nothing and invokes no script; `instant` matters only to boxes
  // that animate.
  virtual void set_checked(bool checked, bool instant) = 0;
};

} // namespace VEX
