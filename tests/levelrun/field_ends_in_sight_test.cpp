// Every campaign level, at both screen widths, on the game's own shell over
// its built data: as play begins no widget of the level's windows lies over
// the starting pipe, its water source or the cell it opens into, and once
// the view has followed the pipes as far as it goes none lies over the final
// pipe or the cell it opens into; and each of them is drawn whole on the
// screen then. As play begins, the screen's edge cuts no cell of the final
// pipe's end either: a final pipe in sight shows whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_runs.hpp"
#include "field_ends.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace levelrun {
namespace {

class FieldEnds : public ::testing::TestWithParam<int32_t> {};

TEST_P(FieldEnds, NoWindowCoversThemOnAnyLevel) {
  const int32_t width = GetParam();
  for (int32_t level = 1; level <= CAMPAIGN_LEVELS; ++level) {
    SCOPED_TRACE(level_at_width(level, width));
    // A level started from the menus: the windows the last level left
    // shown (a tutorial's panel) are gone with its scene.
    LEVEL_HARNESS harness(campaign_options(width));
    ASSERT_EQ(harness.error(), "");
    ASSERT_TRUE(start_playing(harness, level));
    harness.frame();
    game::LEVEL_FIELD &field = *harness.scene()->field();
    ASSERT_FALSE(end_cells(field, FIELD_END::START).empty());
    ASSERT_FALSE(end_cells(field, FIELD_END::FINAL).empty());
    const std::vector<gui_dump::DRAWN_WIDGET> widgets = harness.hud_widgets();
    ASSERT_FALSE(widgets.empty());
    EXPECT_EQ(covered_end_cells(field, FIELD_END::START, widgets),
              std::vector<std::string>());
    EXPECT_EQ(off_screen_end_cells(field, FIELD_END::START, width),
              std::vector<std::string>());
    // Where the start and the end share the screen, the edge cuts neither.
    EXPECT_EQ(off_screen_end_cells(field, FIELD_END::FINAL, width, true),
              std::vector<std::string>());
    const VEX::XS_VECTOR2 end = field.end_origin();
    field.set_origin(end.x, end.y);
    EXPECT_EQ(covered_end_cells(field, FIELD_END::FINAL, widgets),
              std::vector<std::string>());
    EXPECT_EQ(off_screen_end_cells(field, FIELD_END::FINAL, width),
              std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FieldEnds, ::testing::Values(1024, 1366));

} // namespace
} // namespace levelrun
