/*
 * Maps each widget element name to the attributes it must carry and the builder that creates it.
 * The loader searches these rows in order, ignoring case, and uses the first match.
 */
#include "gui/gui_builders.hpp"

namespace VEX {

const std::vector<XS_GUI_BUILDER_ENTRY> &gui_builder_table() {
  // Built once on the first call. Returning a reference keeps pointers to its rows valid for the
  // rest of the program.
  static const std::vector<XS_GUI_BUILDER_ENTRY> table = {
      {"LABEL", {"ID", "TEXTURE", "FONT"}, create_gui_label},
      {"WLABEL", {"ID", "FONT_TEXTURE", "FONT"}, create_gui_wlabel},
      {"IMAGE", {"ID", "TEXTURE"}, create_gui_image},
      {"BUTTON5", {"ID", "TEXTURE"}, create_gui_button5},
      {"BUTTON2", {"ID", "TEXTURE"}, create_gui_button2},
      {"PANEL", {"ID", "TEXTURE"}, create_gui_panel},
      {"PANEL9", {"ID"}, create_gui_panel9},
      {"CHECKBOX", {"ID", "TEXTURE"}, create_gui_checkbox},
      {"CHECKBOX_IOS", {"ID", "TX_PANEL", "TX_BTN"}, create_gui_checkbox_ios},
      {"LINEBOX",
       {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"},
       create_gui_linebox},
      {"LISTBOX",
       {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT",
        "FONT_TEXTURE"},
       create_gui_listbox},
      {"PROGRESS_BAR", {"ID", "TEXTURE"}, create_gui_progress_bar},
      {"SLIDER12", {"ID", "TEXTURE", "START", "END"}, create_gui_slider12},
      {"SLIDER13", {"ID", "TEXTURE", "START", "END"}, create_gui_slider13},
  };
  // The same table object is returned on every call, so pointers taken from it stay valid.
  return table;
}

} // namespace VEX
