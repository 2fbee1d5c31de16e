// The LINEBOX, LISTBOX, SLIDER12 and SLIDER13 elements: the widgets that
// take typing or hold a value.
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_linebox.hpp"

namespace VEX {

namespace {

// ALIGNMENT: exactly "RIGHT" or "CENTER", anything else anchors left.
int32_t alignment_code(const char *value) {
  const std::string text = value;
  if (text == "RIGHT")
    return HS_MR;
  if (text == "CENTER")
    return HS_MID;
  return HS_ML;
}

} // namespace

std::unique_ptr<XC_GUI_OBJECT>
create_gui_linebox(const pugi::xml_node &element) {
  if (!has_attributes(element, {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"}))
    return nullptr;
  auto box = std::make_unique<XC_GUI_LINEBOX>(
      attribute_int(element, "ID"), element.attribute("TEXTURE").value(),
      element.attribute("FONT_TEXTURE").value(),
      element.attribute("FONT").value());
  load_gui_common(*box, element);
  if (has_attribute(element, "MAXLEN"))
    box->set_max_length(uint32_t(attribute_int(element, "MAXLEN")));
  // Before the build the line box has no font, so TEXT and ALIGNMENT change
  // nothing; they are still handed over as the format says.
  if (has_attribute(element, "TEXT"))
    box->set_text(pugi::as_wide(element.attribute("TEXT").value()));
  if (has_attribute(element, "CARRY_BLINK_TIME"))
    box->set_caret_blink_time(attribute_float(element, "CARRY_BLINK_TIME"));
  if (has_attribute(element, "FONT_COLOR"))
    box->font_color =
        decimal_color(element.attribute("FONT_COLOR").value(), box->font_color);
  if (has_attribute(element, "ALIGNMENT"))
    box->set_alignment(alignment_code(element.attribute("ALIGNMENT").value()));
  // Fewer than four margins would shift the box's text area by guesswork:
  // such an INPUT_AREA is ignored.
  const std::vector<std::string> margins =
      number_list(element.child_value("INPUT_AREA"));
  if (element.child("INPUT_AREA") && margins.size() >= 4)
    box->set_margins(list_float(margins, 0), list_float(margins, 1),
                     list_float(margins, 2), list_float(margins, 3));
  return box;
}

} // namespace VEX
