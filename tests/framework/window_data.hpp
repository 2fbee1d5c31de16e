// A scratch data folder for the window suites: files written under
// Resources/xml, a white picture for backgrounds, and the folder mounted as
// the engine's "xml" repository with textures made by a renderer. The
// engine's resource manager is cleared again when the object ends.
#pragma once

#include <memory>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace framework_tests {

class WINDOW_DATA {
public:
  // "xml white.png": 16 x 16 opaque white.
  WINDOW_DATA() {
    VEX::XS_IMAGE white;
    white.width = white.height = 16;
    white.pixels.assign(16 * 16 * 4, 255);
    file_fixtures::write_file(temp.file("Resources/xml/white.png"),
                              VEX::encode_png(white));
  }
  ~WINDOW_DATA() {
    if (VEX::xcRESOURCE_MANAGER == resources.get())
      VEX::xcRESOURCE_MANAGER = nullptr;
  }

  const std::string &folder() const { return temp.path(); }
  void write(const std::string &name, const std::string &text) {
    file_fixtures::write_file(temp.file("Resources/xml/" + name), text);
  }
  void mount(VEX::XC_RENDERER &renderer) {
    files = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
    textures = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(renderer);
    resources = std::make_unique<VEX::XC_RESOURCE_MANAGER>(
        *files, textures.get(), nullptr);
    resources->add_repository("xml");
    VEX::xcRESOURCE_MANAGER = resources.get();
  }

private:
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> textures;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> resources;
};

} // namespace framework_tests
