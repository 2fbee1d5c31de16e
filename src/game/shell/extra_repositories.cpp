/*
 * Mounts each path listed in an XML resource as an extra repository of the resource manager and
 * records the ones that mounted, so that unloading removes exactly those.
 */
#include "game/shell/extra_repositories.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

std::vector<std::string> gExtraRepositories;

bool load_extra_repositories(const std::string &resource_name) {
  VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER;
  pugi::xml_document *document =
      resources ? resources->get_xml(resource_name) : nullptr;
  if (!document)
    return false;
  if (!gExtraRepositories.empty())
    unload_extra_repositories();
  for (const pugi::xml_node entry : document->document_element().children()) {
    const pugi::xml_attribute value = entry.attribute("value");
    if (entry.type() != pugi::node_element || !value)
      continue;
    // Only paths for which the manager does not answer NOTHING_FOUND are recorded, so unload
    // removes only repositories this list added.
    if (resources->add_repository(value.as_string()) !=
        VEX::XC_RESOURCE_MANAGER::NOTHING_FOUND)
      gExtraRepositories.push_back(value.as_string());
  }
  resources->release_xml(document);
  return true;
}

void unload_extra_repositories() {
  if (VEX::xcRESOURCE_MANAGER)
    for (const std::string &path : gExtraRepositories)
      VEX::xcRESOURCE_MANAGER->remove_repository(path);
  gExtraRepositories.clear();
}

} // namespace game
