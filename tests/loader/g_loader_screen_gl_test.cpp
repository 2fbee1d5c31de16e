// The loading screen drawn through OpenGL and read back: when the first
// splash is skipped it fades out over the second, which comes in through it.
// Runs with a display (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bots/screen_size.hpp"
#include "data_folder.hpp"
#include "framework/g_loader_screen.hpp"
#include "gl_window.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {
namespace {

constexpr int32_t W = 320, H = 240;

int32_t no_task(XC_LOADER *) {
  return 1;
}

class LoaderScreenGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    renderer->clear_color = XS_COLOR(0xFF000000u);
    set_logical_screen_size(W, H);
  }
  void TearDown() override {
    screen.reset();
    set_logical_screen_size(1024, 768);
    renderer.reset();
    window.reset();
    set_message_hook(previous);
  }

  // Red at the screen's middle over time.
  int red_at_middle() {
    EXPECT_EQ(renderer->begin_frame(), 1);
    screen->render();
    uint8_t rgba[4] = {};
    // The camera spans one unit more than the logical size.
    EXPECT_TRUE(renderer->read_pixels(W / 2 * W / (W + 1), H / 2 * H / (H + 1),
                                      1, 1, rgba));
    renderer->end_frame();
    blue = rgba[2];
    return rgba[0];
  }

  XF_MESSAGE_HOOK previous;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  DATA_FOLDER data;
  std::unique_ptr<game::G_LOADER_SCREEN> screen;
  int blue = 0;
};

TEST_F(LoaderScreenGl, SecondSplashFadesInAsTheFirstIsSkipped) {
  data.image("one.png", 255, 0, 0, 200, 150);
  data.image("two.png", 0, 0, 255, 200, 150);
  data.description("<loading><splashes time_per_splash='5' time_fade='1' "
                   "back_color='255 0 0 0'>"
                   "<s><FILE>one.png</FILE><HOT_SPOT/></s>"
                   "<s><FILE>two.png</FILE><HOT_SPOT/></s>"
                   "</splashes></loading>");
  data.mount();
  screen = std::make_unique<game::G_LOADER_SCREEN>(&no_task);
  ASSERT_EQ(screen->splash_count(), 2u);

  EXPECT_NEAR(red_at_middle(), 255, 1);
  EXPECT_EQ(blue, 0);
  screen->skip_splash();
  xcFRAME_DELTA = 0.25f;
  int last = 255;
  for (int frame = 0; frame < 3; ++frame) {
    screen->update();
    const int red = red_at_middle();
    EXPECT_LE(red, last);
    last = red;
  }
  // Half-way through the fade: red and blue in equal parts.
  EXPECT_NEAR(last, 128, 4);
  EXPECT_NEAR(blue, 127, 4);
  for (int frame = 0; frame < 3; ++frame)
    screen->update();
  EXPECT_EQ(red_at_middle(), 0);
  EXPECT_NEAR(blue, 255, 1);
}

} // namespace
} // namespace VEX
