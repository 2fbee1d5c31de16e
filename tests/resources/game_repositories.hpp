// The repositories the game mounts at start-up, over a built Resources/
// folder: the main repository, "xml", the configuration archive and every
// folder that xml/resource_list.xml names. For the suites that read the
// game's own data.
#pragma once

#include <pugixml.hpp>

#include "platform/xc_file_system.hpp"
#include "resources/archive_password.hpp"
#include "resources/xc_resource_manager.hpp"

namespace resource_tests {

// False when the main repository, the configuration archive or the
// resource list cannot be read.
inline bool mount_game_repositories(VEX::XC_RESOURCE_MANAGER &manager,
                                    VEX::XC_FILE_SYSTEM &files) {
  if (manager.add_repository("") != 1)
    return false;
  manager.add_repository("xml");
  if (manager.add_repository("xml/Config", VEX::archive_password()) != 1)
    return false;
  pugi::xml_document list;
  if (!list.load_file(
          (files.get_resources_folder() + "xml/resource_list.xml").c_str()))
    return false;
  for (const pugi::xml_node &repository :
       list.child("resources").children("repository"))
    manager.add_repository(repository.attribute("value").value());
  return true;
}

} // namespace resource_tests
