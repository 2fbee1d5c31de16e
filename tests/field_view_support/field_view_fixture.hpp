// A data folder in the game's layout with synthetic atlases for every id the
// field's drawing asks for (and the pictures it takes whole), mounted by a
// resource manager over a renderer on the recording device; the manager and
// the folder are the engine's while a test runs. Tests change the atlases
// or the configuration before mount().
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field_view_support/drawn_quads.hpp"
#include "field_view_support/synthetic_atlas.hpp"
#include "game/field/level_data.hpp"
#include "game_field/test_field_host.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace field_view_test {

// Every id of the game-elements atlas the field asks for, with the sizes
// the game's pictures have: 50 px cells, two-cell pipes 100 x 50, the 2x2
// special pipes and the tiles 100 x 100.
SYNTHETIC_ATLAS field_elements_atlas();
// The decor of two groups, 18 pictures each.
SYNTHETIC_ATLAS decor_atlas(int32_t firstGroup, int32_t secondGroup);

// The data folder and its resource manager, over any renderer (the
// recording one or a window's).
class FIELD_TEST_DATA {
public:
  FIELD_TEST_DATA();
  // Gives back the destruction mark and leaves the engine without the
  // manager and the folder.
  ~FIELD_TEST_DATA();
  FIELD_TEST_DATA(const FIELD_TEST_DATA &) = delete;
  FIELD_TEST_DATA &operator=(const FIELD_TEST_DATA &) = delete;

  // Writes the atlases and pictures, mounts the data folder and the
  // graphics folders over the renderer's textures, and makes the manager
  // and the folder the engine's. Once per test.
  void mount(VEX::XC_RENDERER &renderer);
  // A file of the data folder.
  void write(const std::string &path, const std::string &text);
  // References held on a resource; -1 when there is none.
  int32_t references(const std::string &name) const;
  // The sum over every picture the drawing takes.
  int32_t picture_references() const;
  QUAD_DECODER &decoder() { return decoder_; }

  SYNTHETIC_ATLAS elements = field_elements_atlas();
  // By resource name of the picture; the atlases with a description are
  // written to xml/atlas/<name>.xml.
  std::map<std::string, SYNTHETIC_ATLAS> decor;
  std::map<std::string, SYNTHETIC_ATLAS> pictures;

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keepCurrentFolder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> fs;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;

private:
  QUAD_DECODER decoder_;
};

class FIELD_VIEW_FIXTURE : public VEX::RecordingRenderer {
protected:
  void mount() {
    files.mount(*renderer);
    device->forget();
  }
  // The sprites queued since the last call (the batch is flushed first).
  std::vector<DRAWN_SPRITE> sprites();

  // Declared first: the drawing objects of a test go before the data.
  FIELD_TEST_DATA files;
  game::test::TEST_FIELD_HOST host;
  game::LEVEL_DATA data;
};

} // namespace field_view_test
