// The game's own data, as the build lays it out in Resources/, read through
// the real resource manager, configuration store and field drawing: every
// picture the field's ground and pipe layers draw has a size and is no
// default texture, objects.xml names all 49 wall pieces, every wall and
// obstacle piece of each level's wall theme has a size, the water pictures
// have the sizes the water layer's offsets are drawn for, the water band's
// frames tile the screen, and the timers' keys are configured.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "game/field/element_atlas.hpp"
#include "game/field/field_host.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game/field_view/piece_offsets.hpp"
#include "game/field_view/water_animation.hpp"
#include "game_field/field_builder.hpp"
#include "platform/xs_image.hpp"
#include "resources/game_config.hpp"
#include "resources/shipped_data_fixture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {
namespace {

class ShippedFieldData : public resource_tests::SHIPPED_DATA_FIXTURE {
protected:
  void TearDown() override {
    FIELD_RENDERER::release_destruction_mark();
    SHIPPED_DATA_FIXTURE::TearDown();
  }

  // A host that reads this test's configuration store.
  class HOST : public FIELD_HOST {
  public:
    explicit HOST(const VEX::GAME_CONFIG &config) : config_(config) {}
    int32_t config_int(const std::string &key) const override {
      return config_.get_int(key);
    }
    float config_float(const std::string &key) const override {
      return config_.get_float(key);
    }
    int32_t level_number() const override { return level; }
    int32_t level = 1;

  private:
    const VEX::GAME_CONFIG &config_;
  };

