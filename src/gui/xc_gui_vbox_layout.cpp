/*
 * Arranges the children as a column through the shared placement, passing false as the first flag.
 */
#include "gui/xc_gui_vbox_layout.hpp"

namespace VEX {

void XC_GUI_VBOX_LAYOUT::arrange(bool evenly_spread, int32_t code) {
  place_children(false, evenly_spread, code);
}

} // namespace VEX
