// A row of dots telling which page of a page list is shown: the current dot
// in the picture's first half, the others in its second. Nothing in the
// game sets the count or the current dot, so it draws nothing until a list
// does.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_transform3.hpp"
#include "resources/g_sprite.hpp"

namespace pugi {
class xml_node;
}

namespace VEX_GF {

class gPageDots : public VEX::XS_TRANSFORM3 {
public:
  explicit gPageDots(const std::string &file);
  // Attribute `file` for the picture, child `TRANSFORM` for the transform.
  explicit gPageDots(const pugi::xml_node &element);

  // The dot is half the picture wide, anchored on its middle left.
  void load_texture();
  void unload_texture();
  void set_position(float x, float y) { position.set(x, y, position.z); }
  // With more than one dot: a row from the world position, the first dot
  // count / 2 dot widths to the left.
  void draw();

  uint32_t count = 0;
  uint32_t current = 0;
  G_SPRITE sprite;
};

} // namespace VEX_GF
