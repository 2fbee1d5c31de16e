// A stretched nine-piece panel beside one squeezed below its minimum, drawn
// through the OpenGL device and read back: the stretched edges repeat their
// texture (a red-then-blue stripe comes back every 16 pixels instead of
// being pulled across the whole edge), the corners keep their size, and the
// squeezed panel's corners meet with no edge or centre between them. Runs
// with a display (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "gl_window.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xs_image.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

constexpr int32_t W = 1024, H = 768;

using RGB = std::array<uint8_t, 3>;
constexpr RGB GOLD = {240, 190, 40}, RED = {220, 40, 40}, BLUE = {40, 60, 220},
              GREEN = {40, 200, 80};

// A picture whose colour at (x, y) the function gives.
void picture(const tool_tests::scratch_folder &folder, const std::string &name,
             int32_t w, int32_t h,
             const std::function<RGB(int32_t, int32_t)> &at) {
  XS_IMAGE image;
  image.width = w;
  image.height = h;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const RGB c = at(x, y);
      image.pixels.insert(image.pixels.end(), {c[0], c[1], c[2], 255});
    }
  file_fixtures::write_file(folder.file(name), encode_png(image));
}

class Panel9Gl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(test_support::open_gl_window(window, renderer, W, H,
                                                         "Flumara panel test"));
    const auto solid = [](RGB c) {
      return [c](int32_t, int32_t) { return c; };
    };
    // Corners 12 x 12; edges stripe red then blue along their length.
    for (const char *corner : {"p11.png", "p13.png", "p31.png", "p33.png"})
      picture(data, corner, 12, 12, solid(GOLD));
    for (const char *edge : {"p12.png", "p32.png"})
      picture(data, edge, 16, 12,
              [](int32_t x, int32_t) { return x < 8 ? RED : BLUE; });
    for (const char *edge : {"p21.png", "p23.png"})
      picture(data, edge, 12, 16,
              [](int32_t, int32_t y) { return y < 8 ? RED : BLUE; });
    picture(data, "p22.png", 16, 16, solid(GREEN));
    const std::string pieces =
        R"( TX_1_1="p11.png" TX_1_2="p12.png" TX_1_3="p13.png")"
        R"( TX_2_1="p21.png" TX_2_2="p22.png" TX_2_3="p23.png")"
        R"( TX_3_1="p31.png" TX_3_2="p32.png" TX_3_3="p33.png")";
    data.write("window.xml",
               "<WINDOW><GUI><PANEL9 ID=\"1\"" + pieces +
                   "><SIZE>200 100</SIZE><POSITION>300 300</POSITION></PANEL9>"
                   "<PANEL9 ID=\"2\"" +
                   pieces +
                   "><SIZE>10 10</SIZE><POSITION>600 300</POSITION></PANEL9>"
                   "</GUI></WINDOW>");
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    set_message_hook(previous);
  }

  bool is(int32_t x, int32_t y, RGB c) const {
    const uint8_t *p = &rgba[(size_t(y) * W + size_t(x)) * 4];
    for (int i = 0; i < 3; ++i)
      if (std::abs(int(p[i]) - int(c[i])) > 12)
        return false;
    return true;
  }

  tool_tests::scratch_folder data;
  XF_MESSAGE_HOOK previous = nullptr;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  std::vector<uint8_t> rgba;
};

TEST_F(Panel9Gl, StretchedEdgesRepeatAndSqueezedCornersMeet) {
  gui_shot::LAYOUT_SCENE scene(*renderer, data.path(), W,
                               data.file("window.xml"));
  ASSERT_EQ(scene.error(), "");
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  scene.draw();
  rgba.resize(size_t(W) * H * 4);
  ASSERT_TRUE(renderer->read_pixels(0, 0, W, H, rgba.data()));
  renderer->end_frame();

  // The stretched panel: 200 x 100 around (300, 300); its centre is
  // 176 x 76, so the top edge runs from x 212 to 388 at y 250..262.
  EXPECT_TRUE(is(206, 256, GOLD)) << "top-left corner";
  EXPECT_TRUE(is(394, 344, GOLD)) << "bottom-right corner";
  EXPECT_TRUE(is(216, 256, RED));
  EXPECT_TRUE(is(224, 256, BLUE));
  EXPECT_TRUE(is(232, 256, RED)) << "the stripe repeats, not stretched";
  EXPECT_TRUE(is(240, 256, BLUE));
  EXPECT_TRUE(is(206, 262 + 16 + 4, RED)) << "the left edge repeats down";
  EXPECT_TRUE(is(206, 262 + 16 + 12, BLUE));
  EXPECT_TRUE(is(300, 300, GREEN)) << "the centre";

  // The squeezed panel: 10 x 10 is below its 24 x 24 minimum, so the four
  // corners meet at (600, 300) with nothing between them.
  EXPECT_TRUE(is(594, 294, GOLD));
  EXPECT_TRUE(is(605, 305, GOLD));
  for (int32_t x = 585; x < 615; ++x)
    EXPECT_FALSE(is(x, 300, RED) || is(x, 300, BLUE) || is(x, 300, GREEN)) << x;
}

} // namespace
} // namespace VEX
