#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "resources/g_animation.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX_GF {
namespace {

using namespace VEX;

// A 64 x 32 sheet: 4 x 2 cells of 16 x 16.
class AnimationTest : public MediaFixture {
protected:
  void SetUp() override {
    MediaFixture::SetUp();
    image("sheet.png", 64, 32);
    mount();
    xcFRAME_DELTA = 1.01f;
  }
  void TearDown() override {
    xcFRAME_DELTA = 0;
    MediaFixture::TearDown();
  }

  // An animation of the sheet with the given ANIMATION attributes, loaded.
  std::unique_ptr<G_ANIMATION> make(const std::string &attributes) {
    pugi::xml_document document;
    const std::string node =
        "<a><FILE>sheet.png</FILE><ANIMATION " + attributes + "/></a>";
    EXPECT_TRUE(document.load_string(node.c_str()));
    auto animation = std::make_unique<G_ANIMATION>(document.first_child());
    animation->load_texture();
    return animation;
  }

  // The cell shown, as its index on the 4 x 2 sheet (mirrored cells too).
  static int32_t cell_shown(const G_ANIMATION &animation) {
    const XS_VERTEX *v = animation.vertex_array.vertices;
    const float left = v[0].u < v[1].u ? v[0].u : v[1].u;
    return int32_t(left * 4 + 0.5f) + 4 * int32_t(v[0].v * 2 + 0.5f);
  }

  // The cells shown by the updates that showed one, out of `updates`.
  static std::vector<int32_t> play_through(G_ANIMATION &animation,
                                           int32_t updates) {
    std::vector<int32_t> shown;
    for (int32_t i = 0; i < updates; ++i)
      if (animation.update() == 1)
        shown.push_back(cell_shown(animation));
    return shown;
  }
};

TEST_F(AnimationTest, PlaysTheCellsOfASheetRowByRowAndLoops) {
  std::unique_ptr<G_ANIMATION> animation = make(R"(frames="8" grid="4 2")");
  EXPECT_EQ(animation->get_width(), 16);
  EXPECT_EQ(animation->get_height(), 16);
  EXPECT_EQ(animation->get_fps(), 1);
  EXPECT_EQ(animation->update(), 0) << "stopped until played";
  animation->play(0);
  EXPECT_EQ(cell_shown(*animation), 0);
  EXPECT_EQ(play_through(*animation, 10),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));

  // At 1 frame per second a frame advances once more than a second has
  // gathered.
  xcFRAME_DELTA = 0.5f;
  EXPECT_EQ(animation->update(), 0);
  EXPECT_EQ(animation->update(), 0);
  EXPECT_EQ(animation->update(), 1);
  xcFRAME_DELTA = 0;
  EXPECT_EQ(animation->update(), 0);
}

TEST_F(AnimationTest, PlayingRules) {
  // Nine updates each: what they show, and whether it still plays after.
  struct CASE {
    const char *attributes;
    std::vector<int32_t> shown;
    bool still_playing;
  };
  const CASE cases[] = {
      // Not reverese: starts at the last frame, then cycles from 0.
      {R"(frames="4" grid="4 2" reverese="0")",
       {3, 0, 1, 2, 3, 0, 1, 2, 3},
       true},
      // Once: stops after showing the last frame, which stays.
      {R"(frames="3" grid="4 2" loop="0")", {0, 1, 2}, false},
      {R"(frames="3" grid="4 2" ping_pong="1")",
       {0, 1, 2, 1, 0, 1, 2, 1, 0},
       true},
      {R"(frames="3" grid="4 2" ping_pong="1" loop="0")",
       {0, 1, 2, 1, 0},
       false},
      {R"(frames="3" grid="4 2" ping_pong="yes" loop="false" reverese="F")",
       {2},
       false},
  };
  for (const CASE &c : cases) {
    std::unique_ptr<G_ANIMATION> animation = make(c.attributes);
    animation->play(0);
    EXPECT_EQ(play_through(*animation, 9), c.shown) << c.attributes;
    EXPECT_EQ(animation->is_playing(), c.still_playing) << c.attributes;
    EXPECT_EQ(cell_shown(*animation), c.shown.back()) << c.attributes;
  }
}

TEST_F(AnimationTest, AttributesFlipAndDelay) {
  std::unique_ptr<G_ANIMATION> animation =
      make(R"(frames="8" grid="4 2" fps="12.5" flip="1")");
  EXPECT_EQ(animation->get_fps(), 12);
  EXPECT_TRUE(animation->is_flipped());
  animation->set_frame(5);
  const XS_VERTEX *v = animation->vertex_array.vertices;
  EXPECT_FLOAT_EQ(v[0].u, 0.5f);
  EXPECT_FLOAT_EQ(v[1].u, 0.25f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  animation->set_frame(-9);
  EXPECT_EQ(animation->get_frame(), -1) << "the remainder keeps its sign";

  // The start waits out the delay; the frame in which it runs out plays.
  animation->play(1.5f);
  EXPECT_EQ(animation->update(), 0);
  EXPECT_EQ(animation->update(), 1);
  animation->stop();
  EXPECT_EQ(animation->update(), 0);
  animation->resume();
  EXPECT_EQ(animation->update(), 1);
}

TEST_F(AnimationTest, EmptyGridAndNoFramesCountAsOne) {
  std::unique_ptr<G_ANIMATION> animation = make(R"(frames="0" grid="0 0")");
  EXPECT_EQ(animation->get_grid(), XS_POINT(1, 1));
  EXPECT_EQ(animation->get_frame_count(), 1);
  EXPECT_EQ(animation->get_width(), 64);
  animation->set_frame(5);
  EXPECT_EQ(animation->get_frame(), 0);
  animation->play(0);
  EXPECT_EQ(play_through(*animation, 3), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(AnimationTest, CopiesKeepEverythingButTheDelay) {
  std::unique_ptr<G_ANIMATION> animation =
      make(R"(frames="8" grid="4 2" ping_pong="1")");
  animation->play(5);
  G_ANIMATION copy(*animation);
  EXPECT_TRUE(copy.is_playing());
  EXPECT_TRUE(copy.is_ping_pong());
  EXPECT_EQ(copy.get_frame_count(), 8);
  EXPECT_EQ(copy.update(), 1) << "the copy starts without the delay";
  EXPECT_EQ(animation->update(), 0);
  EXPECT_EQ(references("sheet.png"), 2);

  G_ANIMATION assigned;
  assigned.play(5);
  assigned = copy;
  EXPECT_EQ(assigned.get_frame_count(), 8);
  EXPECT_EQ(assigned.update(), 0) << "the assigned one keeps its delay";
}

} // namespace
} // namespace VEX_GF
