/*
 * Collects the widget elements that the layout loader would leave out by asking why_left_out of
 * each child of the GUI element and, for each child that is kept, of its CONTEXT's children,
 * recursively. A missing GUI element counts as a fault only when needs_gui is set.
 */
#include "framework/window_left_out_widgets.hpp"

#include "gui/gui_layout_loader.hpp"

namespace VEX_GF {
namespace {

void find_left_out(const pugi::xml_node &parent,
                   std::vector<WINDOW_FILE_FAULT> &found) {
  for (const pugi::xml_node &element : parent.children()) {
    const std::string why = VEX::why_left_out(element);
    // A left-out element is recorded and not looked into; when a kept element has no CONTEXT,
    // child answers an empty node whose children loop runs zero times.
    if (!why.empty())
      found.push_back(WINDOW_FILE_FAULT{element, why});
    else if (element.type() == pugi::node_element)
      find_left_out(element.child("CONTEXT"), found);
  }
}

} // namespace

std::vector<WINDOW_FILE_FAULT> left_out_widgets(const pugi::xml_node &root,
                                                bool needs_gui) {
  std::vector<WINDOW_FILE_FAULT> found;
  const pugi::xml_node gui = root.child("GUI");
  if (gui)
    find_left_out(gui, found);
  else if (needs_gui)
    found.push_back(
        WINDOW_FILE_FAULT{root, std::string(root.name()) + " has no GUI"});
  return found;
}

} // namespace VEX_GF
