// Children side by side in a row, left to right from the box's left edge;
// layout codes HS_UR, HS_DR and HS_MR mirror the row (right to left).
// Alignments HS_UL, HS_UR, HS_MU put a child on the top edge, HS_DL, HS_DR,
// HS_MD on the bottom edge, any other centres it vertically.
#pragma once

#include "gui/xc_gui_layout.hpp"

namespace VEX {

class XC_GUI_HBOX_LAYOUT : public XC_GUI_LAYOUT {
public:
  using XC_GUI_LAYOUT::XC_GUI_LAYOUT;
  void arrange(bool evenly, int32_t layout_code) override;
};

} // namespace VEX
