#include "gui/gui_builders.hpp"

namespace VEX {

const std::vector<XS_GUI_BUILDER_ENTRY> &gui_builder_table() {
  static const std::vector<XS_GUI_BUILDER_ENTRY> table = {
      {"LABEL", create_gui_label},
      {"WLABEL", create_gui_wlabel},
      {"IMAGE", create_gui_image},
      {"BUTTON5", create_gui_button5},
      {"BUTTON2", create_gui_button2},
      {"PANEL", create_gui_panel},
      {"PANEL9", create_gui_panel9},
      {"CHECKBOX", create_gui_checkbox},
      {"CHECKBOX_IOS", create_gui_checkbox_ios},
      {"LINEBOX", create_gui_linebox},
      {"PROGRESS_BAR", create_gui_progress_bar},
  };
  return table;
}

} // namespace VEX
