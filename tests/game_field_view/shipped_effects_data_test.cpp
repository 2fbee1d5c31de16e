// The game's own data, as the build lays it out, holds what the effects and
// the debug grid ask for: read through the real resource manager, the
// configuration store and the font list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "game/field_view/atlas_sprite.hpp"
#include "game/field_view/bonus_icon_effects.hpp"
#include "game/field_view/field_debug_grid.hpp"
#include "game/field_view/game_effects.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/archive_password.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {
namespace {

class ShippedEffectsData : public VEX::RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    // The file system is rooted at the parent of the built resources folder, not at the folder
    // itself, and every repository below is added under that root.
    const std::filesystem::path resources = FLUMARA_RESOURCES_DIR;
    // A failed assertion in SetUp ends the test at once, so a build without its data reports this
    // message and not a string of missing-picture failures.
    ASSERT_TRUE(std::filesystem::is_directory(resources))
        << "build the data first (target resources)";
    files =
        std::make_unique<VEX::XC_FILE_SYSTEM>(resources.parent_path().string());
    factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
    manager = std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, factory.get(),
                                                         nullptr);
    manager->add_repository("");
    // Each of these repositories must answer exactly 1 from add_repository, and the failing name
    // is printed; the empty repository above is added without a check.
    for (const char *repository : {"xml", "graphics/main", "graphics/gui",
                                   "graphics/main/interface", "fonts"})
      ASSERT_EQ(manager->add_repository(repository), 1) << repository;
    // The configuration repository is an archive and opens only with the password; without it the
    // GAME_CONFIG load in the test finds nothing.
    ASSERT_EQ(manager->add_repository("xml/Config", VEX::archive_password()),
              1);
    // The globals point at objects this fixture owns, so TearDown must clear them before the
    // unique_ptrs destroy those objects.
    VEX::xcRESOURCE_MANAGER = manager.get();
    VEX::xcFILE_SYSTEM = files.get();
  }
  void TearDown() override {
    // The font textures loaded by the test are released first, while the globals still point at
    // this fixture's manager.
    VEX_GF::fGetFontManager()->release_textures();
    VEX::xcRESOURCE_MANAGER = nullptr;
    VEX::xcFILE_SYSTEM = nullptr;
  }

  file_fixtures::CURRENT_FOLDER_KEEPER keepCurrentFolder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
};

TEST_F(ShippedEffectsData, HoldsThePicturesFontsAndKeysOfTheEffects) {
  // The explosion frames are looked up by name as main_animations_explosion_1 up to FRAME_COUNT,
  // counted from 1 and inclusive.
  const ELEMENT_ATLAS atlas = read_data_atlas(ELEMENTS_ATLAS_FILE);
  for (int32_t frame = 1; frame <= GAME_EFFECT::FRAME_COUNT; ++frame) {
    const ATLAS_RECT rect =
        atlas.find("main_animations_explosion_" + std::to_string(frame));
    // A rectangle with zero width or height is how a name the atlas lacks shows up here.
    EXPECT_GT(rect.width, 0.0f) << frame;
    EXPECT_GT(rect.height, 0.0f) << frame;
  }
  for (const char *picture :
       {GAME_EFFECT::COIN_PICTURE, GAME_EFFECT::STAR_PICTURE,
        BONUS_ICON_EFFECT::DESTRUCTION_PICTURE,
        BONUS_ICON_EFFECT::COMPLETION_PICTURE,
        FIELD_DEBUG_GRID::LINE_PICTURE}) {
    VEX::XC_TEXTURE *texture = manager->get_texture(picture);
    // The test takes the renderer's default texture as the sign of a picture that could not be
    // found.
    EXPECT_NE(texture, renderer->get_default_texture()) << picture;
    // Each get_texture is balanced by a release_texture, so the manager's references end where
    // they began.
    manager->release_texture(texture);
  }
  // The font list must be loaded before game_font can find the effect and grid fonts by name.
  ASSERT_TRUE(VEX_GF::fGetFontManager()->load("xml fonts.xml"));
  EXPECT_NE(game_font(BONUS_ICON_EFFECT::SCORE_FONT), nullptr);
  EXPECT_NE(game_font(FIELD_DEBUG_GRID::LABEL_FONT), nullptr);
  VEX::GAME_CONFIG config;
  config.load(manager.get());
  ASSERT_TRUE(config.is_loaded());
  // Each key must hold a positive value; a zero here would also fail the check.
  for (const char *key :
       {GAME_EFFECT::FRAME_TIME_KEY, BONUS_ICON_EFFECT::DISTANCE_KEY,
        BONUS_ICON_EFFECT::TOTAL_TIME_KEY})
    EXPECT_GT(config.get_float(key), 0.0f) << key;
}

} // namespace
} // namespace game
