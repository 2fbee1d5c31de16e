/*
 * comic_frame_look turns the time since a frame began into an alpha of 0 to 255 and a scale of 0
 * to 1 over the frame time. comic_next_frame_time adds frame and pause seconds to a start time in
 * milliseconds.
 */
#include "game/menus/comic_timing.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ComicTiming, FadesAndGrowsOverTheFrameTime) {
  const auto start = game::comic_frame_look(1000, 1000, 1.0f);
  EXPECT_EQ(start.alpha, 0);
  EXPECT_FLOAT_EQ(start.scale, 0.0f);
  const auto half = game::comic_frame_look(1500, 1000, 1.0f);
  // Halfway through, 500 of 1000 ms gives 255 * 0.5 with the fraction dropped: 127.
  EXPECT_EQ(half.alpha, 127);
  EXPECT_FLOAT_EQ(half.scale, 0.5f);
  const auto done = game::comic_frame_look(2001, 1000, 1.0f);
  EXPECT_EQ(done.alpha, 255);
  EXPECT_FLOAT_EQ(done.scale, 1.0f);
  // 1000 + (1.0 + 0.5) * 1000 = 2500.
  EXPECT_EQ(game::comic_next_frame_time(1000, 1.0f, 0.5f), 2500);
}

TEST(ComicTiming, NoFrameTimeShowsTheFrameWhole) {
  for (const float time : {0.0f, -1.0f}) {
    const auto look = game::comic_frame_look(1000, 1000, time);
    EXPECT_EQ(look.alpha, 255);
    EXPECT_FLOAT_EQ(look.scale, 1.0f);
  }
}

} // namespace
