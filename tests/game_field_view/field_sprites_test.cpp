// The sprite families cut from the synthetic atlases: which id lands in
// which slot, anchors, themes, the tile layout, the water tables and the
// texture references.
#include <gtest/gtest.h>

#include <string>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::atlas_id_of;

// The shared elements atlas, whose reference count measures what the renderer's sprites hold.
constexpr const char *ELEMENTS = "graphics/main game_elements_atlas.png";

struct FieldSprites : field_view_test::FIELD_VIEW_FIXTURE {
  void start(int32_t width = 15, int32_t height = 10) {
    // The previous renderer is dropped before the level is rebuilt and the new one loads; mount
    // runs only while no file manager exists.
    renderer_.reset();
    if (!files.manager)
      mount();
    data = test::make_level(width, height);
    renderer_ = std::make_unique<FIELD_RENDERER>(host);
    renderer_->setup(&data);
    renderer_->load_sprites();
  }
  std::string id(const VEX::XC_MESH *sprite) {
    // A missing sprite reads as "(null)", so a failing comparison prints an id instead of
    // dereferencing null.
    return sprite ? atlas_id_of(*sprite, files.elements) : "(null)";
  }

  std::unique_ptr<FIELD_RENDERER> renderer_;
};

TEST_F(FieldSprites, EveryFamilyTakesItsIds) {
  host.level = 3;
  // The key carries level 3 from host.level, and 2.9 falls to theme 2.
  host.config["obstacle3_type_level3"] = 2.9f; // theme 2
  start();
  const std::string pipe = "main_elements_pipes_pipe";
  // Bodies exist for types 1 to 17, but rims exist only up to 12; types 13 to 17 return null for
  // the rim.
  for (int32_t t = 1; t <= 17; ++t) {
    EXPECT_EQ(id(renderer_->pipe_sprite(t)), pipe + std::to_string(t));
    if (t <= 12)
      EXPECT_EQ(id(renderer_->pipe_frame_sprite(t)),
                pipe + std::to_string(t) + "_frame");
    else
      EXPECT_EQ(renderer_->pipe_frame_sprite(t), nullptr) << t;
  }
  // Keys 1 to 7 run through the animated frames in order: pipes 14 and 15 own one each, 16 owns
  // two and 17 owns three.
  const char *active[] = {"14_active1", "15_active1", "16_active1",
                          "16_active2", "17_active1", "17_active2",
                          "17_active3"};
  for (int32_t key = 1; key <= 7; ++key)
    EXPECT_EQ(id(renderer_->active_frame_sprite(key)), pipe + active[key - 1]);
  EXPECT_EQ(id(renderer_->obstacle_sprite(3, 1)),
            "main_elements_obstacles_obstacle3_1");
  EXPECT_EQ(id(renderer_->obstacle_sprite(3, 5)),
            "main_elements_obstacles_2obstacle3_5");
  EXPECT_EQ(id(renderer_->obstacle_sprite(3, 23)),
            "main_elements_obstacles_2obstacle3_23");
  EXPECT_EQ(id(renderer_->obstacle_sprite(8, 23)),
            "main_elements_obstacles_obstacle8_23");
  // The world's own picture where the atlas has one, else the meadow's.
  EXPECT_EQ(id(renderer_->obstacle_sprite(7, 1)),
            "main_elements_obstacles_2obstacle7_1");
  EXPECT_EQ(id(renderer_->obstacle_sprite(1, 1)),
            "main_elements_obstacles_obstacle1_1");
  EXPECT_EQ(id(renderer_->water_sprite(7, 16)), "main_elements_water_7_16");
  EXPECT_EQ(id(renderer_->glow_sprite(3)),
            "main_elements_open_connection_glow3");
  EXPECT_EQ(id(renderer_->coin_sprite(4)), "main_elements_coin4");
  EXPECT_EQ(id(renderer_->tile_sprite(1)), "main_elements_tiles_tile1_1");
  EXPECT_EQ(id(renderer_->open_connection_sprite()),
            "main_elements_open_connection");
  EXPECT_EQ(atlas_id_of(*renderer_->decor_sprite(18),
                        files.decor.at("graphics/main decor_1_2_atlas.png")),
            "main_elements_decor_1_18");
  // Sizes are the rectangles'; the destruction mark is the whole picture,
  // scaled.
  EXPECT_EQ(renderer_->pipe_sprite(6)->width(), 100.0f);
  EXPECT_EQ(renderer_->pipe_sprite(6)->height(), 50.0f);
  // destruction_mark is static and shared by every renderer; its 60 px width is the picture's own,
  // with the 0.65 scale kept apart.
  ASSERT_NE(FIELD_RENDERER::destruction_mark(), nullptr);
  EXPECT_EQ(FIELD_RENDERER::destruction_mark()->width(), 60.0f);
  EXPECT_FLOAT_EQ(FIELD_RENDERER::destruction_mark()->get_scale_x(), 0.65f);
  // No cell is hovered until one is set, which reads as (-1, -1).
  EXPECT_EQ(renderer_->hovered_cell(), VEX::XS_VECTOR2(-1.0f, -1.0f));
}

