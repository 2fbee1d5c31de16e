/*
 * Turns a layout XML node into GUI widgets. load_gui_layout picks the named layout, clears the
 * container and adds one widget per recognised child. create_gui_widget finds the element's row in
 * the builder table and calls its builder only when every required attribute is present;
 * why_left_out gives the reason for a skipped element. Each builder calls load_gui_common, which
 * sets flags, transforms, size and position, builds nested CONTEXT children through
 * create_gui_widget, and attaches scripts.
 */
#include "gui/gui_layout_loader.hpp"

#include "PRIMITIVES/screen_sizes.hpp"
#include "bots/screen_size.hpp"
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

namespace {

// With no name the node itself is the layout. Otherwise it is the first child whose NAME matches,
// ignoring case, or the first child when none matches.
pugi::xml_node layout_root(const pugi::xml_node &node, const char *name) {
  if (!name)
    return node;
  for (const pugi::xml_node &child : node.children())
    if (same_name_ignoring_case(child.attribute("NAME").value(), name))
      return child;
  return node.first_child();
}

// Integer pair of an element's text; (0, 0) with fewer than two numbers.
void read_pair(const pugi::xml_node &element, int32_t &x, int32_t &y) {
  const std::vector<std::string> list = number_list(element.child_value());
  x = y = 0;
  if (list.size() >= 2) {
    x = list_int(list, 0);
    y = list_int(list, 1);
  }
}

void load_scripts(XC_GUI_OBJECT &widget, const pugi::xml_node &scripts) {
  static const struct {
    const char *event;
    XE_GUI_SCRIPT script;
  } names[] = {{"DOWN", GS_DOWN},
               {"UP", GS_UP},
               {"ENTER", GS_ENTER},
               {"LEAVE", GS_LEAVE}};
  for (const pugi::xml_node &entry : scripts.children()) {
    const pugi::xml_attribute event = entry.attribute("EVENT");
    // Entries without EVENT are skipped, and an EVENT naming none of the four events sets nothing.
    if (!event)
      continue;
    for (const auto &name : names)
      if (same_name_ignoring_case(event.value(), name.event))
        widget.set_script(name.script, entry.child_value());
  }
}

const XS_GUI_BUILDER_ENTRY *builder_of(const pugi::xml_node &element) {
  // Text, comment and other non-element nodes never match a row.
  if (element.type() != pugi::node_element)
    return nullptr;
  // The first row whose name matches wins.
  for (const XS_GUI_BUILDER_ENTRY &entry : gui_builder_table())
    if (same_name_ignoring_case(element.name(), entry.element))
      return &entry;
  return nullptr;
}

// The first required attribute the element lacks; null when it has all.
const char *missing_attribute(const XS_GUI_BUILDER_ENTRY &entry,
                              const pugi::xml_node &element) {
  for (const char *name : entry.required)
    if (!has_attribute(element, name))
      return name;
  return nullptr;
}

} // namespace

int32_t load_gui_layout(XC_GUI_CONTAINER &container, const pugi::xml_node &node,
                        const char *name) {
  const pugi::xml_node root = layout_root(node, name);
  // Clearing first makes a reload replace the widgets instead of adding to them; a layout with no
  // children leaves the container empty.
  container.clear();
  for (const pugi::xml_node &element : root.children())
    if (std::unique_ptr<XC_GUI_OBJECT> widget = create_gui_widget(element))
      container.add(std::move(widget));
  // Always 0, however many elements were skipped.
  return 0;
}

std::unique_ptr<XC_GUI_OBJECT>
create_gui_widget(const pugi::xml_node &element) {
  const XS_GUI_BUILDER_ENTRY *entry = builder_of(element);
  // An unknown element, or one that lacks a required attribute, yields null, and callers skip it.
  if (!entry || missing_attribute(*entry, element))
    return nullptr;
  return entry->build(element);
}

std::string why_left_out(const pugi::xml_node &element) {
  // Non-element nodes get no reason. An empty result also means the element would be built.
  if (element.type() != pugi::node_element)
    return std::string();
  const XS_GUI_BUILDER_ENTRY *entry = builder_of(element);
  if (!entry)
    return std::string(element.name()) + " is no widget element";
  if (const char *missing = missing_attribute(*entry, element))
    return std::string(element.name()) + " has no " + missing;
  return std::string();
}

void load_gui_common(XC_GUI_OBJECT &widget, const pugi::xml_node &element) {
  if (has_attribute(element, "ENABLE"))
    widget.set_enabled(attribute_flag(element, "ENABLE", true));
  if (has_attribute(element, "VISIBLE"))
    widget.set_visible(attribute_flag(element, "VISIBLE", true));
  // The wide transform is applied only if the logical screen is already wide when the widget
  // loads.
  const bool wide = logical_screen_size().x == WIDE_SCREEN_WIDTH;

  // TRANSFORM is applied first and TRANSFORM_1366 over it on a wide screen; both lists are kept on
  // the widget.
  if (const pugi::xml_node numbers = element.child("TRANSFORM")) {
    widget.layout_transform = number_list(numbers.child_value());
    apply_layout_numbers(widget.transform, widget.layout_transform);
  }
  if (const pugi::xml_node numbers = element.child("TRANSFORM_1366")) {
    widget.layout_transform_1366 = number_list(numbers.child_value());
    if (wide)
      apply_layout_numbers(widget.transform, widget.layout_transform_1366);
  } else {
    // Without TRANSFORM_1366 the wide list is a copy of the narrow one, so both modes use the same
    // numbers.
    widget.layout_transform_1366 = widget.layout_transform;
  }
  if (const pugi::xml_node size = element.child("SIZE")) {
    int32_t w, h;
    read_pair(size, w, h);
    widget.set_size(w, h);
  }
  if (const pugi::xml_node position = element.child("POSITION")) {
    int32_t x, y;
    read_pair(position, x, y);
    // Positions are read as integers and placed at depth 0.
    widget.set_position(float(x), float(y), 0.0f);
  }
  // Nested widgets go through the same checks, so one that is missing an attribute is dropped
  // without notice.
  for (const pugi::xml_node &nested : element.child("CONTEXT").children())
    if (std::unique_ptr<XC_GUI_OBJECT> child = create_gui_widget(nested))
      widget.add_child(std::move(child));
  // If SCRIPTS is absent the node is empty, and no scripts are set.
  load_scripts(widget, element.child("SCRIPTS"));
}

} // namespace VEX
