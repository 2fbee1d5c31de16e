// The water-order replay referees a level as a player lays it: outwards from
// the water, clicking only what the screen shows, the view where the game's
// own scroll leaves it, on small levels whose start shows as play begins.
// The player who builds from both ends is followed on shipped levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "levelcheck/water_order_replay.hpp"

namespace {

const std::string VIEW = LEVELCHECK_FIXTURES "/view/level_";

std::string replay_fixture(int32_t number) {
  const std::string level = VIEW + std::to_string(number);
  pugi::xml_document document;
  if (!document.load_file((level + ".xml").c_str()))
    return "cannot read " + level + ".xml";
  return levelcheck::replay_in_water_order(document, number,
                                           level + ".solution");
}

// The final pipe stands beside the start, its open end towards the level's
// far end: the view follows the open end nearest the start side, the final
// pipe's, so the way the water runs out leaves the screen and nothing brings
// it back. Each solution as written lays both ways side by side and passes; a
// replay that brought the next cell into view by hand would pass too. Up a
// level 20 rows high, the screen shows rows 8 to 19 at both widths; along
// one 30 columns wide, columns 0 to 19 or 0 to 26.
TEST(WaterOrderReplay, FailsWhereTheViewStrandsThePlayer) {
  const struct {
    int32_t level;
    const char *narrow, *wide; // the next placement and the view
  } cases[] = {
      {3,
       "line 27 (5 90 2 7), lies off it; the view stands at (387, -375), "
       "showing rows 8 to 19 and columns 0 to 4",
       "line 27 (5 90 2 7), lies off it; the view stands at (558, -375), "
       "showing rows 8 to 19 and columns 0 to 4"},
      {6,
       "line 40 (5 0 20 1), lies off it; the view stands at (0, 200), "
       "showing rows 0 to 4 and columns 0 to 19",
       "line 54 (5 0 27 1), lies off it; the view stands at (0, 200), "
       "showing rows 0 to 4 and columns 0 to 26"},
  };
  const std::string stranded = " px wide: no placement the water reaches is "
                               "on the screen: the next, ";
  for (const auto &c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(replay_fixture(c.level), "water order at 1024" + stranded +
                                           c.narrow + "; water order at 1366" +
                                           stranded + c.wide);
  }
}

// Straight up from the start to the final pipe at the top: laid from the
// water the view climbs along; laid from the final pipe, the first piece
// lies off the screen.
TEST(WaterOrderReplay, GrowsTheWaterFromTheStart) {
  EXPECT_EQ(replay_fixture(4), "");
}

// Where the final pipe's side shows as play begins, the player building from
// both ends lays beside the final pipe first, though every solution lists
// the start's side first and a piece by the start shows too.
TEST(WaterOrderReplay, FromBothEndsBeginsAtTheFinalPipesSide) {
  const struct {
    int32_t level, width;
    int32_t line, x, y; // the placement laid first
  } cases[] = {
      {3, 1024, 15, 6, 0}, // the final pipe at (7, 0), the start at (2, 9)
      {3, 1366, 15, 6, 0},
      {9, 1366, 41, 26, 4}, // scrolls right to the final pipe at (26, 3)
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " at " +
                 std::to_string(c.width) + " px wide");
    const std::string level =
        FLUMARA_SOURCE_DIR "/data/levels/level_" + std::to_string(c.level);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((level + ".xml").c_str()));
    std::vector<tool_common::PLACEMENT> laid;
    ASSERT_EQ(levelcheck::player_order(document, c.level, level + ".solution",
                                       c.width, true, laid),
              "");
    ASSERT_FALSE(laid.empty());
    EXPECT_EQ(laid.front().line, c.line);
    EXPECT_EQ(laid.front().x, c.x);
    EXPECT_EQ(laid.front().y, c.y);
  }
}

} // namespace
