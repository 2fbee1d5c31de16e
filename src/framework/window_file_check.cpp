/*
 * Checks a parsed window document before a window is built from it. The root's _timeShow must be a
 * finite time within MAX_TIME_SHOW, no element may lie deeper than MAX_WINDOW_NESTING, and each
 * listed number attribute or number element must hold only finite entries within
 * MAX_LAYOUT_NUMBER. check_window_file walks without recursion and stops at the first fault, which
 * carries its node and message; an empty message means no fault. line_of turns a fault's node back
 * into a line of the source text.
 */
#include "framework/window_file_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "PRIMITIVES/text_numbers.hpp"
#include "gui/gui_layout_values.hpp"

namespace VEX_GF {
namespace {

// Attributes of widget elements and of the root that hold geometry, sizes,
// counts or slider values: numbers or number lists.
const char *const NUMBER_ATTRIBUTES[] = {"START",
                                         "END",
                                         "RADIUS",
                                         "BTN_DISTANCE",
                                         "MIN",
                                         "MAX",
                                         "STEP",
                                         "VALUE",
                                         "SLIDER_BTN_DIST",
                                         "CARRY_BLINK_TIME",
                                         "SLIDER_DISTANCE",
                                         "LETTER_SPACE",
                                         "LINE_SPACE",
                                         "MID_DIV",
                                         "LEFT_MARGIN",
                                         "UPPER_MARGIN",
                                         "VISIBLE_COUNT",
                                         "MAXLEN",
                                         "SIZE",
                                         "_position"};

// Child elements whose text is a number list.
const char *const NUMBER_ELEMENTS[] = {"TRANSFORM", "TRANSFORM_1366", "SIZE",
                                       "POSITION"};

// NaN and the infinities fail isfinite; 100000 itself passes, 100000.5 fails.
bool is_bounded(float value) {
  return std::isfinite(value) && std::fabs(value) <= MAX_LAYOUT_NUMBER;
}

// The first entry of the list that is no finite number within the limit.
const char *unbounded_entry(const std::string &text, std::string &entry) {
  // The entry is copied into the caller's string so that the pointer returned stays valid after
  // the call; nullptr means every entry is bounded, which includes an empty list.
  for (const std::string &item : VEX::number_list(text))
    if (!is_bounded(VEX::text_to_float(item))) {
      entry = item;
      return entry.c_str();
    }
  return nullptr;
}

WINDOW_FILE_FAULT fault(const pugi::xml_node &node, const std::string &what) {
  return WINDOW_FILE_FAULT{node, what};
}

WINDOW_FILE_FAULT unbounded(const pugi::xml_node &element, const char *name,
                            const std::string &entry) {
  // The limit is printed as a whole number, so the message reads "-100000 and 100000".
  const std::string limit = std::to_string(static_cast<int>(MAX_LAYOUT_NUMBER));
  return fault(element, std::string(name) + " holds \"" + entry +
                            "\", which is no number between -" + limit +
                            " and " + limit);
}

// Attributes are tried first, in the listed order, then the element's own text if its name is one
// of the number elements; SIZE is checked both as an attribute and as an element.
WINDOW_FILE_FAULT check_numbers(const pugi::xml_node &element) {
  std::string entry;
  for (const char *name : NUMBER_ATTRIBUTES) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (attribute && unbounded_entry(attribute.value(), entry))
      return unbounded(element, name, entry);
  }
  for (const char *name : NUMBER_ELEMENTS)
    if (std::strcmp(element.name(), name) == 0 &&
        unbounded_entry(element.child_value(), entry))
      return unbounded(element, name, entry);
  // A default fault has an empty message and so converts to false.
  return WINDOW_FILE_FAULT{};
}

WINDOW_FILE_FAULT check_root(const pugi::xml_node &root) {
  if (const pugi::xml_attribute time = root.attribute("_timeShow")) {
    const float seconds = VEX::text_to_float(time.value());
    // Negative values, NaN and values above the limit are refused; 0 and exactly 60 pass.
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > MAX_TIME_SHOW)
      return fault(root, std::string("_timeShow is \"") + time.value() +
                             "\", not a time of 0 to " +
                             std::to_string(static_cast<int>(MAX_TIME_SHOW)) +
                             " seconds");
  }
  return WINDOW_FILE_FAULT{};
}

} // namespace

WINDOW_FILE_FAULT check_window_file(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  if (!root)
    return fault(pugi::xml_node(), "the file holds no element");
  if (WINDOW_FILE_FAULT found = check_root(root))
    return found;
  // Depth-first through the parent links, so that the walk itself cannot
  // run out of stack however deep the file goes.
  pugi::xml_node node = root;
  // The root counts as depth 1, so a chain of 64 elements including the root passes and the 65th
  // is refused.
  int depth = 1;
  while (node) {
    // Every child node moves the depth, but only element nodes are checked against the limit and
    // for numbers.
    if (node.type() == pugi::node_element) {
      if (depth > MAX_WINDOW_NESTING)
        return fault(node, "elements nest deeper than " +
                               std::to_string(MAX_WINDOW_NESTING) + " levels");
      if (WINDOW_FILE_FAULT found = check_numbers(node))
        return found;
    }
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // The climb stops at the root, so the walk never leaves the root's subtree; nodes beside the
    // root, such as a comment after it, are not visited.
    while (node && node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    // Climbing back to the root means its whole subtree has been visited.
    if (!node || node == root)
      break;
    node = node.next_sibling();
  }
  return WINDOW_FILE_FAULT{};
}

int line_of(const pugi::xml_node &node, const std::string &text) {
  const ptrdiff_t offset = node ? node.offset_debug() : -1;
  if (offset < 0)
    return 1;
  const size_t end = std::min(static_cast<size_t>(offset), text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

} // namespace VEX_GF
