/*
 * Implements a wide-text label drawn through the widget transform by a font that it either borrows
 * or builds itself. load_textures fetches the texture by name. On the first call it loads the XML
 * description and builds the font; on later calls it only rebinds the font mesh's texture.
 * release_textures returns the built font's texture and falls back to the default texture. The
 * spacing and colour setters store their values for build_font, and pass them on at once when a
 * font already exists.
 */
#include "gui/xc_gui_wlabel.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_WLABEL::XC_GUI_WLABEL(int32_t id) : XC_GUI_OBJECT(id) {
  widget_type = GT_WLABEL;
}

XC_GUI_WLABEL::XC_GUI_WLABEL(int32_t id, XC_FONT *shared_font,
                             const std::wstring &label_text)
    : XC_GUI_OBJECT(id), text(label_text), font(shared_font) {
  widget_type = GT_WLABEL;
}

XC_GUI_WLABEL::XC_GUI_WLABEL(int32_t id, const std::string &description_name,
                             const std::string &texture_name,
                             const std::wstring &label_text)
    : XC_GUI_OBJECT(id), text(label_text), font_name(description_name),
      font_texture_name(texture_name) {
  widget_type = GT_WLABEL;
}

XC_GUI_WLABEL::~XC_GUI_WLABEL() = default;

void XC_GUI_WLABEL::draw() {
  if (font)
    font->print_transformed(transform, alignment, text.c_str());
}

float XC_GUI_WLABEL::get_width() const {
  return font ? float(font->text_width(text.c_str())) : 0.0f;
}

float XC_GUI_WLABEL::get_height() const {
  return font ? float(font->get_line_height()) : 0.0f;
}

void XC_GUI_WLABEL::load_textures() {
  // A borrowed font's texture is its owner's business.
  if (font && !own_font)
    return;
  // Fetched before the built check, so both the rebind and the first build use it.
  XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(font_texture_name);
  // built is only set by build_font, which also creates the font, so the font is not null here.
  if (built) {
    if (font->get_mesh())
      font->get_mesh()->set_texture(texture);
    return;
  }
  pugi::xml_document *document = xcRESOURCE_MANAGER->get_xml(font_name);
  if (!document) {
    // No description, no font: the texture has nowhere to go.
    xcRESOURCE_MANAGER->release_texture(texture);
    return;
  }
  build_font(document->child("font"), texture);
  // The document goes back to the manager as soon as the font has been built from its font node.
  xcRESOURCE_MANAGER->release_xml(document);
}

void XC_GUI_WLABEL::release_textures() {
  // A borrowed font has no own_font, so its texture is never released here.
  if (!own_font || !own_font->get_mesh())
    return;
  XC_MESH &quad = *own_font->get_mesh();
  XC_TEXTURE *default_texture = xcRESOURCE_MANAGER->default_texture();
  // A label already on the default texture returns nothing, so a second release in a row does not
  // release twice.
  if (quad.get_texture() == default_texture)
    return;
  xcRESOURCE_MANAGER->release_texture(quad.get_texture());
  quad.set_texture(default_texture);
}

void XC_GUI_WLABEL::build_font(const pugi::xml_node &description,
                               XC_TEXTURE *texture) {
  built_text = text;
  built = true;
  own_font =
      std::make_unique<XC_FONT>(description, texture, int32_t(text.size()) + 1);
  font = own_font.get();
  font->set_color(color.get());
  if (spacing_set) {
    font->letter_spacing = letter_space;
    font->vertical_divisor = float(mid_div);
  }
  if (letter_space != 0)
    font->letter_spacing = letter_space;
  // Applied unconditionally, so a stored 0 overrides the font's own line spacing.
  font->line_spacing = line_space;
}

void XC_GUI_WLABEL::set_letter_space(int32_t n) {
  // Stored even without a font, so build_font can apply it later.
  letter_space = n;
  if (font)
    font->letter_spacing = n;
}

void XC_GUI_WLABEL::set_mid_div(int32_t n) {
  mid_div = n;
  if (font)
    font->vertical_divisor = float(n);
}

void XC_GUI_WLABEL::set_line_space(int32_t n) {
  line_space = n;
  if (font)
    font->line_spacing = n;
}

void XC_GUI_WLABEL::set_color(XS_COLOR new_color) {
  color = new_color;
  if (font)
    font->set_color(color.get());
}

} // namespace VEX
