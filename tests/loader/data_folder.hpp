// A temporary data folder for the loading-screen suites: splash images and
// the screen's description written into it, then mounted through a file
// system and a resource manager that become the engine's.
#pragma once

#include <memory>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {

class DATA_FOLDER {
public:
  ~DATA_FOLDER() {
    if (xcRESOURCE_MANAGER == manager.get())
      xcRESOURCE_MANAGER = nullptr;
  }

  // A w x h PNG of one colour (r, g, b opaque) under Resources.
  void image(const std::string &path, uint8_t r, uint8_t g, uint8_t b,
             int32_t w = 64, int32_t h = 32) {
    XS_IMAGE picture;
    picture.width = w;
    picture.height = h;
    for (int32_t i = 0; i < w * h; ++i)
      picture.pixels.insert(picture.pixels.end(), {r, g, b, 255});
    file_fixtures::write_file(temp.file("Resources/" + path),
                              encode_png(picture));
  }
  void description(const std::string &xml) {
    file_fixtures::write_file(temp.file("Resources/xml/screen_loading.xml"),
                              xml);
  }
  // The data folder becomes current; "xml" is mounted when it is there.
  void mount() {
    files = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    manager = std::make_unique<XC_RESOURCE_MANAGER>(*files, nullptr, nullptr);
    manager->add_repository("xml");
    xcRESOURCE_MANAGER = manager.get();
  }

private:
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<XC_FILE_SYSTEM> files;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
};

} // namespace VEX
