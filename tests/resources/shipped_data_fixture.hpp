// A recording renderer over the built Resources/ folder with the game's
// repositories mounted as the game mounts them and its configuration loaded,
// for the suites that check the game's own data. The engine's resource and
// file globals point at this fixture's objects while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/game_config.hpp"
#include "resources/game_repositories.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace resource_tests {

class SHIPPED_DATA_FIXTURE : public VEX::RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    fs = std::make_unique<VEX::XC_FILE_SYSTEM>(FLUMARA_BUILD_FOLDER);
    factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
    manager =
        std::make_unique<VEX::XC_RESOURCE_MANAGER>(*fs, factory.get(), nullptr);
    ASSERT_TRUE(mount_game_repositories(*manager, *fs));
    VEX::xcRESOURCE_MANAGER = manager.get();
    VEX::xcFILE_SYSTEM = fs.get();
    config.load(manager.get());
    ASSERT_TRUE(config.is_loaded());
  }
  void TearDown() override {
    VEX::xcRESOURCE_MANAGER = nullptr;
    VEX::xcFILE_SYSTEM = nullptr;
  }

  // The file system makes the data folder current; the keeper gives the
  // test's folder back.
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> fs;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
  VEX::GAME_CONFIG config;
};

} // namespace resource_tests
