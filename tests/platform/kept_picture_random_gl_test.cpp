// The kept picture against whole frames on a real software rasteriser, over
// a few hundred frames of a seeded random scene: sprites come, go, move by
// fractions of a pixel, turn, grow, change texture, blending and filtering,
// and textures get new pixels. Every frame the frame filter redraws only
// where it changed must read back exactly as the same frame drawn whole
// through the filter (sampled alike: llvmpipe's anisotropic sampler, which
// the filter leaves to the shrunk triangles, would blur the rest).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "gl_window.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"

using namespace VEX;

namespace {

constexpr int32_t W = 320, H = 240;
constexpr int32_t FRAMES = 500;
constexpr int32_t SPRITES = 14;
constexpr int32_t TEXTURES = 4;

struct XS_SPRITE {
  bool shown = true;
  float x = 0, y = 0, w = 16, h = 16, turn = 0;
  int32_t texture = 0;
  uint32_t argb = 0xFFFFFFFFu;
  // Byte 0 of the render state: blending and filter.
  uint8_t look = 0x22;
};

class KeptPictureRandom : public testing::TestWithParam<uint32_t> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    filter =
        dynamic_cast<const XC_FRAME_FILTER_DEVICE *>(renderer->get_device());
    ASSERT_NE(filter, nullptr);
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  // Texture k: 16 x 16 of a pattern the seed `shade` varies, some with
  // transparent texels, one wholly opaque.
  void paint(int32_t k, uint32_t shade) {
    std::vector<XS_COLOR> pixels;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) {
        const uint32_t alpha =
            k == 0 ? 0xFFu : uint32_t(((x * 3 + y * 5 + shade) % 16) * 17);
        pixels.push_back(
            XS_COLOR(alpha << 24 | (shade * 40503u + x * 16) % 0xFFFFFFu));
      }
    EXPECT_TRUE(renderer->upload_pixels(textures[k], pixels.data()));
  }

  void draw(const XS_SPRITE &s) {
    static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    const float c = std::cos(s.turn), n = std::sin(s.turn);
    const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    XS_VERTEX v[4];
    for (int32_t k = 0; k < 4; ++k) {
      const float dx = (corner[k][0] - 0.5f) * s.w;
      const float dy = (corner[k][1] - 0.5f) * s.h;
      v[k].set_position(s.x + dx * c - dy * n, s.y + dx * n + dy * c, 0);
      v[k].set_uv(corner[k][0], corner[k][1]);
      v[k].set_color(s.argb);
    }
    const XS_RENDER_STATE state(s.look, 0x24, 0x00);
    renderer->draw(v, textures[s.texture], &state, 4, indices, 6);
  }

  std::vector<uint8_t> frame() {
    EXPECT_EQ(renderer->begin_frame(), 1);
    XS_SPRITE ground;
    ground.x = W / 2.0f;
    ground.y = H / 2.0f;
    ground.w = W;
    ground.h = H;
    draw(ground);
    for (const XS_SPRITE &s : sprites)
      if (s.shown)
        draw(s);
    renderer->end_frame();
    std::vector<uint8_t> pixels(size_t(W) * H * 4);
    EXPECT_TRUE(renderer->read_pixels(0, 0, W, H, pixels.data()));
    return pixels;
  }

  // One frame's changes: a few sprites each change one thing; now and then
  // a texture gets new pixels.
  void change(std::mt19937 &random) {
    std::uniform_real_distribution<float> unit(0, 1);
    const uint8_t looks[] = {0x22, 0x12, 0x32, 0x26, 0x21, 0x02};
    const int32_t changes = int32_t(unit(random) * 4);
    for (int32_t i = 0; i < changes; ++i) {
      XS_SPRITE &s = sprites[size_t(unit(random) * SPRITES) % SPRITES];
      switch (int32_t(unit(random) * 8)) {
      case 0:
        s.shown = !s.shown;
        break;
      case 1:
      case 2:
        s.x += (unit(random) - 0.5f) * 12;
        s.y += (unit(random) - 0.5f) * 12;
        break;
      case 3:
        s.turn += (unit(random) - 0.5f);
        break;
      case 4:
        s.w = 4 + unit(random) * 60;
        s.h = 4 + unit(random) * 60;
        break;
      case 5:
        s.texture = int32_t(unit(random) * TEXTURES) % TEXTURES;
        break;
      case 6:
        s.look = looks[size_t(unit(random) * 6) % 6];
        break;
      default:
        s.argb = unit(random) < 0.5f ? 0xFFFFFFFFu : 0x80FFC0A0u;
        break;
      }
    }
    if (unit(random) < 0.03f)
      paint(int32_t(unit(random) * TEXTURES) % TEXTURES,
            uint32_t(unit(random) * 1000));
  }

  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  const XC_FRAME_FILTER_DEVICE *filter = nullptr;
  XC_TEXTURE *textures[TEXTURES] = {};
  XS_SPRITE sprites[SPRITES];
};

} // namespace

TEST_P(KeptPictureRandom, EveryFrameRedrawnWhereItChangedReadsBackAsWhole) {
  if (!renderer->get_device()->keeps_picture())
    GTEST_SKIP() << "the device swaps: a graphics card draws every frame whole";
  std::mt19937 random(GetParam());
  std::uniform_real_distribution<float> unit(0, 1);
  for (int32_t k = 0; k < TEXTURES; ++k) {
    textures[k] = renderer->create_blank_texture(16, 16);
    paint(k, uint32_t(k * 7));
  }
  for (XS_SPRITE &s : sprites) {
    // Some reach past the screen's edges.
    s.x = unit(random) * (W + 40) - 20;
    s.y = unit(random) * (H + 40) - 20;
    s.w = 8 + unit(random) * 40;
    s.h = 8 + unit(random) * 40;
    s.texture = int32_t(unit(random) * TEXTURES) % TEXTURES;
  }
  frame();
  int32_t partial = 0;
  for (int32_t f = 0; f < FRAMES; ++f) {
    change(random);
    const std::vector<uint8_t> kept = frame();
    const double redrawn = filter->last_fill().redrawn;
    renderer->picture_lost();
    const std::vector<uint8_t> whole = frame();
    ASSERT_EQ(filter->last_fill().redrawn, 1.0);
    if (kept != whole) {
      size_t differ = 0, first = 0;
      for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != whole[i] && differ++ == 0)
          first = i / 4;
      FAIL() << "frame " << f << " (" << redrawn
             << " of the screen redrawn): " << differ
             << " bytes differ, the first at pixel (" << first % W << ", "
             << first / W << ") from the top";
    }
    partial += redrawn < 1.0;
  }
  EXPECT_GT(partial, FRAMES / 3)
      << "frames were drawn whole, not where they changed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptPictureRandom,
                         testing::Values(1u, 2026u, 91173u));
