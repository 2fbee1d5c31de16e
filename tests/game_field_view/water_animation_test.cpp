// The water band: its frames from the atlas, its timer stepped by the level
// time, its eight copies along the field's bottom edge and its texture
// references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game/field_view/water_animation.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;

const char *const ATLAS_PICTURE = "graphics/main game_elements_atlas.png";

struct WaterAnimation : field_view_test::FIELD_VIEW_FIXTURE {
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    host.config[WATER_ANIMATION::FRAME_TIME_KEY] = 0.1f;
    mount();
    band.load(host);
  }
  WATER_ANIMATION band;
};

TEST_F(WaterAnimation, StepsOnceEachFrameTimeFromTheStep) {
  const struct {
    int32_t now, frame, next;
  } steps[] = {{1000, 1, 1100}, {1050, 1, 1100}, {1100, 2, 1200},
               {1210, 3, 1310}, {-1, 3, 1310},   {5000, 4, 5100}};
  for (const auto &s : steps) {
    band.update(s.now);
    EXPECT_EQ(band.current_frame(), s.frame) << s.now;
    EXPECT_EQ(band.next_step_time(), s.next) << s.now;
  }
}

TEST_F(WaterAnimation, WrapsAfterFifteenAndResets) {
  band.update(0);
  for (int32_t t = 100; t <= 1500; t += 100)
    band.update(t);
  EXPECT_EQ(band.current_frame(), 1);
  for (int32_t t = 1600; t <= 2300; t += 100)
    band.update(t);
  EXPECT_EQ(band.current_frame(), 9);
  band.reset();
  EXPECT_EQ(band.current_frame(), 1);
  EXPECT_EQ(band.frame_sprite(1)->vertex_array.vertices[0].color.get() >> 24,
            255u);
  EXPECT_EQ(band.frame_sprite(9)->vertex_array.vertices[0].color.get() >> 24,
            0u);
  band.update(2400); // only re-arms
  EXPECT_EQ(band.current_frame(), 1);
  EXPECT_EQ(band.next_step_time(), 2500);
}

TEST_F(WaterAnimation, EightCopiesAlongTheBottomEdge) {
  band.y = 690.0f;
  band.draw();
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  ASSERT_EQ(drawn.size(), 8u);
  for (size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(drawn[k].id, "main_animations_water_1");
    EXPECT_FLOAT_EQ(drawn[k].cornerX, -7.0f + 172.0f * float(k));
    EXPECT_FLOAT_EQ(drawn[k].cornerY, 690.0f);
    EXPECT_FLOAT_EQ(drawn[k].width, 180.0f);
    EXPECT_EQ(drawn[k].alpha, 255);
  }
}

// The field hangs the band 10 px above its bottom edge: a field 20 cells
// high at origin y -300 draws it at 690.
TEST_F(WaterAnimation, TheFieldViewDrawsItWhereTheFieldSays) {
  data = test::make_level(15, 20);
  {
    GAME_FIELD_VIEW view(host, data);
    sprites();
    view.draw_water_animation(50.0f * 20.0f - 300.0f - 10.0f);
    const std::vector<DRAWN_SPRITE> drawn = sprites();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_FLOAT_EQ(drawn[0].cornerY, 690.0f);
    view.update_water_animation(0.0f);
    view.update_water_animation(100.0f);
    EXPECT_EQ(view.water_animation().current_frame(), 2);
    view.restart();
    EXPECT_EQ(view.water_animation().current_frame(), 1);
  }
  // Only this fixture's own band still holds its references.
  EXPECT_EQ(files.references(ATLAS_PICTURE), WATER_ANIMATION::FRAMES);
}

TEST_F(WaterAnimation, ReferencesGoBackExactlyOnce) {
  EXPECT_EQ(files.references(ATLAS_PICTURE), WATER_ANIMATION::FRAMES);
  {
    WATER_ANIMATION other;
    other.load(host);
    EXPECT_EQ(files.references(ATLAS_PICTURE), 2 * WATER_ANIMATION::FRAMES);
    other.release();
    EXPECT_EQ(files.references(ATLAS_PICTURE), WATER_ANIMATION::FRAMES);
    other.draw(); // nothing left to draw
  }
  EXPECT_EQ(files.references(ATLAS_PICTURE), WATER_ANIMATION::FRAMES);
  EXPECT_TRUE(sprites().empty());
}

// Without its key the frame time is 0 and every update steps.
TEST_F(WaterAnimation, MissingFrameTimeStepsEveryUpdate) {
  host.config.erase(WATER_ANIMATION::FRAME_TIME_KEY);
  WATER_ANIMATION untimed;
  untimed.load(host);
  EXPECT_FLOAT_EQ(untimed.frame_time(), 0.0f);
  untimed.update(10);
  untimed.update(11);
  EXPECT_EQ(untimed.current_frame(), 3);
}

} // namespace
} // namespace game
