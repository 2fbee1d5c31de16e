// Every campaign level, at both screen widths, drawn by the game's own shell
// over its built data: the field's surroundings (ground, side walls, decor)
// reach both edges of the screen on every row above the bottom strip, so no
// black bar stands beside the field, before and after the intro scroll.
// The intro between is updated but not drawn, as the game's loop does with
// updates whose drawing is not due yet: its frames cost the test little.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "campaign_runs.hpp"
#include "game/field/level_field.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"
#include "solution_walk.hpp"

namespace levelrun {
namespace {

// Rows of the field above the water band and the bottom strip.
constexpr float ROWS[] = {5.0f, 150.0f, 300.0f, 450.0f, 590.0f};

// The uncovered stretches of [left, right) on row y, as "from-to" texts.
std::vector<std::string>
gaps_on_row(const std::vector<field_view_test::DRAWN_SPRITE> &quads, float y,
            float left, float right) {
  std::vector<std::pair<float, float>> spans;
  for (const field_view_test::DRAWN_SPRITE &quad : quads) {
    const bool turned = int32_t(quad.angle + 0.5f) % 180 == 90;
    const float w = turned ? quad.height : quad.width;
    const float h = turned ? quad.width : quad.height;
    if (quad.alpha < 255 || y < quad.y - h / 2 || y > quad.y + h / 2)
      continue;
    spans.emplace_back(quad.x - w / 2, quad.x + w / 2);
  }
  std::sort(spans.begin(), spans.end());
  std::vector<std::string> gaps;
  float reached = left;
  for (const auto &[from, to] : spans) {
    if (from >= right)
      break;
    if (from > reached + 1.0f)
      gaps.push_back(std::to_string(int32_t(reached)) + "-" +
                     std::to_string(int32_t(from)));
    reached = std::max(reached, to);
  }
  if (reached < right - 1.0f)
    gaps.push_back(std::to_string(int32_t(reached)) + "-" +
                   std::to_string(int32_t(right)));
  return gaps;
}

class FieldSurroundings : public ::testing::TestWithParam<int32_t> {};

TEST_P(FieldSurroundings, FillTheScreenOnEveryLevel) {
  const int32_t width = GetParam();
  LEVEL_HARNESS harness(campaign_options(width));
  ASSERT_EQ(harness.error(), "");
  for (int32_t level = 1; level <= CAMPAIGN_LEVELS; ++level) {
    SCOPED_TRACE(level_at_width(level, width));
    ASSERT_TRUE(harness.start_level(level));
    for (const char *moment : {"intro", "play"}) {
      if (std::string(moment) == "play") {
        ASSERT_TRUE(harness.update_through_intro());
      }
      harness.frame();
      for (const float y : ROWS) {
        const std::vector<std::string> gaps =
            gaps_on_row(harness.last_quads(), y, 0.0f, float(width));
        EXPECT_TRUE(gaps.empty())
            << moment << ", row " << y << ": nothing drawn at x "
            << ::testing::PrintToString(gaps);
      }
    }
  }
}

// The field's own edges wherever the view stands: as play begins, after
// each piece of the level's solution once the view has followed it, and at
// the level's end. Beside the grid of a level that scrolls up or down, walls
// stand from the grid to the screen's edges on every row of the grid above
// the bottom strip, so the player sees where the field ends; the grid of a
// level that scrolls sideways covers the screen from edge to edge, so no
// ground shows beside it. Only the layers drawn whatever their switches say
// are drawn: the side walls, and the decor and open connections, which keep
// to the grid.
TEST_P(FieldSurroundings, SideWallsStandBesideTheGridOnEveryLevel) {
  const int32_t width = GetParam();
  LEVEL_HARNESS harness(campaign_options(width));
  ASSERT_EQ(harness.error(), "");
  for (int32_t level = 1; level <= CAMPAIGN_LEVELS; ++level) {
    SCOPED_TRACE(level_at_width(level, width));
    ASSERT_TRUE(start_playing(harness, level));
    game::LEVEL_FIELD &field = *harness.scene()->field();
    auto *view = dynamic_cast<game::GAME_FIELD_VIEW *>(field.view());
    ASSERT_NE(view, nullptr);
    game::FIELD_RENDERER &renderer = view->renderer();
    renderer.drawTiles = renderer.drawWalls = renderer.drawShadows =
        renderer.drawPipes = renderer.drawObstacles = false;
    const game::LEVEL_DATA &data = *field.level_data();
    const bool sideways = data.scrollingType == 1 || data.scrollingType == 3;
    int32_t placed = 0;
    const auto judge = [&] {
      const std::string moment =
          placed == 0  ? std::string("as play begins")
          : placed < 0 ? std::string("at the level's end")
                       : "after placement " + std::to_string(placed);
      const float left = field.cell_centre(0, 0).x - 25.0f;
      const float right = field.cell_centre(data.fieldWidth - 1, 0).x + 25.0f;
      if (sideways) {
        EXPECT_LE(left, 0.0f)
            << moment << ": the grid starts right of the screen's left";
        EXPECT_GE(right, float(width))
            << moment << ": the grid of " << data.fieldWidth
            << " columns ends left of the screen's right edge";
        return;
      }
      harness.redraw_with([&renderer] { renderer.draw(-1, -1); });
      const float top = field.cell_centre(0, 0).y - 25.0f;
      const float bottom = field.cell_centre(0, data.fieldHeight - 1).y + 25.0f;
      for (const float y : ROWS) {
        if (y < top || y > bottom)
          continue;
        for (const auto &[from, to] : {std::make_pair(0.0f, left),
                                       std::make_pair(right, float(width))}) {
          if (from < to) {
            EXPECT_EQ(gaps_on_row(harness.last_quads(), y, from, to),
                      std::vector<std::string>())
                << moment << ", row " << y << ", beside the grid from x "
                << left << " to " << right;
          }
        }
      }
    };
    judge();
    const std::vector<PLACEMENT> solution = campaign_solution(level);
    ASSERT_FALSE(solution.empty());
    EXPECT_EQ(walk_solution(harness, solution, nullptr,
                            [&] {
                              ++placed;
                              judge();
                            }),
              "");
    const VEX::XS_VECTOR2 end = field.end_origin();
    field.set_origin(end.x, end.y);
    placed = -1;
    judge();
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FieldSurroundings,
                         ::testing::Values(1024, 1366));

} // namespace
} // namespace levelrun
