/*
 * Keeps the process-wide GUI screen sizes and turns an auto transform's screen fractions into
 * pixel positions, at load and on set_relative_position.
 */
#include "gui/xs_auto_transform.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {

namespace {

XS_POINT current_size{NARROW_SCREEN_WIDTH, SCREEN_HEIGHT};
XS_POINT initial_size{0, 0};

} // namespace

void set_gui_screen_size(int32_t width, int32_t height) {
  current_size = XS_POINT(width, height);
  // A zero initial width marks it unset, so only the first call fixes it; later calls change just
  // the current size.
  if (initial_size.x == 0)
    initial_size = current_size;
}

XS_POINT gui_screen_size() {
  return current_size;
}
XS_POINT initial_gui_screen_size() {
  return initial_size;
}

int32_t XS_AUTO_TRANSFORM::load(const pugi::xml_node &node) {
  by_str(node.child_value());
  // Fractions are cleared first, so a node without the attributes keeps none from an earlier load;
  // its position stays as the text gave it.
  auto_x = auto_y = 0.0f;
  if (const pugi::xml_attribute x = node.attribute("auto_x")) {
    auto_x = text_to_float(x.value());
    // Example: auto_x 0.5 on a width of 800 places x at 400.
    position.x = auto_x * float(current_size.x);
  }
  if (const pugi::xml_attribute y = node.attribute("auto_y")) {
    auto_y = text_to_float(y.value());
    position.y = auto_y * float(current_size.y);
  }
  return 0;
}

void XS_AUTO_TRANSFORM::set_relative_position(float x, float y) {
  auto_x = x;
  auto_y = y;
  position.x = x * float(current_size.x);
  position.y = y * float(current_size.y);
}

} // namespace VEX
