// Every campaign level, at both screen widths, on the game's own shell over
// its built data: as play begins no widget of the level's windows and no
// picture the field draws over its grid (a pack level's stripe and
// background) lies over the starting pipe, its water source or the cell it
// opens into, and once the view has followed the pipes as far as it goes
// none lies over the final pipe or the cell it opens into; and each of them
// is drawn whole on the screen then. As play begins, the screen's edge cuts no
// cell of the final pipe's end either: a final pipe in sight shows whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign_runs.hpp"
#include "field_ends.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "solution_walk.hpp"

namespace levelrun {
namespace {

class FieldEnds : public ::testing::TestWithParam<int32_t> {};

// The level started from the menus, playing, one frame drawn: the windows
// the last level left shown (a tutorial's panel) are gone with its scene.
bool begin_level(LEVEL_HARNESS &harness, int32_t level) {
  if (!harness.error().empty() || !start_playing(harness, level))
    return false;
  harness.frame();
  return true;
}

TEST_P(FieldEnds, NothingCoversThemOnAnyLevel) {
  const int32_t width = GetParam();
  for (int32_t level = 1; level <= CAMPAIGN_LEVELS; ++level) {
    SCOPED_TRACE(level_at_width(level, width));
    LEVEL_HARNESS harness(campaign_options(width));
    ASSERT_TRUE(begin_level(harness, level)) << harness.error();
    game::LEVEL_FIELD &field = *harness.scene()->field();
    ASSERT_FALSE(end_cells(field, FIELD_END::START).empty());
    ASSERT_FALSE(end_cells(field, FIELD_END::FINAL).empty());
    const std::vector<gui_dump::DRAWN_WIDGET> widgets = harness.hud_widgets();
    ASSERT_FALSE(widgets.empty());
    EXPECT_EQ(end_faults(field, ENDS_MOMENT::PLAY_BEGINS, widgets, width),
              std::vector<std::string>());
    const VEX::XS_VECTOR2 end = field.end_origin();
    field.set_origin(end.x, end.y);
    EXPECT_EQ(end_faults(field, ENDS_MOMENT::AT_END_ORIGIN, widgets, width),
              std::vector<std::string>());
  }
}

// Every cell of a level's own solution is clear of the level's windows when
// a player lays it: the view stands where laying the pieces before it
// brought it.
TEST_P(FieldEnds, NoWindowCoversACellOfTheSolution) {
  const int32_t width = GetParam();
  for (int32_t level = 1; level <= CAMPAIGN_LEVELS; ++level) {
    SCOPED_TRACE(level_at_width(level, width));
    LEVEL_HARNESS harness(campaign_options(width));
    ASSERT_TRUE(begin_level(harness, level)) << harness.error();
    const std::vector<PLACEMENT> solution = campaign_solution(level);
    ASSERT_FALSE(solution.empty());
    const game::LEVEL_FIELD &field = *harness.scene()->field();
    std::vector<std::string> covered;
    const auto judge = [&](const std::vector<VEX::XS_POINT> &cells) {
      std::vector<END_CELL> laid;
      for (const VEX::XS_POINT &cell : cells)
        laid.push_back({"solution cell", cell});
      // The tutorial's panels wait for their own steps, which this walk
      // does not take: the tutorial's run judges them.
      std::vector<gui_dump::DRAWN_WIDGET> widgets = harness.hud_widgets();
      widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                   [](const gui_dump::DRAWN_WIDGET &widget) {
                                     return widget.window == "HUD_TUTORIAL";
                                   }),
                    widgets.end());
      for (const std::string &fault : covered_cells(field, laid, widgets))
        covered.push_back(fault);
    };
    EXPECT_EQ(walk_solution(harness, solution, judge, nullptr), "");
    EXPECT_EQ(covered, std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FieldEnds, ::testing::Values(1024, 1366));

} // namespace
} // namespace levelrun
