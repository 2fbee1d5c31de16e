/*
 * Reads the cursor's image name from an XML resource into a sprite anchored at its upper-left
 * corner, and draws that sprite at the mouse position while visible.
 */
#include "resources/g_cursor.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_resource_manager.hpp"

using namespace VEX;

namespace VEX_GF {

bool G_CURSOR::load(const std::string &name) {
  pugi::xml_document *document =
      xcRESOURCE_MANAGER ? xcRESOURCE_MANAGER->get_xml(name) : nullptr;
  if (!document)
    return false;
  // The name is copied out because the document is handed back before returning.
  const std::string file =
      document->document_element().child("file").child_value();
  if (sprite)
    sprite->set_file(file);
  else
    sprite = std::make_unique<G_SPRITE>(file);
  // An upper-left hot spot at offset 0,0 puts the image's corner exactly on the mouse point.
  sprite->set_hot_spot(HS_UL, 0, 0);
  xcRESOURCE_MANAGER->release_xml(document);
  return true;
}

void G_CURSOR::draw() {
  if (visible && sprite && xcMOUSE)
    sprite->draw_at(float(xcMOUSE->x), float(xcMOUSE->y), 0, 1, 1);
}

void G_CURSOR::load_texture() {
  if (sprite)
    sprite->load_texture();
}

void G_CURSOR::unload_texture() {
  if (sprite)
    sprite->unload_texture();
}

} // namespace VEX_GF
