// The LABEL and WLABEL elements.
#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_label.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

// Texture and font description come from the resource manager by name; without a description, the
// label gets an empty font node.
std::unique_ptr<XC_GUI_OBJECT> create_gui_label(const pugi::xml_node &element) {
  XC_TEXTURE *texture =
      xcRESOURCE_MANAGER->get_texture(element.attribute("TEXTURE").value());
  pugi::xml_document *description =
      xcRESOURCE_MANAGER->get_xml(element.attribute("FONT").value());
  auto label = std::make_unique<XC_GUI_LABEL>(
      attribute_int(element, "ID"),
      description ? description->child("font") : pugi::xml_node(), texture,
      element.attribute("TEXT").value());
  // The label's font holds what it needs of the description.
  if (description)
    xcRESOURCE_MANAGER->release_xml(description);
  // FONT_COLOR here is four decimal integers, alpha red green blue, over a default colour, and it
  // is applied only when the label has a font.
  if (has_attribute(element, "FONT_COLOR") && label->get_font())
    label->get_font()->set_color(
        decimal_color(element.attribute("FONT_COLOR").value(), XS_COLOR())
            .get());
  load_gui_common(*label, element);
  return label;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_wlabel(const pugi::xml_node &element) {
  auto label = std::make_unique<XC_GUI_WLABEL>(
      attribute_int(element, "ID"), element.attribute("FONT").value(),
      element.attribute("FONT_TEXTURE").value(),
      pugi::as_wide(element.attribute("TEXT").value()));
  if (has_attribute(element, "TEXT_ID"))
    label->set_text_id(attribute_int(element, "TEXT_ID"));
  // LETTER_SPACE and MID_DIV are applied as a pair only when both are present, and the spacing
  // flag records whether they were.
  const bool both = has_attributes(element, {"LETTER_SPACE", "MID_DIV"});
  if (both) {
    label->set_letter_space(attribute_int(element, "LETTER_SPACE"));
    label->set_mid_div(attribute_int(element, "MID_DIV"));
  }
  label->set_spacing_set(both);
  // LETTER_SPACE alone still applies, so with both present it is set twice to the same value.
  if (has_attribute(element, "LETTER_SPACE"))
    label->set_letter_space(attribute_int(element, "LETTER_SPACE"));
  // LINE_SPACE and HOT_SPOT are set even when missing, as 0; HOT_SPOT becomes the alignment.
  label->set_line_space(attribute_int(element, "LINE_SPACE"));
  label->set_alignment(attribute_int(element, "HOT_SPOT"));
  // Unlike LABEL, WLABEL reads its FONT_COLOR as one hexadecimal AARRGGBB word.
  if (has_attribute(element, "FONT_COLOR"))
    label->set_color(hex_color(element.attribute("FONT_COLOR").value()));
  load_gui_common(*label, element);
  return label;
}

} // namespace VEX
