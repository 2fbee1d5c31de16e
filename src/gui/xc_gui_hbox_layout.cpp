#include "gui/xc_gui_hbox_layout.hpp"

namespace VEX {

void XC_GUI_HBOX_LAYOUT::arrange(bool evenly_spread, int32_t code) {
  // All the work is done by place_children; true selects the row arrangement.
  place_children(true, evenly_spread, code);
}

} // namespace VEX
