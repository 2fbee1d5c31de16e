// On a software rasteriser the GL device keeps its picture between frames,
// and the frame filter redraws only where a frame changed: every such frame
// must read back exactly as the same frame drawn whole through the filter
// (sampled alike).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gl_window.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"
#include "textured_quad.hpp"

using namespace VEX;

namespace {

constexpr int32_t W = 320, H = 240;

class KeptPicture : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    filter =
        dynamic_cast<const XC_FRAME_FILTER_DEVICE *>(renderer->get_device());
    ASSERT_NE(filter, nullptr);
    ground = texture(W, H, [](int32_t x, int32_t y) {
      return 0xFF000000u | uint32_t(x * 255 / W) << 16 |
             uint32_t(y * 255 / H) << 8 | 0x40u;
    });
    sprite = texture(16, 16, [](int32_t x, int32_t y) {
      return uint32_t(((x + y) % 16) * 16) << 24 | 0x00FFE020u;
    });
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  XC_TEXTURE *texture(int32_t w, int32_t h,
                      std::function<uint32_t(int32_t, int32_t)> argb) {
    XC_TEXTURE *made = renderer->create_blank_texture(w, h);
    fill(made, w, h, argb);
    return made;
  }
  void fill(XC_TEXTURE *made, int32_t w, int32_t h,
            std::function<uint32_t(int32_t, int32_t)> argb) {
    std::vector<XS_COLOR> pixels;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        pixels.push_back(XS_COLOR(argb(x, y)));
    EXPECT_TRUE(renderer->upload_pixels(made, pixels.data()));
  }

  void quad(const XC_TEXTURE *with, float x, float y, float w, float h,
            uint32_t argb = 0xFFFFFFFFu) {
    draw_textured_quad(*renderer, with, state, x, y, w, h, argb);
  }

  std::vector<uint8_t> frame(const std::function<void()> &body) {
    EXPECT_EQ(renderer->begin_frame(), 1);
    body();
    renderer->end_frame();
    std::vector<uint8_t> pixels(size_t(W) * H * 4);
    EXPECT_TRUE(renderer->read_pixels(0, 0, W, H, pixels.data()));
    return pixels;
  }

  XS_RENDER_STATE state{0x22, 0x24, 0x00}; // blended, linear, textured
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  const XC_FRAME_FILTER_DEVICE *filter = nullptr;
  XC_TEXTURE *ground = nullptr, *sprite = nullptr;
};

} // namespace

TEST_F(KeptPicture, FramesRedrawnWhereTheyChangedReadBackAsWholeFrames) {
  if (!renderer->get_device()->keeps_picture())
    GTEST_SKIP() << "the device swaps: a graphics card draws every frame whole";
  // A scene of a ground, sprites that move, come and go, and a sprite whose
  // pixels change; step 0 is drawn whole.
  auto scene = [&](int32_t step) {
    return [&, step] {
      quad(ground, 0, 0, W, H);
      quad(sprite, 20 + step * 7, 30, 40, 40, 0xC0FFFFFFu);
      quad(sprite, 200, 150 - step * 3, 24, 24);
      if (step % 3 == 1)
        quad(sprite, 150, 40, 30, 60, 0x80FF8080u);
      quad(sprite, 60 + step, 60 + step, 100, 20, 0x60FFFFFFu);
    };
  };
  frame(scene(0));
  int32_t partial = 0;
  for (int32_t step = 1; step < 8; ++step) {
    SCOPED_TRACE(step);
    if (step == 5)
      fill(sprite, 16, 16,
           [](int32_t x, int32_t) { return 0xFF000000u | uint32_t(x * 16); });
    const std::vector<uint8_t> kept = frame(scene(step));
    partial += filter->last_fill().redrawn < 1.0;
    renderer->picture_lost();
    const std::vector<uint8_t> whole = frame(scene(step));
    ASSERT_EQ(filter->last_fill().redrawn, 1.0);
    EXPECT_TRUE(kept == whole) << "the kept picture differs from the whole";
  }
  EXPECT_GT(partial, 4) << "frames were drawn whole, not where they changed";
}

// Each frame redrawn where it changed works out afresh what hides what and
// how its draws go. A frame starts with the texture the last one ended
// with: after a frame that ended on another texture, the ground that
// covers the screen stands one call later in the list than now, and after
// a frame whose sprite draw held one quad, that draw holds two. The
// rectangles redrawn still read back as the whole frame, and every frame
// here is redrawn in part.
TEST_F(KeptPicture, EachFrameRedrawnInPartFindsItsOwnCoverAndDraws) {
  if (!renderer->get_device()->keeps_picture())
    GTEST_SKIP() << "the device swaps: a graphics card draws every frame whole";
  struct STEP {
    float x;
    // A patch of the ground's texture drawn last, so the frame ends on it.
    bool patch;
    // A second sprite joins the first one's draw.
    bool joined;
  };
  auto scene = [&](const STEP &s) {
    return [&, s] {
      // Over the whole screen and beyond, which the camera's view is.
      quad(ground, -10, -10, W + 20, H + 20);
      quad(sprite, s.x, 30, 40, 40);
      if (s.joined)
        quad(sprite, 200, 120, 30, 30);
      if (s.patch)
        quad(ground, 250, 180, 30, 30);
    };
  };
  // The first frames carry the device's set-up and the textures' pixels;
  // they end on the sprite's texture.
  frame(scene({20, false, false}));
  frame(scene({20, false, false}));
  const STEP steps[] = {
      {30, true, false}, // the ground after a change of texture
      {40, true, false}, // the ground first: the last frame ended on it
      {50, true, false}, // the sprite's draw of one quad
      {50, true, true},  // and of two
  };
  for (const STEP &s : steps) {
    SCOPED_TRACE(testing::Message() << "x " << s.x << ", joined " << s.joined);
    const std::vector<uint8_t> kept = frame(scene(s));
    ASSERT_LT(filter->last_fill().redrawn, 1.0) << "drawn whole";
    renderer->picture_lost();
    const std::vector<uint8_t> whole = frame(scene(s));
    ASSERT_EQ(filter->last_fill().redrawn, 1.0);
    EXPECT_TRUE(kept == whole) << "the kept picture differs from the whole";
  }
}
