/*
 * Draws a page indicator row with one sprite whose picture is split into two frames side by side:
 * the first for the current page, the second for the others. Each frame the sprite is redrawn at
 * every dot position.
 */
#include "framework/g_page_dots.hpp"

#include <pugixml.hpp>

#include "platform/xc_texture.hpp"

namespace VEX_GF {

gPageDots::gPageDots(const std::string &file) {
  sprite.set_file(file);
}

gPageDots::gPageDots(const pugi::xml_node &element) {
  sprite.set_file(element.attribute("file").as_string());
  if (const pugi::xml_node transform = element.child("TRANSFORM"))
    by_str(transform.text().as_string());
}

void gPageDots::load_texture() {
  sprite.load_texture();
  if (const VEX::XC_TEXTURE *texture = sprite.get_texture())
    sprite.set_width(static_cast<float>(texture->size.x) / 2.0f);
  sprite.set_hot_spot(VEX::HS_ML, 0.0f, 0.0f);
}

void gPageDots::unload_texture() {
  sprite.unload_texture();
}

void gPageDots::draw() {
  if (count <= 1)
    return;
  const VEX::XS_VECTOR3 origin = world().position;
  const float width = sprite.get_width();
  // With count 4, width 10 and origin x 100, count / 2 is 2, so the dots sit at 80, 90, 100 and
  // 110.
  const float first = origin.x - width * static_cast<float>(count / 2);
  for (uint32_t dot = 0; dot < count; ++dot) {
    sprite.set_frame(2, 1, dot == current ? 0 : 1);
    sprite.draw_at(first + width * static_cast<float>(dot), origin.y, 0.0f,
                   1.0f, 1.0f);
  }
}

} // namespace VEX_GF
