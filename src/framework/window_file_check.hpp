// What a window file must satisfy before a window is built from it. The
// widget tree is built and drawn recursively, the effects wait _timeShow
// seconds before a window counts as open, and the widgets turn their
// geometry into 32-bit pixels: a file nested without end, a time that is no
// finite number or a coordinate beyond any screen would crash the game,
// leave it waiting for ever or wrap. Such a file is refused whole.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace VEX_GF {

constexpr int MAX_WINDOW_NESTING = 64;
constexpr float MAX_TIME_SHOW = 60.0f;
// Far beyond the widest screen and far inside what a float holds exactly
// enough for pixels and an int32 holds at all.
constexpr float MAX_LAYOUT_NUMBER = 100000.0f;

struct WINDOW_FILE_FAULT {
  // The element or attribute's element at fault; empty when there is none.
  pugi::xml_node node;
  std::string what;
  explicit operator bool() const { return !what.empty(); }
};

// Walks the whole document without recursion; the first fault found.
WINDOW_FILE_FAULT check_window_file(const pugi::xml_document &document);

// The 1-based line of the node in the text the document was parsed from.
int line_of(const pugi::xml_node &node, const std::string &text);

} // namespace VEX_GF
