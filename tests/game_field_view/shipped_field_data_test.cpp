// The field's pictures and tuning as the game ships them, loaded from the
// built Resources folder through the real resource manager: every wall and
// obstacle piece of each wall theme the configuration names has a size, the
// water pictures have the sizes the water layer's offsets are drawn for, the
// water band's frames are wide enough to tile the screen, and its frame
// time is configured.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game/field_view/water_animation.hpp"
#include "game_field/field_builder.hpp"
#include "game_field/test_field_host.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/archive_password.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {
namespace {

// Unlike the effects fixture, the file system is rooted directly at the shipped root, and the
// configuration is loaded in SetUp so that every test and copy_config can read it.
class ShippedFieldData : public VEX::RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    fs = std::make_unique<VEX::XC_FILE_SYSTEM>(FLUMARA_SHIPPED_ROOT);
    factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
    manager =
        std::make_unique<VEX::XC_RESOURCE_MANAGER>(*fs, factory.get(), nullptr);
    // Only the empty repository is added without checking its result.
    manager->add_repository("");
    ASSERT_EQ(manager->add_repository("graphics/main"), 1);
    ASSERT_EQ(manager->add_repository("graphics/gui"), 1);
    ASSERT_EQ(manager->add_repository("xml/Config", VEX::archive_password()),
              1);
    VEX::xcRESOURCE_MANAGER = manager.get();
    VEX::xcFILE_SYSTEM = fs.get();
    // The configuration is loaded after the globals are set, and the assertion stops the test if
    // the password-protected archive gave no document.
    config.load(manager.get());
    ASSERT_TRUE(config.is_loaded());
  }
  void TearDown() override {
    // release_destruction_mark is static and so not tied to one FIELD_RENDERER, which is why each
    // test releases it explicitly instead of leaving it to a destructor.
    FIELD_RENDERER::release_destruction_mark();
    VEX::xcRESOURCE_MANAGER = nullptr;
    VEX::xcFILE_SYSTEM = nullptr;
  }
  // The configuration's own values for the keys the field reads.
  void copy_config(const std::string &key) {
    // Only the one key is copied, so any component reading the host sees the shipped value for it
    // and the test host's own values for everything else.
    host.config[key] = config.get_float(key);
  }

  std::unique_ptr<VEX::XC_FILE_SYSTEM> fs;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
  VEX::GAME_CONFIG config;
  test::TEST_FIELD_HOST host;
  // A 15 by 12 level shared by every test; setup only needs some field to lay out.
  LEVEL_DATA data = test::make_level(15, 12);
};

TEST_F(ShippedFieldData, EveryWallThemeHasAllItsPieces) {
  std::set<int32_t> themes;
  for (int32_t level = 1; level <= 200; ++level) {
    const int32_t theme =
        config.get_int("obstacle3_type_level" + std::to_string(level));
    // Themes of 1 or less, such as 0 or a negative value, count as theme 1, and the set drops
    // repeats. For example, values 0, 2, 2 and 3 give the themes {1, 2, 3}.
    themes.insert(theme > 1 ? theme : 1);
  }
  for (const int32_t theme : themes) {
    // The renderer is put at level 1 with the theme written to that level's key, so each theme is
    // loaded through the same path the game uses for a real level.
    host.level = 1;
    host.config["obstacle3_type_level1"] = float(theme);
    FIELD_RENDERER field(host);
    field.setup(&data);
    field.load_sprites();
    for (int32_t piece = 1; piece <= FIELD_RENDERER::OBSTACLE_VARIANTS;
         ++piece) {
      // Only obstacle type 3 is checked across every variant, since it is the one whose pictures
      // change with the wall theme.
      const VEX::XC_MESH *sprite = field.obstacle_sprite(3, piece);
      ASSERT_NE(sprite, nullptr);
      EXPECT_GT(sprite->width(), 0.0f) << "theme " << theme << " " << piece;
      EXPECT_GT(sprite->height(), 0.0f) << "theme " << theme << " " << piece;
    }
    // The other obstacle types are checked only on their first piece, and the sprite is
    // dereferenced without a null check.
    for (int32_t type = 1; type <= FIELD_RENDERER::OBSTACLE_TYPES; ++type)
      EXPECT_GT(field.obstacle_sprite(type, 1)->width(), 0.0f) << type;
  }
}

TEST_F(ShippedFieldData, WaterPicturesHaveTheirChannelSizes) {
  FIELD_RENDERER field(host);
  field.setup(&data);
  field.load_sprites();
  // These are the expected pixel sizes of water kinds 1 to 7; kinds 4 to 7 all share 36 by 36.
  const struct {
    int32_t kind, width, height;
  } sizes[] = {{1, 24, 50}, {2, 50, 24}, {3, 24, 21}, {4, 36, 36},
               {5, 36, 36}, {6, 36, 36}, {7, 36, 36}};
  for (const auto &s : sizes) {
    EXPECT_EQ(field.water_sprite_size(s.kind).width, s.width) << s.kind;
    EXPECT_EQ(field.water_sprite_size(s.kind).height, s.height) << s.kind;
    // Every animation frame of a kind must have the same width as the kind's reported size.
    for (int32_t frame = 1; frame <= FIELD_RENDERER::WATER_FRAMES; ++frame)
      EXPECT_EQ(field.water_sprite(s.kind, frame)->width(), float(s.width))
          << s.kind << " frame " << frame;
  }
}

TEST_F(ShippedFieldData, WaterBandTilesTheScreenAndIsTimed) {
  // The key must exist as text and also read as a positive number.
  EXPECT_FALSE(config.get_string(WATER_ANIMATION::FRAME_TIME_KEY).empty());
  EXPECT_GT(config.get_float(WATER_ANIMATION::FRAME_TIME_KEY), 0.0f);
  // Copying the key lets band.load read the shipped value, which the next check compares with the
  // configuration's own.
  copy_config(WATER_ANIMATION::FRAME_TIME_KEY);
  WATER_ANIMATION band;
  band.load(host);
  EXPECT_FLOAT_EQ(band.frame_time(),
                  config.get_float(WATER_ANIMATION::FRAME_TIME_KEY));
  for (int32_t frame = 1; frame <= WATER_ANIMATION::FRAMES; ++frame) {
    // Each frame must be at least COPY_STEP wide, because the copies are laid COPY_STEP apart and
    // a narrower frame would leave gaps between them.
    EXPECT_GE(band.frame_sprite(frame)->width(), WATER_ANIMATION::COPY_STEP)
        << frame;
    EXPECT_GT(band.frame_sprite(frame)->height(), 0.0f) << frame;
  }
}

} // namespace
} // namespace game
