/*
 * Reads a font style's name, colour and anchor from an XML element and looks its font up by name
 * in the given font manager.
 */
#include "resources/g_font_style.hpp"

#include <pugixml.hpp>

#include "resources/g_font_manager.hpp"
#include "resources/text_helpers.hpp"

using namespace VEX;

namespace VEX_GF {

G_FONT_STYLE::G_FONT_STYLE(const pugi::xml_node &element,
                           const G_FONT_MANAGER *manager) {
  load(element, manager);
}

bool G_FONT_STYLE::load(const pugi::xml_node &element,
                        const G_FONT_MANAGER *manager) {
  if (!element || !manager)
    return false;
  const pugi::xml_attribute name = element.attribute("fntName");
  if (!name)
    return false;
  font_name = name.value();
  // Colour and anchor are overwritten only when their attribute is present, so without them a
  // style keeps its earlier values.
  if (const pugi::xml_attribute color_text = element.attribute("fntColor"))
    color = color_from_hex(color_text.value());
  if (const pugi::xml_attribute hot_spot = element.attribute("fntHotSpot"))
    anchor = hot_spot_from_name(hot_spot.value());
  // The name stays set even when no font of that name exists; only font is null then.
  font = manager->find(font_name);
  return font != nullptr;
}

} // namespace VEX_GF