TEST_F(FieldSprites, ThemeOneOrLessKeepsThePlainWalls) {
  // Fractional and negative values land on the plain side too; start rebuilds the renderer, so
  // each value is read afresh.
  for (const float theme : {1.0f, 0.5f, -3.0f}) {
    host.config["obstacle3_type_level1"] = theme;
    start();
    EXPECT_EQ(id(renderer_->obstacle_sprite(3, 5)),
              "main_elements_obstacles_obstacle3_5")
        << theme;
    EXPECT_EQ(id(renderer_->obstacle_sprite(7, 1)),
              "main_elements_obstacles_obstacle7_1")
        << theme;
  }
}

TEST_F(FieldSprites, HotSpots) {
  start();
  // Every obstacle kind anchors pieces 14 to 17 at the upper-left corner and all its other pieces
  // at the middle; water also anchors upper-left.
  for (int32_t k = 1; k <= 8; ++k)
    for (int32_t j = 1; j <= 23; ++j)
      EXPECT_EQ(renderer_->obstacle_sprite(k, j)->get_hot_spot(),
                j >= 14 && j <= 17 ? VEX::HS_UL : VEX::HS_MID)
          << k << " " << j;
  EXPECT_EQ(renderer_->water_sprite(1, 1)->get_hot_spot(), VEX::HS_UL);
  EXPECT_EQ(renderer_->pipe_sprite(17)->get_hot_spot(), VEX::HS_MID);
  EXPECT_EQ(renderer_->coin_sprite(1)->get_hot_spot(), VEX::HS_MID);
}

// Types outside the tables have no sprite, so nothing indexes past them.
TEST_F(FieldSprites, NumbersOutsideTheFamiliesHaveNoSprite) {
  start();
  // Valid ranges are pipes 1 to 17, obstacle kinds 1 to 8 with pieces 1 to 23, decor 1 to 18,
  // water kinds 1 to 7, coins 1 to 4 and active keys 1 to 7; the values just outside these ranges
  // return null.
  EXPECT_EQ(renderer_->pipe_sprite(0), nullptr);
  EXPECT_EQ(renderer_->pipe_sprite(18), nullptr);
  EXPECT_EQ(renderer_->pipe_frame_sprite(-1), nullptr);
  EXPECT_EQ(renderer_->obstacle_sprite(0, 1), nullptr);
  EXPECT_EQ(renderer_->obstacle_sprite(9, 1), nullptr);
  EXPECT_EQ(renderer_->obstacle_sprite(3, 24), nullptr);
  EXPECT_EQ(renderer_->obstacle_sprite(3, 0), nullptr);
  EXPECT_EQ(renderer_->decor_sprite(19), nullptr);
  EXPECT_EQ(renderer_->decor_sprite(0), nullptr);
  EXPECT_EQ(renderer_->water_sprite(8, 1), nullptr);
  EXPECT_EQ(renderer_->coin_sprite(5), nullptr);
  EXPECT_EQ(renderer_->active_frame_sprite(8), nullptr);
}

