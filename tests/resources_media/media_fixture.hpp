// A data folder of small images and XML files, mounted by a resource manager
// whose textures come from a renderer on the recording device; the manager
// and an input state are the engine's live ones while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {

// Upper-left and lower-right corners of a drawn quad on the screen, their
// texture coordinates, the device texture it was drawn with (0 for none)
// and the colour of its first corner.
struct DRAWN_QUAD {
  float x0, y0, x1, y1;
  uint32_t texture;
  float u0, v0, u1, v1;
  uint32_t color;
};

class MediaFixture : public RecordingRenderer {
protected:
  void TearDown() override;

  // A width x height PNG at Resources/<name>.
  void image(const std::string &name, int32_t width, int32_t height);
  void text(const std::string &name, const std::string &content);
  // Mounts the data folder and the given folders below it and makes the
  // manager the engine's.
  void mount(std::initializer_list<const char *> folders = {});

  // References held on the entry of that name; -1 when there is none.
  int32_t references(const std::string &name) const;
  bool loaded(const std::string &name) const;
  // Every quad queued since the last call.
  std::vector<DRAWN_QUAD> drawn();

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::unique_ptr<XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
  XC_INPUT input;

private:
  // The device texture bound last, kept across drawn() calls as the
  // renderer binds only on a change.
  uint32_t bound_texture = 0;
};

} // namespace VEX
