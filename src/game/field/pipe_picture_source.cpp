/*
 * Finds the atlas file's path the first time the atlas is asked for. Texture requests are passed
 * on to the global resource manager, which is checked on every call because it may be absent.
 */
#include "game/field/pipe_picture_source.hpp"

#include <utility>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

PIPE_PICTURE_SOURCE::PIPE_PICTURE_SOURCE(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

const ELEMENT_ATLAS &PIPE_PICTURE_SOURCE::atlas() {
  // The count goes up before loading, so a failed load is never tried again.
  if (atlasReads_ == 0) {
    ++atlasReads_;
    std::string folder = dataFolder_;
    if (folder.empty() && VEX::XC_FILE_SYSTEM::instance)
      folder = VEX::XC_FILE_SYSTEM::instance->get_resources_folder();
    // Joins folder and file with exactly one slash; an empty folder leaves the path relative.
    if (!folder.empty() && folder.back() != '/')
      folder += '/';
    atlas_.load_file(folder + ATLAS_FILE);
  }
  return atlas_;
}

VEX::XC_TEXTURE *PIPE_PICTURE_SOURCE::take_texture() {
  return VEX::xcRESOURCE_MANAGER
             ? VEX::xcRESOURCE_MANAGER->get_texture(TEXTURE_NAME)
             : nullptr;
}

void PIPE_PICTURE_SOURCE::release_texture(VEX::XC_TEXTURE *texture) {
  if (VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->release_texture(texture);
}

PIPE_PICTURE_SOURCE &PIPE_PICTURE_SOURCE::shared() {
  static PIPE_PICTURE_SOURCE source;
  return source;
}

} // namespace game
