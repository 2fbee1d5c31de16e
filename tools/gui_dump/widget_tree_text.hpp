// The text form of a widget tree: one line per widget, indented two blanks
// per level below the top, "CLASS id ID at (X, Y) size W x H", the position
// the widget's world position, numbers in the "C" locale.
#pragma once

#include <string>

namespace VEX {
class XC_GUI_OBJECT;
}

namespace gui_dump {

// The lines of every widget below `root` (not the root itself).
std::string widget_tree_text(const VEX::XC_GUI_OBJECT &root);

} // namespace gui_dump
