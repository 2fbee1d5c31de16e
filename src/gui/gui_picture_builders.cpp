// The IMAGE element.
#include "gui/gui_builders.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/gui_layout_values.hpp"
#include "gui/xc_gui_image.hpp"

namespace VEX {

std::unique_ptr<XC_GUI_OBJECT> create_gui_image(const pugi::xml_node &element) {
  auto image = std::make_unique<XC_GUI_IMAGE>(
      attribute_int(element, "ID"), element.attribute("TEXTURE").value());
  // The anchor the quad gets when its texture first loads; the middle when
  // the layout names none.
  if (element.attribute("HOT_SPOT"))
    image->set_hot_spot(attribute_int(element, "HOT_SPOT"));
  load_gui_common(*image, element);
  return image;
}

} // namespace VEX
