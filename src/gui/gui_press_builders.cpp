// The BUTTON5, BUTTON2, CHECKBOX and CHECKBOX_IOS elements.
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_button2.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_checkbox_ios.hpp"

namespace VEX {

namespace {

// The widgets made from ID and one TEXTURE.
template <typename WIDGET>
std::unique_ptr<WIDGET> create_textured(const pugi::xml_node &element) {
  // A missing ID reads 0, and a missing TEXTURE passes pugixml's empty string; the common content
  // is applied to the widget once it is built.
  auto widget = std::make_unique<WIDGET>(attribute_int(element, "ID"),
                                         element.attribute("TEXTURE").value());
  load_gui_common(*widget, element);
  return widget;
}

} // namespace

std::unique_ptr<XC_GUI_OBJECT>
create_gui_button5(const pugi::xml_node &element) {
  std::unique_ptr<XC_GUI_BUTTON5> button =
      create_textured<XC_GUI_BUTTON5>(element);
  // ENABLE is read again after the common content, so a false ENABLE also goes through the
  // button's own disable(); an absent one leaves the button as the common content set it.
  if (button && has_attribute(element, "ENABLE") &&
      !attribute_flag(element, "ENABLE", true))
    button->disable();
  return button;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_button2(const pugi::xml_node &element) {
  return create_textured<XC_GUI_BUTTON2>(element);
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_checkbox(const pugi::xml_node &element) {
  return create_textured<XC_GUI_CHECKBOX5>(element);
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_checkbox_ios(const pugi::xml_node &element) {
  // This check box takes its two textures from TX_PANEL and TX_BTN instead of TEXTURE.
  auto box = std::make_unique<XC_GUI_CHECKBOX_IOS>(
      attribute_int(element, "ID"), element.attribute("TX_PANEL").value(),
      element.attribute("TX_BTN").value());
  load_gui_common(*box, element);
  return box;
}

} // namespace VEX
