#include "gui/gui_builders.hpp"

namespace VEX {

const std::vector<XS_GUI_BUILDER_ENTRY> &gui_builder_table() {
  static const std::vector<XS_GUI_BUILDER_ENTRY> table = {
      {"LABEL", create_gui_label},
      {"WLABEL", create_gui_wlabel},
      {"IMAGE", create_gui_image},
  };
  return table;
}

} // namespace VEX
