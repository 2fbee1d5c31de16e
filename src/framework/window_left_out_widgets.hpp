// What a window is built without: the layout loader leaves out a widget
// element of an unknown name or one without a required attribute (with all
// it holds), and a window file without a GUI element gives a window without
// widgets. The window still opens, but a title without its Play button can
// never lead to a level, so the window manager tells the player once per
// file, naming each line.
#pragma once

#include <vector>

#include <pugixml.hpp>

#include "framework/window_file_check.hpp"

namespace VEX_GF {

// The widget elements of the window's GUI (and of their CONTEXTs) that are
// left out, in file order; the elements inside a left-out one are not looked
// at. `needs_gui`: whether a file without a GUI element counts as one that
// lost it; a window that reacts to no widget (a backdrop) needs none. Asked
// of a document that passed check_window_file, which bounds its nesting.
std::vector<WINDOW_FILE_FAULT> left_out_widgets(const pugi::xml_node &root,
                                                bool needs_gui);

} // namespace VEX_GF