  void expect_picture(const VEX::XC_MESH *sprite, const std::string &what) {
    ASSERT_NE(sprite, nullptr) << what;
    EXPECT_GT(sprite->width(), 0.0f) << what;
    EXPECT_GT(sprite->height(), 0.0f) << what;
    EXPECT_NE(sprite->get_texture(), manager->default_texture()) << what;
  }
};

// Every level's tile theme and decor group, and every pack's pictures.
TEST_F(ShippedFieldData, EveryPictureTheGroundAndPipeLayersDraw) {
  HOST host(config);
  LEVEL_DATA data = test::make_level(15, 10);
  for (host.level = 1; host.level <= 45; ++host.level) {
    const std::string level = " on level " + std::to_string(host.level);
    GAME_FIELD_VIEW view(host, data);
    const FIELD_RENDERER &r = view.renderer();
    for (int32_t t = 1; t <= 17; ++t) {
      expect_picture(r.pipe_sprite(t), "pipe " + std::to_string(t) + level);
      if (t <= 12)
        expect_picture(r.pipe_frame_sprite(t),
                       "pipe rim " + std::to_string(t) + level);
    }
    for (int32_t key = 1; key <= 7; ++key)
      expect_picture(r.active_frame_sprite(key),
                     "active frame " + std::to_string(key) + level);
    for (int32_t j = 1; j <= 3; ++j)
      expect_picture(r.glow_sprite(j), "glow " + std::to_string(j) + level);
    for (int32_t k = 1; k <= 4; ++k)
      expect_picture(r.coin_sprite(k), "coin " + std::to_string(k) + level);
    expect_picture(r.tile_sprite(1), "tile" + level);
    EXPECT_GE(r.tile_width(), 50) << level;
    EXPECT_GE(r.tile_height(), 50) << level;
    for (int32_t l = 1; l <= 18; ++l)
      expect_picture(r.decor_sprite(l), "decor " + std::to_string(l) + level);
    expect_picture(r.open_connection_sprite(), "open connection" + level);
    expect_picture(FIELD_RENDERER::destruction_mark(), "destruction mark");
    expect_picture(view.pump_gutter(), "pump gutter");
    expect_picture(view.pump_water(), "pump water");
    if (host.level % 5 == 0) {
      const int32_t pack = host.level / 5;
      view.set_pack_pictures(
          "graphics/main/backs back" + std::to_string(pack) + ".png", true);
      expect_picture(view.pack_background(), "back" + std::to_string(pack));
      expect_picture(view.stripe(), "stripe");
    }
  }
}

TEST_F(ShippedFieldData, ObjectsFileNamesEveryWallPiece) {
  pugi::xml_document *objects = manager->get_xml(PIECE_OFFSETS_FILE);
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(piece_offset_elements_found(objects), PIECE_OFFSET_KEYS);
  EXPECT_EQ(read_piece_offsets(objects).size(), size_t(PIECE_OFFSET_KEYS));
  manager->release_xml(objects);
}

TEST_F(ShippedFieldData, TimerKeysAreConfigured) {
  for (const char *key : {"equipmentAnimationFrameTime",
                          "bottomOpenConnectionGlowAnimationFrameTimeRender",
                          "coinAnimationFrameTime", "coinAnimationDelay",
                          WATER_ANIMATION::FRAME_TIME_KEY})
    EXPECT_GT(config.get_float(key), 0.0f) << key;
}

// Each level names its wall theme; a theme's pieces are all drawn.
TEST_F(ShippedFieldData, EveryWallAndObstaclePieceOfEachLevel) {
  HOST host(config);
  LEVEL_DATA data = test::make_level(15, 10);
  for (host.level = 1; host.level <= 45; ++host.level) {
    const std::string level = " on level " + std::to_string(host.level);
    FIELD_RENDERER r(host);
    r.setup(&data);
    r.load_sprites();
    for (int32_t piece = 1; piece <= FIELD_RENDERER::OBSTACLE_VARIANTS; ++piece)
      expect_picture(r.obstacle_sprite(3, piece),
                     "wall piece " + std::to_string(piece) + level);
    for (int32_t type = 1; type <= FIELD_RENDERER::OBSTACLE_TYPES; ++type)
      expect_picture(r.obstacle_sprite(type, 1),
                     "obstacle " + std::to_string(type) + level);
  }
}

TEST_F(ShippedFieldData, WaterPicturesHaveTheirChannelSizes) {
  HOST host(config);
  LEVEL_DATA data = test::make_level(15, 10);
  FIELD_RENDERER r(host);
  r.setup(&data);
  r.load_sprites();
  const struct {
    int32_t kind, width, height;
  } sizes[] = {{1, 24, 50}, {2, 50, 24}, {3, 24, 21}, {4, 36, 36},
               {5, 36, 36}, {6, 36, 36}, {7, 36, 36}};
  for (const auto &s : sizes) {
    EXPECT_EQ(r.water_sprite_size(s.kind).width, s.width) << s.kind;
    EXPECT_EQ(r.water_sprite_size(s.kind).height, s.height) << s.kind;
    for (int32_t frame = 1; frame <= FIELD_RENDERER::WATER_FRAMES; ++frame) {
      const std::string what =
          "water " + std::to_string(s.kind) + " frame " + std::to_string(frame);
      expect_picture(r.water_sprite(s.kind, frame), what);
      EXPECT_EQ(r.water_sprite(s.kind, frame)->width(), float(s.width)) << what;
    }
  }
}

// Eight copies 172 px apart cover the screen only if no frame is narrower.
TEST_F(ShippedFieldData, WaterBandFramesTileTheScreen) {
  HOST host(config);
  WATER_ANIMATION band;
  band.load(host);
  EXPECT_FLOAT_EQ(band.frame_time(),
                  config.get_float(WATER_ANIMATION::FRAME_TIME_KEY));
  for (int32_t frame = 1; frame <= WATER_ANIMATION::FRAMES; ++frame) {
    const std::string what = "band frame " + std::to_string(frame);
    expect_picture(band.frame_sprite(frame), what);
    EXPECT_GE(band.frame_sprite(frame)->width(), WATER_ANIMATION::COPY_STEP)
        << what;
  }
}

// The mark of a cell a pipe opens into marks the whole cell, not the edge it
// shares with that pipe: its ink spreads over the cell both ways and is
// centred on it, so that it reads as the next cell to lay a pipe on and not
// as the mouth of the pipe beside it (a new player clicked the source).
TEST_F(ShippedFieldData, TheOpenCellMarkCoversItsCell) {
  const std::string resources =
      std::string(FLUMARA_BUILD_FOLDER) + "/Resources";
  ELEMENT_ATLAS atlas;
  ASSERT_TRUE(atlas.load_file(resources + "/xml/atlas/game_elements_atlas.xml"))
      << atlas.error();
  VEX::XS_IMAGE image;
  ASSERT_TRUE(VEX::decode_png_file(
      resources + "/graphics/main/game_elements_atlas.png", image));
  // A pixel at least this opaque is ink.
  constexpr uint8_t INK = 48;
  for (const std::string glow : {"", "_glow1", "_glow2", "_glow3"}) {
    const std::string id = "main_elements_open_connection" + glow;
    const ATLAS_RECT rect = atlas.find(id);
    ASSERT_EQ(rect.width, 50.0f) << id;
    ASSERT_EQ(rect.height, 50.0f) << id;
    int32_t left = 50, top = 50, right = -1, bottom = -1;
    double inkX = 0.0, inkY = 0.0, weight = 0.0;
    for (int32_t y = 0; y < 50; ++y)
      for (int32_t x = 0; x < 50; ++x) {
        const size_t at =
            (size_t(rect.y + y) * size_t(image.width) + size_t(rect.x + x)) * 4;
        const uint8_t alpha = image.pixels[at + 3];
        if (alpha < INK)
          continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        inkX += (x + 0.5) * alpha;
        inkY += (y + 0.5) * alpha;
        weight += alpha;
      }
    ASSERT_GT(weight, 0.0) << id;
    // From within a few pixels of each edge of the cell to the other.
    EXPECT_LE(left, 6) << id;
    EXPECT_LE(top, 6) << id;
    EXPECT_GE(right, 43) << id;
    EXPECT_GE(bottom, 43) << id;
    EXPECT_NEAR(inkX / weight, 25.0, 4.0) << id;
    EXPECT_NEAR(inkY / weight, 25.0, 4.0) << id;
  }
}

} // namespace
} // namespace game
