/*
 * Passes level document requests and releases to the resource manager given at construction or,
 * without one, to the engine's current manager, looked up anew at each call; with neither, get_xml
 * gives null and release_xml does nothing, as it also does for a null document.
 */
#include "game/field/resource_level_document_source.hpp"

#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

VEX::XC_RESOURCE_MANAGER *RESOURCE_LEVEL_DOCUMENT_SOURCE::manager() const {
  return manager_ ? manager_ : VEX::xcRESOURCE_MANAGER;
}

const pugi::xml_document *
RESOURCE_LEVEL_DOCUMENT_SOURCE::get_xml(const std::string &name) {
  VEX::XC_RESOURCE_MANAGER *resources = manager();
  return resources ? resources->get_xml(name) : nullptr;
}

void RESOURCE_LEVEL_DOCUMENT_SOURCE::release_xml(
    const pugi::xml_document *document) {
  VEX::XC_RESOURCE_MANAGER *resources = manager();
  if (document && resources)
    resources->release_xml(document);
}

} // namespace game
