/*
 * Reads one sound item's attributes from XML and hands its sound back to the resource manager.
 */
#include "resources/g_sound_bank_item.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX_GF {

void G_SOUND_BANK_ITEM::load_xml(const pugi::xml_node &node) {
  name = node.attribute("name").as_string();
  path = node.attribute("path").as_string();
  streamed = node.attribute("streamed").as_bool() ? 1 : 0;
  looped = node.attribute("looped").as_bool() ? 1 : 0;
  cnt_buffers = VEX::text_to_int(node.attribute("cnt_buffers").as_string());
}

void G_SOUND_BANK_ITEM::release() {
  if (sound && VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->release_sound(sound);
  // Cleared whether or not a reference was handed back, so a later group load takes a fresh sound.
  sound = nullptr;
}

} // namespace VEX_GF
