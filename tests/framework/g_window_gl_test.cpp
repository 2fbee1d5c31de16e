// A window's background drawn through OpenGL and read back while the window
// fades in: the middle of the screen goes from the clear colour to the
// background's end colour over _timeShow. Runs with a display (headless
// under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>

#include "bots/screen_size.hpp"
#include "gl_window.hpp"
#include "platform/xc_message_box.hpp"
#include "window_data.hpp"
#include "window_fixture.hpp"

namespace framework_tests {
namespace {

constexpr int32_t W = 320, H = 240;

class WindowGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        VEX::set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    renderer->clear_color = VEX::XS_COLOR(0xFF000000u);
    VEX::set_logical_screen_size(W, H);
    VEX::set_gui_screen_size(W, H);
    data.mount(*renderer);
  }
  void TearDown() override {
    faded.reset();
    VEX::set_logical_screen_size(1024, 768);
    VEX::set_message_hook(previous);
  }

  // The green of the screen's middle after drawing the window.
  int green_at_middle() {
    EXPECT_EQ(renderer->begin_frame(), 1);
    faded->render();
    uint8_t rgba[4] = {};
    // The camera spans one unit more than the logical size.
    EXPECT_TRUE(renderer->read_pixels(W / 2 * W / (W + 1), H / 2 * H / (H + 1),
                                      1, 1, rgba));
    renderer->end_frame();
    return rgba[1];
  }

  VEX::XF_MESSAGE_HOOK previous;
  VEX::XC_INPUT input;
  std::unique_ptr<VEX::XC_MAIN_WINDOW> window;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  // Its textures go back before the renderer ends.
  WINDOW_DATA data;
  std::unique_ptr<TEST_WINDOW> faded;
};

TEST_F(WindowGl, TheBackgroundFadesInOverTimeShow) {
  pugi::xml_document document;
  document.load_string(
      "<window _typeOpen='SH_FADE' _timeShow='1'><background "
      "START_COLOR='0 0 255 0' END_COLOR='255 0 255 0' SIZE='100 80'>"
      "xml white.png</background></window>");
  faded = std::make_unique<TEST_WINDOW>(document.document_element());
  faded->load_resources();
  faded->open();
  EXPECT_LE(green_at_middle(), 2);
  VEX::xcFRAME_DELTA = 0.25f;
  faded->update(); // the fade takes its start colour
  faded->update();
  faded->update();
  EXPECT_NEAR(green_at_middle(), 128, 12);
  for (int i = 0; i < 3; ++i)
    faded->update();
  EXPECT_GE(green_at_middle(), 253);
  EXPECT_EQ(faded->count("opened"), 1);
}

} // namespace
} // namespace framework_tests
