/*
 * Builds help-page items from XML elements and sizes and draws them. Each item may hold a picture
 * sprite tied to the item's transform, a text fetched from the string table and a font found by
 * name. Width and height come from the text when there is both a text and a font, otherwise from
 * the picture. gPages_Help::create_item makes one item per element and ignores the index.
 */
#include "game/menus/g_pages_help.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "game/shell/game_application.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_sprite.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

gHelpItem::gHelpItem(const pugi::xml_node &element) {
  if (const pugi::xml_attribute a = element.attribute("picture")) {
    picture = std::make_unique<VEX_GF::G_SPRITE>(std::string(a.value()));
    // Parenting the sprite to the item's transform makes the picture follow the item's position;
    // draw then calls picture->draw() with no position of its own.
    picture->get_transform()->parent = &transform;
  }
  if (const pugi::xml_attribute a = element.attribute("text"))
    text = fGetStringTable().get_wide(a.value());
  const pugi::xml_attribute name = element.attribute("font");
  // With no font manager the font stays null, so sizing and drawing fall back to the picture
  // alone.
  if (VEX_GF::G_FONT_MANAGER *fonts = VEX_GF::fGetFontManager())
    font = fonts->find(name ? name.value() : "default");
}

gHelpItem::~gHelpItem() = default;

int32_t gHelpItem::get_width() {
  if (!text.empty() && font) {
    // Only the first line sets the width: for L"Hi\nLonger" the substring is L"Hi"; with no
    // newline, find gives npos and substr keeps the whole text.
    const std::wstring first_line = text.substr(0, text.find(L'\n'));
    return font->text_width(first_line.c_str());
  }
  return picture ? static_cast<int32_t>(picture->get_width()) : 0;
}

int32_t gHelpItem::get_height() {
  if (!text.empty() && font)
    return VEX::XC_FONT::count_lines(text.c_str()) * font->get_line_height();
  return picture ? static_cast<int32_t>(picture->get_height()) : 0;
}

void gHelpItem::load_resources() {
  if (picture)
    picture->load_texture();
}

void gHelpItem::unload_resources() {
  if (picture)
    picture->unload_texture();
}

void gHelpItem::draw() {
  if (picture)
    picture->draw();
  if (text.empty() || !font)
    return;
  const VEX::XS_TRANSFORM3 at = transform.world();
  // y is the item's world y minus half the text height: three lines of 20 px start at y - 30.
  font->draw_text(static_cast<int32_t>(at.position.x),
                  static_cast<int32_t>(at.position.y - get_height() / 2),
                  text.c_str());
}

VEX_GF::G_PAGES_ITEM *gPages_Help::create_item(const pugi::xml_node &element,
                                               int32_t /*index*/) {
  return new gHelpItem(element);
}

} // namespace game
