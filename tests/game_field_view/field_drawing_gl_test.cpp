// A fixture field drawn through OpenGL and read back: the tile, a pipe's
// body inside its rim and the rim itself show their atlas pictures' colours.
// The frames are written to "field_frame.png" and "field_walls_water.png"
// in the test's build folder.
// Runs with a display (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game_field/field_builder.hpp"
#include "gl_window.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xs_image.hpp"

namespace game {
namespace {

constexpr int32_t W = 640, H = 480;

using field_view_test::SYNTHETIC_ATLAS;

class FieldDrawingGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        VEX::set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    renderer->clear_color = VEX::XS_COLOR(0xFF000000u);
    files = std::make_unique<field_view_test::FIELD_TEST_DATA>();
  }
  void TearDown() override {
    field.reset();
    files.reset();
    renderer.reset();
    window.reset();
    VEX::set_message_hook(previous);
  }

  // The colour at a logical point; the camera spans one unit more than the
  // logical size.
  uint32_t colour_at(const VEX::XS_IMAGE &frame, int32_t x, int32_t y) {
    const int32_t px = x * W / (W + 1), py = y * H / (H + 1);
    const uint8_t *p = &frame.pixels[(size_t(py) * size_t(W) + size_t(px)) * 4];
    return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  void expect_colour(const VEX::XS_IMAGE &frame, int32_t x, int32_t y,
                     const std::string &id) {
    const uint32_t got = colour_at(frame, x, y);
    const uint32_t want = SYNTHETIC_ATLAS::colour_of(id);
    for (int shift = 0; shift <= 16; shift += 8)
      EXPECT_NEAR(int((got >> shift) & 0xFF), int((want >> shift) & 0xFF), 3)
          << id << " at " << x << "," << y;
  }

  VEX::XF_MESSAGE_HOOK previous;
  std::unique_ptr<VEX::XC_MAIN_WINDOW> window;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  std::unique_ptr<field_view_test::FIELD_TEST_DATA> files;
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  std::unique_ptr<FIELD_RENDERER> field;

  // One frame of the field, read back and written to a PNG.
  VEX::XS_IMAGE draw_frame(const std::string &file) {
    EXPECT_EQ(renderer->begin_frame(), 1);
    field->draw(-1, -1);
    VEX::XS_IMAGE frame;
    EXPECT_TRUE(renderer->read_target(frame));
    renderer->end_frame();
    const std::string path = std::string(FIELD_FRAME_FOLDER) + "/" + file;
    EXPECT_TRUE(VEX::write_png(path, frame)) << path;
    return frame;
  }
};

TEST_F(FieldDrawingGl, TileBodyAndRimShowTheirPictures) {
  files->mount(*renderer);
  data = test::make_level(8, 6);
  test::put_pipe(data, 1, 1, 5, 0);
  test::put_two_cell_pipe(data, 3, 3, 6, 0);
  host.screenWidth = W;
  field = std::make_unique<FIELD_RENDERER>(host);
  field->setup(&data);
  field->load_sprites();
  field->set_origin(100.0f, 100.0f);

  const VEX::XS_IMAGE frame = draw_frame("field_frame.png");

  const std::string pipe = "main_elements_pipes_pipe";
  // Cell (5, 0) is empty: the tile shows.
  expect_colour(frame, 100 + 275, 100 + 25, "main_elements_tiles_tile1_1");
  expect_colour(frame, 30, 420, "main_elements_tiles_tile1_1");
  // The straight pipe at (1, 1): body at its centre, rim along its edge.
  expect_colour(frame, 100 + 75, 100 + 75, pipe + "5");
  expect_colour(frame, 100 + 53, 100 + 75, pipe + "5_frame");
  // The two-cell pipe on (3, 3) and (4, 3): one body across both cells.
  expect_colour(frame, 100 + 200, 100 + 175, pipe + "6");
  expect_colour(frame, 100 + 160, 100 + 175, pipe + "6");
  expect_colour(frame, 100 + 247, 100 + 175, pipe + "6_frame");
}

// A wall across the seam, a T filled to 68 whose branch is drawn mirrored
// back into the cell, and a full straight pipe whose water lies between its
// body and its rim. The water pictures have the game's sizes.
TEST_F(FieldDrawingGl, WallsAndWaterShowTheirPictures) {
  SYNTHETIC_ATLAS &atlas = files->elements;
  atlas = SYNTHETIC_ATLAS();
  const std::string pipe = "main_elements_pipes_pipe";
  for (const char *type : {"2", "5"}) {
    atlas.add(pipe + type);
    atlas.add(pipe + type + "_frame");
  }
  const std::string wall = "main_elements_obstacles_obstacle3_";
  for (int32_t n = 2; n <= 23; ++n)
    atlas.add(wall + std::to_string(n), 25, 25);
  atlas.add("main_elements_water_1_1", 24, 50);
  atlas.add("main_elements_water_2_1", 50, 24);
  files->mount(*renderer);
  data = test::make_level(8, 6); // the seam is column 4
  data.scrollingType = 1;
  test::put_obstacle(data, 3, 1, 3);
  test::put_obstacle(data, 4, 1, 3);
  FIELD_CELL &t = test::put_pipe(data, 0, 3, 2, 0); // opens up, right, down
  t.waterEntrySide = SIDE_UP;
  t.waterFill = 68.0f;
  FIELD_CELL &straight = test::put_pipe(data, 2, 4, 5, 0);
  straight.waterEntrySide = SIDE_LEFT;
  straight.waterFill = 100.0f;
  host.screenWidth = W;
  field = std::make_unique<FIELD_RENDERER>(host);
  field->setup(&data);
  field->load_sprites();
  // The visible window starts at 320 - 4 * 50: the water is culled left
  // of 70 px before it.
  const int32_t ox = 120;
  field->set_origin(float(ox), 0.0f);
  field->drawTiles = false;
  field->set_water_visible(true);

  const VEX::XS_IMAGE frame = draw_frame("field_walls_water.png");
  // The seam cell's own body piece, and the left wall's under its joints.
  expect_colour(frame, ox + 225, 75 + 5, wall + "4");
  expect_colour(frame, ox + 175, 75, wall + "2");
  // The T at (0, 3), centre (ox + 25, 175): the run from the top ends 9 px
  // below the centre; the branch, 3 px wide, lies left of its anchor 12 px
  // right of the centre, where only the pipe's body would show.
  const int32_t tx = ox + 25;
  expect_colour(frame, tx + 11, 175 + 11, "main_elements_water_2_1");
  expect_colour(frame, tx, 175 - 10, "main_elements_water_1_1");
  expect_colour(frame, tx + 16, 175 + 11, pipe + "2");
  // The straight pipe at (2, 4), centre (ox + 125, 225): water over the
  // body, the rim (8 px wide) over the water.
  expect_colour(frame, ox + 125, 225, "main_elements_water_2_1");
  expect_colour(frame, ox + 125 - 15, 225, "main_elements_water_2_1");
  expect_colour(frame, ox + 125 - 24, 225, pipe + "5_frame");
}

} // namespace
} // namespace game
