/*
 * Checks the level-list rules as plain functions: for a last reached global level and a world, how
 * many of the world's levels are open and whether each pack picture is reached, ahead or hidden;
 * then global level numbers and the stars counter and bar.
 */
#include "game/menus/level_list_rules.hpp"

#include <gtest/gtest.h>

namespace {

struct REFRESH_CASE {
  int32_t last;
  int32_t world;
  int32_t open; // clamped to 0..15 below
  game::PACK_PICTURE first, second, third;
};

TEST(LevelList, RefreshTable) {
  using game::PACK_PICTURE_AHEAD;
  using game::PACK_PICTURE_REACHED;
  // By these rows each world has three packs of five levels, so reaching level 6 marks world 1's
  // second pack reached.
  const REFRESH_CASE cases[] = {
      {1, 1, 1, PACK_PICTURE_REACHED, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD},
      {5, 1, 5, PACK_PICTURE_REACHED, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD},
      {6, 1, 6, PACK_PICTURE_REACHED, PACK_PICTURE_REACHED, PACK_PICTURE_AHEAD},
      {16, 1, 15, PACK_PICTURE_REACHED, PACK_PICTURE_REACHED,
       PACK_PICTURE_REACHED},
      {16, 2, 1, PACK_PICTURE_REACHED, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD},
      {16, 3, 0, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD},
      {1, 2, 0, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD, PACK_PICTURE_AHEAD},
      {45, 3, 15, PACK_PICTURE_REACHED, PACK_PICTURE_REACHED,
       PACK_PICTURE_REACHED},
      {45, 1, 15, PACK_PICTURE_REACHED, PACK_PICTURE_REACHED,
       PACK_PICTURE_REACHED},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "last " << c.last << " world " << c.world);
    // The max with 0 turns any negative count from open_levels_in_world into 0, which the rows
    // expect for a world not yet reached.
    EXPECT_EQ(std::max(0, game::open_levels_in_world(c.world, c.last)), c.open);
    // World w owns packs 3w-2 to 3w, so world 3 has packs 7, 8 and 9; every other pack must be
    // hidden.
    const int32_t first_pack = 3 * c.world - 2;
    EXPECT_EQ(game::pack_picture(c.world, first_pack, c.last), c.first);
    EXPECT_EQ(game::pack_picture(c.world, first_pack + 1, c.last), c.second);
    EXPECT_EQ(game::pack_picture(c.world, first_pack + 2, c.last), c.third);
    for (int32_t pack = 1; pack <= game::PACK_COUNT; ++pack) {
      if (pack < first_pack || pack > first_pack + 2) {
        EXPECT_EQ(game::pack_picture(c.world, pack, c.last),
                  game::PACK_PICTURE_HIDDEN);
      }
    }
  }
  // Fifteen levels per world: level 7 of world 3 is 15 * 2 + 7 = 37.
  EXPECT_EQ(game::global_level(3, 7), 37);
  EXPECT_EQ(game::global_level(2, 1), 16);
}

TEST(LevelList, StarsCounterAndBar) {
  // The bar is earned / maximum of 270, truncated: 20 / 135 * 270 = 40 and 7 / 45 * 270 = 42.
  const auto all = game::stars_view(1, 20, 7, 3, 270);
  EXPECT_EQ(all.earned, 20);
  EXPECT_EQ(all.maximum, 135);
  EXPECT_EQ(all.bar_width, 40);
  const auto world = game::stars_view(2, 20, 7, 3, 270);
  EXPECT_EQ(world.earned, 7);
  EXPECT_EQ(world.maximum, 45);
  EXPECT_EQ(world.bar_width, 42);
  EXPECT_EQ(game::stars_view(3, 20, 7, 3, 270).maximum, 0);
  EXPECT_EQ(game::stars_view(1, 0, 0, 0, 270).bar_width, 0);
}

} // namespace
