// A font of the font manager named together with a colour and an anchor,
// read from the attributes fntName, fntColor (hexadecimal AARRGGBB) and
// fntHotSpot (HS_MID .. HS_MR). Offered for widgets; the game builds none.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_color.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {
class XC_FONT;
}

namespace VEX_GF {

class G_FONT_MANAGER;

class G_FONT_STYLE {
public:
  // No font, no name, opaque white, anchored at the middle.
  G_FONT_STYLE() = default;
  // The same, then load.
  G_FONT_STYLE(const pugi::xml_node &element, const G_FONT_MANAGER *manager);

  // False without an element, a manager or fntName (then nothing changes).
  // Otherwise the name, and the colour and anchor when given, are read, and
  // the answer is whether the manager has a font of that name.
  bool load(const pugi::xml_node &element, const G_FONT_MANAGER *manager);

  // Not owned; null until a load found the font.
  VEX::XC_FONT *font = nullptr;
  std::string font_name;
  VEX::XS_COLOR color;
  int32_t anchor = 0;
};

} // namespace VEX_GF