TEST_F(FieldSprites, TileThemeChoosesTheDecorGroupAndAtlas) {
  // The theme is not always the decor group's number: 4 gives group 2 and 6 gives group 3, each
  // found in the atlas whose name lists that group.
  const struct {
    int32_t theme; // 0: no key
    const char *atlas;
    const char *firstDecor;
  } cases[] = {
      {0, "graphics/main decor_1_2_atlas.png", "main_elements_decor_1_1"},
      {4, "graphics/main decor_1_2_atlas.png", "main_elements_decor_2_1"},
      {6, "graphics/main decor_3_4_atlas.png", "main_elements_decor_3_1"},
      {5, "graphics/main decor_5_6_atlas.png", "main_elements_decor_5_1"},
      {8, "graphics/main decor_7_atlas.png", "main_elements_decor_8_1"}};
  for (const auto &c : cases) {
    // Clearing the config turns theme 0 into a truly missing key, which falls back to decor group
    // 1 and tile 1.
    host.config.clear();
    if (c.theme)
      host.config["tile_level1"] = float(c.theme);
    start();
    const VEX::XC_MESH *decor = renderer_->decor_sprite(1);
    EXPECT_EQ(atlas_id_of(*decor, files.decor.at(c.atlas)), c.firstDecor)
        << c.theme;
    // The decor texture is the very data the manager holds for that atlas file.
    EXPECT_EQ(static_cast<void *>(decor->get_texture()),
              files.manager->find(c.atlas)->data)
        << c.theme;
    EXPECT_EQ(id(renderer_->tile_sprite(1)),
              "main_elements_tiles_tile" +
                  std::to_string(c.theme ? c.theme : 1) + "_1");
  }
}

TEST_F(FieldSprites, TileLayoutCoversTheGridAndBeyond) {
  start(15, 300); // 100 px tiles
  EXPECT_EQ(renderer_->tile_count(), 1);
  EXPECT_EQ(renderer_->tile_width(), 100);
  const auto &layout = renderer_->tile_layout();
  // The tile spans two 50 px cells, so there are (15 + 8) / 2 + 1 = 12 columns keyed 0 to 11 and
  // (300 + 8) / 2 + 1 = 155 rows keyed 0 to 154, each holding tile 1, the only one.
  ASSERT_EQ(layout.size(), 12u);
  EXPECT_EQ(layout.rbegin()->first, 11);
  for (const auto &column : layout) {
    ASSERT_EQ(column.second.size(), 155u);
    EXPECT_EQ(column.second.rbegin()->first, 154);
    for (const auto &slot : column.second)
      EXPECT_EQ(slot.second, 1);
  }
}

// A tile without a rectangle, or narrower than a cell, counts one cell.
TEST_F(FieldSprites, SmallOrMissingTileDividesByOneCell) {
  // A fresh atlas whose only tile rectangle is 30 x 120: being narrower than a cell it counts one
  // column, while its 120 px height still spans two rows.
  files.elements = field_view_test::SYNTHETIC_ATLAS();
  files.elements.add("main_elements_tiles_tile1_1", 30, 120);
  start(4, 3);
  EXPECT_EQ(renderer_->tile_layout().size(), 13u);      // (4 + 8) / 1 + 1
  EXPECT_EQ(renderer_->tile_layout().at(0).size(), 6u); // (3 + 8) / 2 + 1
  host.level = 2; // tile_level2 has no picture: a 0 x 0 tile
  host.config["tile_level2"] = 3.0f;
  start(4, 3);
  // A 0 px tile counts one cell both ways, so the rows grow to (3 + 8) / 1 + 1 = 12.
  EXPECT_EQ(renderer_->tile_width(), 0);
  EXPECT_EQ(renderer_->tile_layout().size(), 13u);
  EXPECT_EQ(renderer_->tile_layout().at(0).size(), 12u);
  data.scrollingType = 1;  // no side walls
  renderer_->draw(-1, -1); // tiles step one cell
  // From 200 px left of and above the grid at (0, 0) to the edges of the
  // 1024 x 768 screen: 26 columns (to x 1100) and 21 rows (to y 850).
  EXPECT_EQ(sprites().size(), 26u * 21u);
}

