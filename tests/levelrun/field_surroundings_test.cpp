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

#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"

namespace levelrun {
namespace {

constexpr int32_t LEVEL_COUNT = 45;
// Far beyond any intro's length, in updates of 1/64 s.
constexpr int32_t INTRO_LIMIT = 64 * 30;
// Rows of the field above the water band and the bottom strip.
constexpr float ROWS[] = {5.0f, 150.0f, 300.0f, 450.0f, 590.0f};

// The uncovered stretches of [0, width) on row y, as "from-to" texts.
std::vector<std::string>
gaps_on_row(const std::vector<field_view_test::DRAWN_SPRITE> &quads, float y,
            int32_t width) {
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
  float reached = 0.0f;
  for (const auto &[from, to] : spans) {
    if (from > reached + 1.0f)
      gaps.push_back(std::to_string(int32_t(reached)) + "-" +
                     std::to_string(int32_t(from)));
    reached = std::max(reached, to);
  }
  if (reached < float(width) - 1.0f)
    gaps.push_back(std::to_string(int32_t(reached)) + "-" +
                   std::to_string(width));
  return gaps;
}

// Runs the level's intro to its end by updates alone; true once it plays.
bool update_through_intro(LEVEL_HARNESS &harness) {
  auto in_intro = [&harness] {
    return harness.scene() &&
           harness.scene()->state() == game::LEVEL_STATE_INTRO;
  };
  for (int32_t i = 0; i < INTRO_LIMIT && in_intro(); ++i) {
    harness.rig().update();
    harness.rig().end_frame();
  }
  return harness.scene() &&
         harness.scene()->state() == game::LEVEL_STATE_PLAYING;
}

class FieldSurroundings : public ::testing::TestWithParam<int32_t> {};

TEST_P(FieldSurroundings, FillTheScreenOnEveryLevel) {
  const int32_t width = GetParam();
  HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.width = width;
  // Nothing here reads the saves back.
  options.record_files = false;
  LEVEL_HARNESS harness(options);
  ASSERT_EQ(harness.error(), "");
  for (int32_t level = 1; level <= LEVEL_COUNT; ++level) {
    SCOPED_TRACE("level " + std::to_string(level) + " at " +
                 std::to_string(width));
    ASSERT_TRUE(harness.start_level(level));
    for (const char *moment : {"intro", "play"}) {
      if (std::string(moment) == "play")
        ASSERT_TRUE(update_through_intro(harness));
      harness.frame();
      for (const float y : ROWS) {
        const std::vector<std::string> gaps =
            gaps_on_row(harness.last_quads(), y, width);
        EXPECT_TRUE(gaps.empty())
            << moment << ", row " << y << ": nothing drawn at x "
            << ::testing::PrintToString(gaps);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FieldSurroundings,
                         ::testing::Values(1024, 1366));

} // namespace
} // namespace levelrun
