// The PANEL, PANEL9 and PROGRESS_BAR elements, with the script entries only
// they read after the common content (GRAB, FILLED).
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_panel9.hpp"
#include "gui/xc_gui_progress_bar.hpp"

namespace VEX {

namespace {

// The text of each SCRIPTS entry whose EVENT is `event` (any case), in
// order.
template <typename USE>
void for_each_script(const pugi::xml_node &element, const char *event,
                     USE &&use) {
  for (const pugi::xml_node &entry : element.child("SCRIPTS").children())
    if (has_attribute(entry, "EVENT") &&
        same_name_ignoring_case(entry.attribute("EVENT").value(), event))
      use(entry.child_value());
}

template <typename PANEL>
void load_grab_scripts(PANEL &panel, const pugi::xml_node &element) {
  for_each_script(element, "GRAB", [&](const char *name) {
    panel.input.set_grab_script(panel, name);
  });
}

} // namespace

std::unique_ptr<XC_GUI_OBJECT> create_gui_panel(const pugi::xml_node &element) {
  auto panel = std::make_unique<XC_GUI_PANEL>(
      attribute_int(element, "ID"), element.attribute("TEXTURE").value());
  panel->input.movable = attribute_flag(element, "MOVABLE", true);
  load_gui_common(*panel, element);
  load_grab_scripts(*panel, element);
  return panel;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_panel9(const pugi::xml_node &element) {
  static const char *const piece_names[P9_PIECES] = {
      "TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2",
      "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};
  XC_GUI_PANEL9::NAMES names;
  for (int32_t i = 0; i < P9_PIECES; ++i)
    names[i] = element.attribute(piece_names[i]).value();
  auto panel =
      std::make_unique<XC_GUI_PANEL9>(attribute_int(element, "ID"), names);
  panel->input.movable = attribute_flag(element, "MOVABLE", false);
  // The common content has made the DOWN, UP, ENTER and LEAVE records from
  // the same entries already; only GRAB is left.
  load_gui_common(*panel, element);
  load_grab_scripts(*panel, element);
  return panel;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_progress_bar(const pugi::xml_node &element) {
  auto bar = std::make_unique<XC_GUI_PROGRESS_BAR>(
      attribute_int(element, "ID"), element.attribute("TEXTURE").value());
  load_gui_common(*bar, element);
  for_each_script(element, "FILLED", [&](const char *name) {
    bar->filled_callback.reset(new_callback(nullptr, name, nullptr));
  });
  return bar;
}

} // namespace VEX
