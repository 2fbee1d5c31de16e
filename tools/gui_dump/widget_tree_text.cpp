/*
 * Writes a widget tree as indented text. widget_tree_text calls append at depth 0 for each child
 * of the root, and append writes one line per widget and then recurses with depth + 1, so children
 * come right after their parent. class_name demangles the type name and keeps what follows the
 * last "::".
 */
#include "gui_dump/widget_tree_text.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "gui/xc_gui_object.hpp"

namespace gui_dump {

namespace {

// The class's own name, without the namespace.
std::string class_name(const VEX::XC_GUI_OBJECT &widget) {
  int status = 0;
  char *demangled =
      abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status);
  std::string name =
      status == 0 && demangled ? demangled : typeid(widget).name();
  // Freeing a null pointer does nothing, so this runs whether demangling worked or not.
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void append(const VEX::XC_GUI_OBJECT &widget, int depth, std::string &out) {
  const VEX::XS_TRANSFORM3 world = widget.transform.world();
  char line[256];
  // "%*s" pads the empty string to depth * 2 blanks: depth 2 gives four. snprintf cuts a line
  // longer than 255 characters.
  std::snprintf(line, sizeof line, "%*s%s id %d at (%g, %g) size %g x %g\n",
                depth * 2, "", class_name(widget).c_str(), widget.get_id(),
                double(world.position.x), double(world.position.y),
                double(widget.get_width()), double(widget.get_height()));
  out += line;
  for (const auto &child : widget.children)
    append(*child, depth + 1, out);
}

} // namespace

std::string widget_tree_text(const VEX::XC_GUI_OBJECT &root) {
  std::string out;
  for (const auto &child : root.children)
    append(*child, 0, out);
  return out;
}

} // namespace gui_dump
