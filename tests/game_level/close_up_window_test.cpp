// The pack close-up: loop starts, the scale-in, the frames' timing and the
// hand-back to the scene.
#include <gtest/gtest.h>

#include "framework/g_window_manager.hpp"
#include "game/level/hud/close_up_window.hpp"
#include "hud_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

// loop_starts is indexed by pack minus 1, so pack 1 loops back to frame 5 and pack 3 to frame 3.
TEST(CloseUp, EveryPackHasALoopStart) {
  const int32_t loop_starts[] = {5, 5, 3, 5, 5, 7, 5, 5, 4};
  for (int32_t pack = 1; pack <= 9; ++pack)
    EXPECT_EQ(CLOSE_UP_WINDOW::loop_start_frame(pack), loop_starts[pack - 1])
        << pack;
}

TEST(CloseUp, AMissingCloseUpOpensNothing) {
  // The factory returns null for every document, so no window can ever be created and the show
  // call can only return null.
  VEX_GF::G_WINDOW_MANAGER manager(
      [](const pugi::xml_document &) { return nullptr; });
  EXPECT_EQ(show_pack_close_up(manager, 4), nullptr);
  EXPECT_EQ(close_up_window_name(4), "CLOSE_UP_PACK_4");
}

// The window has 15 frame images with ids 1 to 15 and a picture with id 100, all hidden. Frames
// last 0.1 s, the window stays open 2.0 s after the first pass, and the scale-in takes 0.5 s.
class CloseUpTiming : public ::testing::Test {
protected:
  // close_up is declared after document and host, so both already exist when this initializer uses
  // them; reordering the members would break that.
  CloseUpTiming()
      : close_up(window_element(document, "<w _typeOpen='SH_MOMENTAL' "
                                          "_typeClose='SH_MOMENTAL'/>"),
                 host) {
    host.config["closeUpAnimationFrameTime"] = 0.1f;
    host.config["closeUpAnimationTotalTimeAfterFirstPlay"] = 2.0f;
    host.config["closeUpShowScaleTime"] = 0.5f;
    for (int32_t id = 1; id <= 15; ++id)
      add_image(close_up, sizes, id, 10, 10, 600, 400).set_visible(false);
    add_image(close_up, sizes, 100, 200, 100, 512, 384).set_visible(false);
  }
  bool visible(int32_t id) { return close_up.get_gui().find(id)->visible; }
  VEX::XS_VECTOR2 picture_size() {
    return {close_up.get_gui().find(100)->get_width(),
            close_up.get_gui().find(100)->get_height()};
  }

  pugi::xml_document document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  CLOSE_UP_WINDOW close_up;
};

TEST_F(CloseUpTiming, ScalesInPlaysOnceLoopsAndClosesTwoSecondsAfterTheWrap) {
  close_up.set_pack(1);
  close_up.open();
  EXPECT_EQ(close_up.frame_count(), 15);
  EXPECT_EQ(close_up.get_gui().find(1)->transform.position.x, 88.0f);
  EXPECT_EQ(close_up.get_gui().find(100)->transform.position.x, 100.0f);
  // Nothing scales before the window has opened.
  close_up.update(500);
  EXPECT_FALSE(visible(100));
  close_up.on_opened();
  EXPECT_EQ(host.log, std::vector<std::string>{"hide_interface"});

  // The first update after on_opened starts the scale-in at 1000 ms, so the picture begins at size
  // 0.
  close_up.update(1000);
  EXPECT_EQ(picture_size(), VEX::XS_VECTOR2(0, 0));
  // At 250 of 500 ms the picture is at half its size: 200 by 100 becomes 100 by 50.
  close_up.update(1250);
  EXPECT_TRUE(visible(100));
  EXPECT_EQ(picture_size(), VEX::XS_VECTOR2(100, 50));
  close_up.update(1500);
  EXPECT_EQ(picture_size(), VEX::XS_VECTOR2(200, 100));
  EXPECT_TRUE(visible(1));
  EXPECT_EQ(close_up.current_frame(), 1);
  // These are fourteen steps of 100 ms, which advance from frame 1 to frame 15.
  for (int32_t now = 1600; now <= 2900; now += 100)
    close_up.update(now);
  EXPECT_EQ(close_up.current_frame(), 15);
  EXPECT_TRUE(visible(15));
  EXPECT_FALSE(visible(14));
  EXPECT_FALSE(close_up.is_first_pass_done());
  // At 3000 ms the frames wrap: the first pass is marked done, pack 1 jumps to its loop start at
  // frame 5, and the close time is 3000 plus 2000, giving 5000.
  close_up.update(3000);
  EXPECT_TRUE(close_up.is_first_pass_done());
  EXPECT_EQ(close_up.close_time(), 5000);
  EXPECT_EQ(close_up.current_frame(), 5);
  EXPECT_FALSE(visible(15));
  EXPECT_TRUE(visible(5));
  for (int32_t now = 3100; now <= 4900; now += 100)
    close_up.update(now);
  EXPECT_TRUE(close_up.is_open());
  // The window closes at exactly 5000 ms, not at the 4900 ms update before it.
  close_up.update(5000);
  EXPECT_FALSE(close_up.is_open());
  close_up.on_closed();
  EXPECT_EQ(host.log.back(), "close_up_closed");
}

} // namespace
} // namespace level_tests