TEST_F(FieldSprites, WaterTables) {
  start();
  const float w = float(files.elements.width()),
              h = float(files.elements.height());
  for (int32_t kind = 1; kind <= 7; ++kind) {
    // The synthetic atlas makes each water kind 20 + kind px wide and 30 px high.
    EXPECT_EQ(renderer_->water_sprite_size(kind).width, 20 + kind);
    EXPECT_EQ(renderer_->water_sprite_size(kind).height, 30);
    // Frames 1, 9 and 16 sample the first, a middle and the last of the 16 water frames.
    for (const int32_t frame : {1, 9, 16}) {
      const ATLAS_RECT rect =
          files.elements.rect("main_elements_water_" + std::to_string(kind) +
                              "_" + std::to_string(frame));
      const WATER_SPRITE_UV uv = renderer_->water_sprite_uv(kind, frame);
      // Each uv box is the rectangle divided by the atlas size and pulled in by ATLAS_INSET on
      // every side, so each span loses twice the inset.
      EXPECT_FLOAT_EQ(uv.uMin, rect.x / w + ATLAS_INSET);
      EXPECT_FLOAT_EQ(uv.vMin, rect.y / h + ATLAS_INSET);
      EXPECT_NEAR(uv.uSpan, rect.width / w - 2 * ATLAS_INSET, 1e-6);
      EXPECT_NEAR(uv.vSpan, rect.height / h - 2 * ATLAS_INSET, 1e-6);
    }
  }
}

// Children without the id, or with another, are passed over; of two with
// the same id the first counts; a missing id is a silent 0 x 0 sprite.
TEST_F(FieldSprites, AtlasLookups) {
  files.elements = field_view_test::SYNTHETIC_ATLAS();
  files.elements.extraChildren =
      "<image aX='1' aY='1' aW='7' aH='7'/><image id='other' aW='9'/>";
  files.elements.add("main_elements_coin1", 30, 20);
  files.elements.add("main_elements_coin1", 44, 44);
  start();
  EXPECT_EQ(renderer_->coin_sprite(1)->width(), 30.0f);
  EXPECT_EQ(renderer_->coin_sprite(1)->height(), 20.0f);
  // coin2 and pipe1 were never added to the fresh atlas, so both read as 0 x 0.
  EXPECT_EQ(renderer_->coin_sprite(2)->width(), 0.0f);
  EXPECT_EQ(renderer_->pipe_sprite(1)->height(), 0.0f);
}

TEST_F(FieldSprites, MissingDescriptionsGiveEmptySprites) {
  start();
  // The broken description is written after the first start, so only the renderer built next reads
  // it.
  files.write("xml/atlas/game_elements_atlas.xml", "<images><broken");
  renderer_ = std::make_unique<FIELD_RENDERER>(host);
  renderer_->setup(&data);
  renderer_->load_sprites();
  EXPECT_EQ(renderer_->pipe_sprite(1)->width(), 0.0f);
  EXPECT_EQ(renderer_->decor_sprite(1)->width(), 40.0f); // its own atlas
}

TEST_F(FieldSprites, ReferencesBackToBaselineAfterTheDestructor) {
  mount();
  data = test::make_level(6, 6);
  // Counted after mount and before any renderer exists, so the checks below measure only what the
  // renderers add.
  const int32_t baseline = files.picture_references();
  renderer_ = std::make_unique<FIELD_RENDERER>(host);
  renderer_->setup(&data);
  renderer_->load_sprites();
  // Bodies 17, rims 12, active 7, obstacles 184, water 112, glow 3, coins 4,
  // the tile and the open-connection mark.
  EXPECT_EQ(files.references(ELEMENTS), 17 + 12 + 7 + 184 + 112 + 3 + 4 + 2);
  // The 18 decor pictures of the chosen group all reference the one decor atlas.
  EXPECT_EQ(files.references("graphics/main decor_1_2_atlas.png"), 18);
  EXPECT_EQ(files.references("graphics/gui destruction.png"), 1);
  // A second renderer replaces the shared mark.
  auto second = std::make_unique<FIELD_RENDERER>(host);
  second->setup(&data);
  second->load_sprites();
  EXPECT_EQ(files.references("graphics/gui destruction.png"), 1);
  second.reset();
  renderer_.reset();
  // Only the mark stays: the destructor leaves its slot.
  EXPECT_EQ(files.picture_references(), baseline + 1);
  ASSERT_NE(FIELD_RENDERER::destruction_mark(), nullptr);
  // Releasing the static mark drops the last reference and brings the count back to the baseline.
  FIELD_RENDERER::release_destruction_mark();
  EXPECT_EQ(files.picture_references(), baseline);
}

} // namespace
} // namespace game
