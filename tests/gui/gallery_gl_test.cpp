// The gallery layout (tests/data/gui) drawn through the OpenGL device at the
// 1366-pixel width and read back: its pictures where the layout puts them
// and the title's glyphs in the title's colour, and a vertical 13-cell
// slider's fill and knob. Runs with a display
// (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gl_window.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX {
namespace {

constexpr int32_t W = 1366, H = 768;

class GalleryGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(test_support::open_gl_window(
        window, renderer, W, H, "Flumara gallery test"));
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    set_message_hook(previous);
  }

  const uint8_t *pixel(int32_t x, int32_t y) const {
    return &rgba[(size_t(y) * W + size_t(x)) * 4];
  }
  bool gold(int32_t x, int32_t y) const {
    const uint8_t *p = pixel(x, y);
    return p[0] > 200 && p[1] > 140 && p[2] < 120;
  }
  bool blue(int32_t x, int32_t y) const {
    const uint8_t *p = pixel(x, y);
    return p[2] > p[0] + 60;
  }

  XF_MESSAGE_HOOK previous = nullptr;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  std::vector<uint8_t> rgba;
};

TEST_F(GalleryGl, TheGalleryShowsItsPicturesAndGlyphsWhereTheLayoutSays) {
  gui_shot::LAYOUT_SCENE scene(*renderer, FLUMARA_TEST_DATA_DIR "/gui", W,
                               FLUMARA_TEST_DATA_DIR "/gui/gallery.xml");
  ASSERT_EQ(scene.error(), "");
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  scene.draw();
  rgba.resize(size_t(W) * H * 4);
  ASSERT_TRUE(renderer->read_pixels(0, 0, W, H, rgba.data()));
  renderer->end_frame();

  // The panel is centred at (683, 384) on the wide screen; the coin sits
  // 120 pixels left of its centre, the small coin 130 right, sized to 40.
  EXPECT_TRUE(blue(840, 300)) << "the panel";
  EXPECT_TRUE(gold(563, 384)) << "the coin";
  EXPECT_TRUE(gold(813 + 15, 384)) << "the small coin";
  EXPECT_TRUE(blue(813 + 25, 384)) << "the small coin is 40 wide, not 64";
  EXPECT_TRUE(blue(683, 410)) << "the hidden coin is not drawn";

  // The title's glyphs, in its colour (FFE9A0), inside its box.
  const auto &title = static_cast<const XC_GUI_WLABEL &>(*scene.gui().find(11));
  const XS_TRANSFORM3 at = title.transform.world();
  const int32_t x0 = int32_t(at.position.x - title.get_width() / 2);
  const int32_t y0 = int32_t(at.position.y - title.get_height());
  int32_t inked = 0;
  for (int32_t y = y0; y < y0 + 2 * int32_t(title.get_height()); ++y)
    for (int32_t x = x0; x < x0 + int32_t(title.get_width()); ++x) {
      const uint8_t *p = pixel(x, y);
      inked += p[0] > 230 && p[1] > 200 && p[2] > 120 && p[2] < 200;
    }
  EXPECT_GT(inked, 50) << "title glyphs in " << x0 << "," << y0;

  // The vertical slider (x 300, track 290..530, value 30 of 100): its
  // buttons stand at y 308 and 512, the knob at 308 + 54 + 30 x 0.96, and
  // the fill runs down from the knob's minimum place (362) to the knob; the
  // track below the knob shows the slider's body, not the fill.
  EXPECT_TRUE(blue(296, 375)) << "the fill";
  EXPECT_TRUE(blue(300, 391)) << "the knob";
  EXPECT_FALSE(blue(296, 440)) << "no fill below the knob";
  EXPECT_GE(pixel(296, 440)[0] + pixel(296, 440)[1], 40) << "the body";
  EXPECT_FALSE(blue(296, 352)) << "the start cap above the fill";
}

} // namespace
} // namespace VEX
