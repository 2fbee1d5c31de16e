/*
 * Walks the elements of a GUI node, and the elements in each one's CONTEXT child, and records each
 * fault in found together with its line in the file. lint_layout then orders the faults by line,
 * keeping the walk order within one line, and returns only their texts. line_of counts the
 * newlines in file_text up to the node's parse offset, so file_text must be the text the node was
 * parsed from.
 */
#include "gui_dump/layout_lint.hpp"

#include <algorithm>
#include <cstdlib>

#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"

namespace gui_dump {

namespace {

using VEX::same_name_ignoring_case;

struct LINTER {
  const std::string &text;

  int line_of(const pugi::xml_node &node) const {
    const auto offset = size_t(std::max<ptrdiff_t>(node.offset_debug(), 0));
    return 1 +
           int(std::count(text.begin(),
                          text.begin() + std::min(offset, text.size()), '\n'));
  }

  std::vector<std::pair<int, std::string>> found;

  void fault(const pugi::xml_node &node, const std::string &what) {
    const int line = line_of(node);
    found.emplace_back(line, "line " + std::to_string(line) + ": " + what);
  }

  static bool is_number(const std::string &entry) {
    if (entry.empty())
      return false;
    char *end = nullptr;
    std::strtod(entry.c_str(), &end);
    // The whole entry must parse: "1.5x" stops strtod at x and fails, and an empty entry fails
    // before strtod.
    return end == entry.c_str() + entry.size();
  }

  void check_transform(const pugi::xml_node &element, const char *name) {
    const pugi::xml_node transform = element.child(name);
    if (!transform)
      return;
    const std::vector<std::string> entries =
        VEX::number_list(transform.child_value());
    // The size test comes first, so back() only runs on a value that holds twelve entries and is
    // not empty.
    const bool twelve =
        entries.size() == 12 &&
        std::all_of(entries.begin(), entries.end(), is_number) &&
        std::string(transform.child_value()).back() != ' ';
    if (!twelve) {
      fault(transform, std::string(name) +
                           " is not twelve numbers separated by single blanks");
      return;
    }
    // The fourth to sixth numbers must all be zero; the first one that is not gives a single
    // fault.
    for (size_t i = 3; i < 6; ++i)
      if (std::strtod(entries[i].c_str(), nullptr) != 0) {
        fault(transform, std::string(name) + " moves the pivot");
        return;
      }
  }

  void check_element(const pugi::xml_node &element) {
    const std::string dropped = VEX::why_left_out(element);
    // A dropped element's CONTEXT children are not checked.
    if (!dropped.empty()) {
      fault(element, dropped + ", so the loader drops it");
      return;
    }
    check_transform(element, "TRANSFORM");
    check_transform(element, "TRANSFORM_1366");
    if (same_name_ignoring_case(element.name(), "PANEL") &&
        !VEX::has_attribute(element, "MOVABLE"))
      fault(element, "PANEL without MOVABLE can be dragged");
    if (same_name_ignoring_case(element.name(), "WLABEL")) {
      const std::string color = element.attribute("FONT_COLOR").value();
      if (color.size() == 6)
        fault(element, "WLABEL FONT_COLOR has six digits (AARRGGBB: it is "
                       "transparent)");
    }
    for (const pugi::xml_node &inner : element.child("CONTEXT").children())
      check_element(inner);
  }
};

} // namespace

std::vector<std::string> lint_layout(const pugi::xml_node &gui,
                                     const std::string &file_text) {
  // The linter keeps a reference to file_text, and found starts empty.
  LINTER linter{file_text, {}};
  for (const pugi::xml_node &element : gui.children())
    if (element.type() == pugi::node_element)
      linter.check_element(element);
  std::stable_sort(
      linter.found.begin(), linter.found.end(),
      [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<std::string> faults;
  for (const auto &f : linter.found)
    faults.push_back(f.second);
  return faults;
}

} // namespace gui_dump
