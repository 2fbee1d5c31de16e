// What the water-order replay counts as on the screen: a cell drawn whole
// on a screen of the width checked, in the field's part above the tape,
// whose bottom row of pixels is the field's last.
#include <gtest/gtest.h>

#include <string>

#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "game_field/field_builder.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/screen_view.hpp"

namespace levelcheck {
namespace {

TEST(ScreenView, ShowsTheCellsDrawnWholeAboveTheTapeAtEachWidth) {
  const struct {
    float originX, originY;
    VEX::XS_POINT cell;
    bool narrow, wide; // shown whole at 1024 and at 1366 px
  } cases[] = {
      {0.0f, 0.0f, {0, 0}, true, true},
      {-1.0f, 0.0f, {0, 0}, false, false}, // its left column cut
      {0.0f, -1.0f, {0, 0}, false, false}, // its top row cut
      {0.0f, 0.0f, {19, 0}, true, true},   // right edge at 1000
      {24.0f, 0.0f, {19, 0}, true, true},  // right edge on the screen's
      {25.0f, 0.0f, {19, 0}, false, true}, // a column past the narrow one
      {0.0f, 0.0f, {27, 0}, false, false}, // right edge at 1400
      {1.0f, 1.0f, {0, 12}, true, true},   // bottom row on y 650
      {1.0f, 2.0f, {0, 12}, false, false}, // bottom row on the tape
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("cell (" + std::to_string(c.cell.x) + ", " +
                 std::to_string(c.cell.y) + ") at origin (" +
                 std::to_string(c.originX) + ", " + std::to_string(c.originY) +
                 ")");
    game::LEVEL_DATA data = game::test::make_level(30, 20);
    CHECK_HOST host;
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(c.originX, c.originY);
    EXPECT_EQ(shows_whole(field, game::NARROW_SCREEN_WIDTH, c.cell), c.narrow);
    EXPECT_EQ(shows_whole(field, game::WIDE_SCREEN_WIDTH, c.cell), c.wide);
  }
}

TEST(ScreenView, DescribesWhereTheViewStands) {
  game::LEVEL_DATA data = game::test::make_level(30, 20);
  CHECK_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(-30.0f, -20.0f);
  EXPECT_EQ(describe_view(field, game::NARROW_SCREEN_WIDTH),
            "(-30, -20), showing rows 1 to 12 and columns 1 to 20");
  EXPECT_EQ(describe_view(field, game::WIDE_SCREEN_WIDTH),
            "(-30, -20), showing rows 1 to 12 and columns 1 to 26");
  field.set_origin(-30.0f, -920.0f);
  EXPECT_EQ(describe_view(field, game::NARROW_SCREEN_WIDTH),
            "(-30, -920), showing row 19 and columns 1 to 20");
  field.set_origin(-30.0f, -1000.0f);
  EXPECT_EQ(describe_view(field, game::NARROW_SCREEN_WIDTH),
            "(-30, -1000), showing no row and columns 1 to 20");
}

} // namespace
} // namespace levelcheck
