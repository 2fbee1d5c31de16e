// The frame animation's order of frames and its end rules, driven with a
// fixed frame time; the grid and its text form.
#include <gtest/gtest.h>

#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "bots/xc_frame_animation.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

struct FRAME_CASE {
  const char *name;
  bool forward, loop, ping_pong;
  std::vector<int32_t> shown; // frames shown by rewind and ten updates
  bool playing_after;
};

class FrameAnimation : public testing::TestWithParam<FRAME_CASE> {};

TEST_P(FrameAnimation, ShowsFramesInOrder) {
  const FRAME_CASE &c = GetParam();
  XC_TEXTURE texture;
  texture.size = XS_POINT(64, 32);
  XC_FRAME_ANIMATION animation(&texture, nullptr, 4, 1, 4, 10, c.forward,
                               c.loop, c.ping_pong, false);
  std::vector<int32_t> shown{animation.shown_frame()};
  animation.playing = true;
  // 0.11 s at 10 frames per second passes 1 on every update.
  xcFRAME_DELTA = 0.11f;
  for (int i = 0; i < 10; ++i)
    if (animation.update() == 1)
      shown.push_back(animation.shown_frame());
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(animation.playing, c.playing_after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FrameAnimation,
    testing::Values(
        FRAME_CASE{
            "loop", true, true, false, {0, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, true},
        FRAME_CASE{"ping_pong_loop",
                   true,
                   true,
                   true,
                   {0, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3},
                   true},
        // The update that shows the last frame stops and shows frame 0.
        FRAME_CASE{"once", true, false, false, {0, 0, 1, 2, 0}, false},
        FRAME_CASE{"backward_loop",
                   false,
                   true,
                   false,
                   {3, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2},
                   true},
        FRAME_CASE{
            "backward_once", false, false, false, {3, 3, 2, 1, 0}, false}),
    [](const testing::TestParamInfo<FRAME_CASE> &info) {
      return std::string(info.param.name);
    });

TEST(FrameAnimationGrid, CellsAndTheirCoordinates) {
  XC_TEXTURE texture;
  texture.size = XS_POINT(64, 32);
  XC_FRAME_ANIMATION animation(&texture, nullptr, 4, 2, 8, 10, true, true,
                               false, false);
  EXPECT_EQ(animation.width(), 16.0f);
  EXPECT_EQ(animation.height(), 16.0f);
  EXPECT_EQ(animation.get_hot_spot(), HS_MID);
  animation.show_frame(5);
  const XS_VERTEX *v = animation.vertex_array.vertices;
  EXPECT_FLOAT_EQ(v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  animation.flags |= XC_FRAME_ANIMATION::FLIP;
  animation.show_frame(5);
  EXPECT_FLOAT_EQ(v[0].u, 0.5f);
  EXPECT_FLOAT_EQ(v[1].u, 0.25f);
}

// A grid without columns or rows would divide by zero: it is refused with
// an error and nothing changes.
TEST(FrameAnimationGrid, ZeroColumnsOrRowsAreRefused) {
  XC_TEXTURE texture;
  texture.size = XS_POINT(64, 32);
  XC_FRAME_ANIMATION animation(&texture, nullptr, 4, 2, 8, 10, true, true,
                               false, false);
  xcLAST_ERROR.clear();
  EXPECT_EQ(animation.set_grid(0, 2), -1);
  EXPECT_NE(xcLAST_ERROR.find("column"), std::string::npos);
  EXPECT_EQ(animation.setup(3, 0, 5, 5, true, false, false, false), -1);
  EXPECT_EQ(animation.load_from_text("1 0 1 0 4 0 8 10"), -1);
  EXPECT_EQ(animation.columns, 4);
  EXPECT_EQ(animation.rows, 2);
  EXPECT_EQ(animation.frame_count, 8);
  animation.show_frame(7); // no division by zero
  EXPECT_EQ(animation.width(), 16.0f);
}

TEST(FrameAnimationGrid, TextSetsGridCountSpeedAndFlags) {
  XC_TEXTURE texture;
  texture.size = XS_POINT(60, 30);
  XC_FRAME_ANIMATION animation(&texture, nullptr, 1, 1, 1, 1, true, false,
                               false, false);
  animation.flags |= 0x40; // bits above the four flags are kept
  EXPECT_EQ(animation.load_from_text("0 1 1 0 3 2 6 12.5"), 1);
  EXPECT_EQ(animation.flags,
            0x40 | XC_FRAME_ANIMATION::PING_PONG | XC_FRAME_ANIMATION::LOOP);
  EXPECT_EQ(animation.columns, 3);
  EXPECT_EQ(animation.rows, 2);
  EXPECT_EQ(animation.frame_count, 6);
  EXPECT_EQ(animation.speed, 12.5f);
  EXPECT_EQ(animation.width(), 20.0f);
  xcLAST_ERROR.clear();
  EXPECT_EQ(animation.load_from_text("0 1 1 0 3 2 6"), -1);
  EXPECT_FALSE(xcLAST_ERROR.empty());
  EXPECT_EQ(animation.frame_count, 6);
}

} // namespace
} // namespace VEX
