// The LINEBOX, LISTBOX, SLIDER12 and SLIDER13 elements: the widgets that
// take typing or hold a value.
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_slider12.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "resources/xc_resource_manager.hpp"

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

// A float pair; missing numbers read 0.
XS_VECTOR2 attribute_pair(const pugi::xml_node &element, const char *name) {
  const std::vector<std::string> list =
      number_list(element.attribute(name).value());
  return {list_float(list, 0), list_float(list, 1)};
}

// The slider values both strip sliders read, with the format's defaults.
struct XS_SLIDER_VALUES {
  explicit XS_SLIDER_VALUES(const pugi::xml_node &e)
      : start(attribute_pair(e, "START")), end(attribute_pair(e, "END")),
        radius(attribute_float(e, "RADIUS", 20)),
        distance(attribute_float(e, "BTN_DISTANCE", 1.5f)),
        min(attribute_float(e, "MIN", 0)), max(attribute_float(e, "MAX", 100)),
        step(attribute_float(e, "STEP", 5)),
        value(attribute_float(e, "VALUE", 0)) {}
  XS_VECTOR2 start, end;
  float radius, distance, min, max, step, value;
};

} // namespace

std::unique_ptr<XC_GUI_OBJECT>
create_gui_slider12(const pugi::xml_node &element) {
  const XS_SLIDER_VALUES v(element);
  auto slider = std::make_unique<XC_GUI_SLIDER12>(
      attribute_int(element, "ID"),
      xcRESOURCE_MANAGER->get_texture(element.attribute("TEXTURE").value()),
      v.start, v.end, v.radius, v.distance, v.min, v.max, v.step, v.value);
  load_gui_common(*slider, element);
  return slider;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_slider13(const pugi::xml_node &element) {
  const XS_SLIDER_VALUES v(element);
  auto slider = std::make_unique<XC_GUI_SLIDER13>(
      attribute_int(element, "ID"), element.attribute("TEXTURE").value(),
      v.start, v.end, v.radius, v.distance, v.min, v.max, v.step, v.value);
  load_gui_common(*slider, element);
  // Exactly "VALUE_CHANGED": this one event name is matched with its case.
  for (const pugi::xml_node &entry : element.child("SCRIPTS").children())
    if (std::string(entry.attribute("EVENT").value()) == "VALUE_CHANGED")
      slider->value_changed_callback.reset(
          new_callback(nullptr, entry.child_value(), slider.get()));
  return slider;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_listbox(const pugi::xml_node &element) {
  auto list = std::make_unique<XC_GUI_LISTBOX>(
      attribute_int(element, "ID"), element.attribute("LIST_TEXTURE").value(),
      element.attribute("PANEL_TEXTURE").value(),
      element.attribute("SLIDER12_TEXTURE").value(),
      element.attribute("FONT_TEXTURE").value(),
      element.attribute("FONT").value(),
      attribute_float(element, "SLIDER_BTN_DIST", 1.5f));
  load_gui_common(*list, element);
  for (const pugi::xml_node &item : element.child("ITEMS").children())
    list->add_item(item.child_value());
  if (has_attribute(element, "VISIBLE_COUNT"))
    list->set_visible_count(attribute_int(element, "VISIBLE_COUNT"));
  if (has_attribute(element, "LEFT_MARGIN"))
    list->set_left_margin(attribute_int(element, "LEFT_MARGIN"));
  if (has_attribute(element, "UPPER_MARGIN"))
    list->set_upper_margin(attribute_int(element, "UPPER_MARGIN"));
  if (has_attribute(element, "FONT_COLOR"))
    list->set_font_color(decimal_color(element.attribute("FONT_COLOR").value(),
                                       XS_COLOR(255, 0, 0, 0)));
  // Before the build there is no slider to move; see docs/layout.md.
  if (has_attribute(element, "SLIDER_DISTANCE"))
    list->set_slider_offset(float(attribute_int(element, "SLIDER_DISTANCE")));
  return list;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_linebox(const pugi::xml_node &element) {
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
