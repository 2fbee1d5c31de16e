// Children one below the other in a column, from the box's top edge; layout
// codes HS_DL, HS_DR and HS_MD mirror the column (bottom to top).
// Alignments HS_UL, HS_DL, HS_ML put a child on the left edge, HS_UR, HS_DR,
// HS_MR on the right edge, any other centres it horizontally.
#pragma once

#include "gui/xc_gui_layout.hpp"

namespace VEX {

class XC_GUI_VBOX_LAYOUT : public XC_GUI_LAYOUT {
public:
  using XC_GUI_LAYOUT::XC_GUI_LAYOUT;
  void arrange(bool evenly, int32_t layout_code) override;
};

} // namespace VEX
