// The builders of the layout's widget elements and the one table that names
// them with their required attributes. create_gui_widget builds an element
// only when it carries every required attribute of its row; the builder
// then constructs the widget, applies the values marked "before", then
// load_gui_common, then the values marked "after". Adding a widget element
// means one builder here and one row in gui_builder_table.cpp.
#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

namespace VEX {

class XC_GUI_OBJECT;

using XF_GUI_BUILDER =
    std::unique_ptr<XC_GUI_OBJECT> (*)(const pugi::xml_node &element);

struct XS_GUI_BUILDER_ENTRY {
  // Compared without regard to ASCII case.
  const char *element;
  // Present, an empty value included, or the element is left out.
  std::vector<const char *> required;
  XF_GUI_BUILDER build;
};

const std::vector<XS_GUI_BUILDER_ENTRY> &gui_builder_table();

// Text widgets (gui_text_builders.cpp).
std::unique_ptr<XC_GUI_OBJECT> create_gui_label(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT> create_gui_wlabel(const pugi::xml_node &element);
// Picture widgets (gui_picture_builders.cpp).
std::unique_ptr<XC_GUI_OBJECT> create_gui_image(const pugi::xml_node &element);
// Pressable widgets (gui_press_builders.cpp).
std::unique_ptr<XC_GUI_OBJECT>
create_gui_button5(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_button2(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_checkbox(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_checkbox_ios(const pugi::xml_node &element);
// Panels and bars (gui_panel_builders.cpp).
std::unique_ptr<XC_GUI_OBJECT> create_gui_panel(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT> create_gui_panel9(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_progress_bar(const pugi::xml_node &element);
// Typing and value widgets (gui_input_builders.cpp).
std::unique_ptr<XC_GUI_OBJECT>
create_gui_linebox(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_listbox(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_slider12(const pugi::xml_node &element);
std::unique_ptr<XC_GUI_OBJECT>
create_gui_slider13(const pugi::xml_node &element);

} // namespace VEX
