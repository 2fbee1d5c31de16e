// The faults of a window file's GUI node that the loader passes over in
// silence, each named with its line: elements it would drop (an unknown
// element name, a required attribute missing; the elements inside a dropped
// one are not looked at), TRANSFORMs that are not twelve numbers separated
// by single blanks or that move the pivot, PANELs without MOVABLE (the
// loader makes them draggable), and WLABEL colours of six hexadecimal digits
// (read as AARRGGBB, they come out transparent).
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace gui_dump {

// One line per fault: "line N: TEXT". The widgets are built through the
// engine's layout loader, so the resource manager must be the engine's.
std::vector<std::string> lint_layout(const pugi::xml_node &gui,
                                     const std::string &file_text);

} // namespace gui_dump
