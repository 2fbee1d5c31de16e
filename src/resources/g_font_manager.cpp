/*
 * Builds the named bitmap fonts from the font list held by the resource manager and keeps them in
 * a name-ordered map. One process-wide manager is made on first use.
 */
#include "resources/g_font_manager.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

using namespace VEX;

namespace VEX_GF {

G_FONT_MANAGER *fGetFontManager() {
  // A function-local static, so construction happens on the first call.
  static G_FONT_MANAGER manager;
  return &manager;
}

bool G_FONT_MANAGER::load(const std::string &list) {
  XC_RESOURCE_MANAGER *resources = xcRESOURCE_MANAGER;
  pugi::xml_document *document = resources ? resources->get_xml(list) : nullptr;
  if (!document)
    return false;
  const pugi::xml_node root = document->child("fonts");
  // The list document is handed back on every path out of load once it was taken.
  if (!root) {
    resources->release_xml(document);
    return false;
  }
  for (const pugi::xml_node &entry : root.children()) {
    // Skips comments and text between entries.
    if (entry.type() != pugi::node_element)
      continue;
    const pugi::xml_attribute name = entry.attribute("name");
    const pugi::xml_attribute page = entry.attribute("texture");
    const pugi::xml_attribute description_name = entry.attribute("xml");
    // has_font is checked before the description or texture is taken, so a repeated name costs no
    // resource references.
    if (!name || !page || !description_name || has_font(name.value()))
      continue;
    pugi::xml_document *description =
        resources->get_xml(description_name.value());
    if (!description) {
      resources->tell_missing(description_name.value());
      continue;
    }
    // Taken once per font; release_textures gives back exactly this one reference.
    XC_TEXTURE *texture = resources->get_texture(page.value());
    fonts[name.value()] = std::make_unique<XC_FONT>(description->child("font"),
                                                    texture, BUFFER_SIZE);
    // The description is handed back as soon as its font is built.
    resources->release_xml(description);
  }
  resources->release_xml(document);
  return true;
}

XC_FONT *G_FONT_MANAGER::find(const std::string &name) const {
  const auto found = fonts.find(name);
  return found == fonts.end() ? nullptr : found->second.get();
}

bool G_FONT_MANAGER::has_font(const std::string &name) const {
  return fonts.count(name) != 0;
}

int32_t G_FONT_MANAGER::release_textures() {
  if (!xcRESOURCE_MANAGER)
    return 0;
  for (const auto &font : fonts)
    xcRESOURCE_MANAGER->release_texture(font.second->get_texture());
  // The answer is whatever the garbage-collection pass reports unloading, after one release per
  // font.
  return xcRESOURCE_MANAGER->collect_garbage();
}

} // namespace VEX_GF
