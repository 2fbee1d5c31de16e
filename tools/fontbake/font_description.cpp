/*
 * Writes the baked font as its XML description with pugixml. The document holds an info element, a
 * common element, a single page and one char element per glyph, and is serialized to a UTF-8
 * string.
 */
#include "fontbake/font_description.hpp"

#include <sstream>

#include <pugixml.hpp>

namespace fontbake {

std::string font_description_xml(const baked_font &font,
                                 const std::string &page_file) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child("font");

  pugi::xml_node info = root.append_child("info");
  info.append_attribute("face") = font.face.c_str();
  info.append_attribute("size") = font.size;
  // Marks the ids as Unicode code points, which is what baked_glyph.code holds.
  info.append_attribute("unicode") = 1;
  info.append_attribute("spacing") = "1,1";

  pugi::xml_node common = root.append_child("common");
  common.append_attribute("lineHeight") = font.line_height;
  common.append_attribute("base") = font.base;
  common.append_attribute("scaleW") = font.page_width;
  common.append_attribute("scaleH") = font.page_height;
  // One page and no packed channels: every glyph sits on page 0 and uses all of its colour
  // channels.
  common.append_attribute("pages") = 1;
  common.append_attribute("packed") = 0;

  pugi::xml_node page = root.append_child("pages").append_child("page");
  page.append_attribute("id") = 0;
  page.append_attribute("file") = page_file.c_str();

  pugi::xml_node chars = root.append_child("chars");
  // The count equals the number of char elements that follow.
  chars.append_attribute("count") = static_cast<int>(font.glyphs.size());
  for (const baked_glyph &glyph : font.glyphs) {
    pugi::xml_node node = chars.append_child("char");
    node.append_attribute("id") = glyph.code;
    node.append_attribute("x") = glyph.x;
    node.append_attribute("y") = glyph.y;
    node.append_attribute("width") = glyph.width;
    node.append_attribute("height") = glyph.height;
    node.append_attribute("xoffset") = glyph.xoffset;
    node.append_attribute("yoffset") = glyph.yoffset;
    node.append_attribute("xadvance") = glyph.xadvance;
    node.append_attribute("page") = 0;
    // The value 15 sets all four channel bits, since each glyph's pixels are full RGBA.
    node.append_attribute("chnl") = 15;
  }
  std::ostringstream out;
  // Indents with two spaces and writes the declaration and attributes as UTF-8 into the returned
  // string.
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

} // namespace fontbake
