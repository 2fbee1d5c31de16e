// The layout loader: builds the widget tree of a window's container from
// the GUI node of its window file (the format is docs/layout.md).
//
// Widget element names are looked up without regard to case in the builder
// table (gui_builders.hpp); every other name is matched exactly. An element
// of an unknown name, or one missing a required attribute, is left out with
// everything in its CONTEXT; the loader says nothing, why_left_out says why
// (the window manager tells the player). The screen width that chooses
// between TRANSFORM and TRANSFORM_1366 is the engine's logical one. Main
// thread only.
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace VEX {

class XC_GUI_CONTAINER;
class XC_GUI_OBJECT;

// Empties the container and builds the widgets of the node's children into
// it, in order. With a name, the widgets are the children of the node's
// first child whose NAME equals it without regard to case (the node's first
// child when none does). Answers 0.
int32_t load_gui_layout(XC_GUI_CONTAINER &container, const pugi::xml_node &node,
                        const char *name = nullptr);

// One widget from one element; null for an unknown name or a missing
// required attribute.
std::unique_ptr<XC_GUI_OBJECT> create_gui_widget(const pugi::xml_node &element);

// Why create_gui_widget leaves this element out ("BUTTON5 has no ID",
// "BUTON5 is no widget element"); empty when it builds it, and for any node
// that is no element (a comment, text).
std::string why_left_out(const pugi::xml_node &element);

// The content every widget element shares, in this order: ENABLE, VISIBLE,
// TRANSFORM, TRANSFORM_1366 (applied on the wide screen only), SIZE,
// POSITION, CONTEXT (nested widgets), SCRIPTS (DOWN, UP, ENTER, LEAVE
// records).
void load_gui_common(XC_GUI_OBJECT &widget, const pugi::xml_node &element);

} // namespace VEX
