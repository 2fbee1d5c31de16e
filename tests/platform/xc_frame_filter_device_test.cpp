// The frame filter between the renderer and a device: a frame equal to the
// one on screen is not sent or presented again, and what a frame sends
// leaves out only what cannot show. Runs on the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "platform/glx_kept_picture.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "textured_quad.hpp"

using namespace VEX;

using Call = XS_DEVICE_CALL;

namespace {

constexpr uint32_t OPAQUE = 0xFFFFFFFFu;

class FrameFilter : public testing::Test {
protected:
  void SetUp() override {
    auto recording = std::make_unique<XC_RECORDING_DEVICE>();
    device = recording.get();
    // A software rasteriser: the filter trims what it sends.
    device->on_cpu = true;
    auto owned = std::make_unique<XC_FRAME_FILTER_DEVICE>(std::move(recording));
    filter = owned.get();
    filter->install_fill_meter();
    renderer = std::make_unique<XC_RENDERER>(std::move(owned));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
  }

  // A texture of w x h pixels of one ARGB colour.
  XC_TEXTURE *texture(uint32_t argb, int32_t w = 16, int32_t h = 16) {
    XC_TEXTURE *made = renderer->create_blank_texture(w, h);
    const std::vector<XS_COLOR> pixels(size_t(w * h), XS_COLOR(argb));
    EXPECT_TRUE(renderer->upload_pixels(made, pixels.data()));
    return made;
  }

  void quad(const XC_TEXTURE *with, float x, float y, float w, float h,
            uint32_t argb = 0xFFFFFFFFu) {
    draw_textured_quad(*renderer, with, state, x, y, w, h, argb);
  }

  // The first frames carry the device set-up and the texture uploads; after
  // the second frame of `body` the screen shows it and nothing else is due.
  template <typename BODY> void settle(BODY body) {
    frame(body);
    frame(body);
  }

  // One frame drawn by `body`; the device's log then holds that frame alone.
  template <typename BODY> void frame(BODY body) {
    device->forget();
    ASSERT_EQ(renderer->begin_frame(), 1);
    body();
    renderer->end_frame();
  }

  XS_RENDER_STATE state{0x22, 0x24, 0x00}; // blended, linear, textured
  XC_RECORDING_DEVICE *device = nullptr;
  XC_FRAME_FILTER_DEVICE *filter = nullptr;
  std::unique_ptr<XC_RENDERER> renderer;
};

} // namespace

TEST_F(FrameFilter, AFrameEqualToTheOneShownIsNeitherDrawnNorPresented) {
  XC_TEXTURE *picture = texture(0x80FF0000u);
  auto still = [&] { quad(picture, 100, 100, 50, 50); };
  settle(still);
  EXPECT_EQ(device->count_of(Call::DRAW), 1u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);

  frame(still);
  EXPECT_EQ(device->count_of(Call::DRAW), 0u);
  EXPECT_EQ(device->count_of(Call::CLEAR), 0u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 0u);
  EXPECT_EQ(filter->frames_kept(), 1);

  // One pixel further is another picture.
  frame([&] { quad(picture, 101, 100, 50, 50); });
  EXPECT_EQ(device->count_of(Call::DRAW), 1u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
}

TEST_F(FrameFilter, TheSameCallsAreShownAgainAfterWhatTheyDrawChanged) {
  XC_TEXTURE *picture = texture(0x80FF0000u);
  auto still = [&] { quad(picture, 100, 100, 50, 50); };
  const struct {
    const char *what;
    std::function<void()> change;
  } cases[] = {
      {"texture rewritten", [&] { texture(0x8000FF00u); }},
      {"new pixels in the drawn texture",
       [&] {
         const std::vector<XS_COLOR> pixels(256, XS_COLOR(0x800000FFu));
         renderer->upload_pixels(picture, pixels.data());
       }},
      {"window picture lost", [&] { renderer->picture_lost(); }},
      {"mode changed", [&] { renderer->set_mode(800, 600, false, false); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    settle(still);
    frame(still);
    ASSERT_EQ(device->count_of(Call::PRESENT), 0u);
    c.change();
    frame(still);
    EXPECT_EQ(device->count_of(Call::DRAW), 1u);
    EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
  }
}

TEST_F(FrameFilter, AKeptFrameStillLeavesTheDeviceInTheStateItSet) {
  XC_TEXTURE *picture = texture(0x80FF0000u);
  XS_RENDER_STATE additive = state;
  additive.word |= 0x04;
  // Each frame switches to additive and back: equal frames after the first.
  auto switching = [&] {
    std::swap(state, additive);
    quad(picture, 0, 0, 10, 10);
    std::swap(state, additive);
    quad(picture, 20, 0, 10, 10);
  };
  frame(switching);
  frame(switching);
  frame(switching);
  ASSERT_EQ(device->count_of(Call::DRAW), 0u);
  const auto additive_calls = device->calls_of(Call::ADDITIVE);
  ASSERT_EQ(additive_calls.size(), 2u);
  EXPECT_EQ(additive_calls[0].a, 1);
  EXPECT_EQ(additive_calls[1].a, 0);
}

TEST(FrameFilterStart, EqualCallsFromAnotherDeviceStateAreDrawnAgain) {
  // A quad in the middle of the screen under the identity transform.
  XS_VERTEX corners[4];
  corners[0].set_position(-0.5f, -0.5f, 0);
  corners[1].set_position(0.5f, -0.5f, 0);
  corners[2].set_position(0.5f, 0.5f, 0);
  corners[3].set_position(-0.5f, 0.5f, 0);
  const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  const struct {
    const char *what;
    bool on_cpu;
  } devices[] = {{"a graphics card", false}, {"a software rasteriser", true}};
  for (const auto &d : devices) {
    SCOPED_TRACE(d.what);
    auto recording = std::make_unique<XC_RECORDING_DEVICE>();
    XC_RECORDING_DEVICE *device = recording.get();
    device->on_cpu = d.on_cpu;
    XC_FRAME_FILTER_DEVICE filter(std::move(recording));
    ASSERT_TRUE(filter.create());
    ASSERT_TRUE(filter.reset(1024, 768));
    // Each frame draws the quad, then turns additive blending on: the next
    // frame's quad is painted additive though its calls are the same.
    const auto frame = [&] {
      device->forget();
      ASSERT_TRUE(filter.begin_scene());
      filter.draw(XE_DRAW_KIND::triangles, corners, 4, indices, 6, 2);
      filter.set_additive(true);
      filter.end_scene();
      filter.present();
    };
    frame();
    frame();
    EXPECT_EQ(device->count_of(Call::DRAW), 1u) << "starts additive";
    EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
    frame();
    EXPECT_EQ(device->count_of(Call::DRAW), 0u) << "starts as the last did";
    EXPECT_EQ(device->count_of(Call::PRESENT), 0u);
  }
}

TEST_F(FrameFilter, WhatIsReadBackMidFrameHasBeenDrawn) {
  XC_TEXTURE *picture = texture(0x80FF0000u);
  settle([&] { quad(picture, 100, 100, 50, 50); });
  frame([&] {
    quad(picture, 100, 100, 50, 50);
    uint8_t rgba[4];
    renderer->read_pixels(0, 0, 1, 1, rgba);
    EXPECT_EQ(device->count_of(Call::DRAW), 1u);
  });
  // What was read must also be what the screen shows.
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
}

TEST_F(FrameFilter, TrianglesWhollyOutsideTheScreenAreNotSent) {
  XC_TEXTURE *picture = texture(0x80FF0000u);
  frame([&] {
    quad(picture, -500, 100, 50, 50);   // left of the screen
    quad(picture, 100, 100, 50, 50);    // on it
    quad(picture, 1000, 700, 100, 100); // over its corner
    quad(picture, 3000, 100, 50, 50);   // right of it
    quad(picture, 100, 2000, 50, 50);   // below it
  });
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->draws[0].indices.size(), 12u);
  EXPECT_NEAR(filter->last_fill().asked, filter->last_fill().sent, 1e-9);

  frame([&] { quad(picture, 3000, 100, 50, 50); });
  EXPECT_EQ(device->count_of(Call::DRAW), 0u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
}

TEST_F(FrameFilter, OnlyDrawsShowingNothingButOpaquePixelsGoWithoutBlending) {
  const struct {
    const char *what;
    uint32_t texel;
    uint32_t vertex;
    bool additive;
    bool unblended;
  } cases[] = {
      {"opaque texture, opaque vertices", 0xFF336699u, OPAQUE, false, true},
      {"texture with alpha", 0xFE336699u, OPAQUE, false, false},
      {"vertex alpha", 0xFF336699u, 0xF0FFFFFFu, false, false},
      {"additive", 0xFF336699u, OPAQUE, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    XC_TEXTURE *picture = texture(c.texel);
    if (c.additive)
      state.word |= 0x04;
    frame([&] { quad(picture, 100, 100, 50, 50, c.vertex); });
    state.word &= ~0x04u;
    ASSERT_EQ(device->count_of(Call::DRAW), 1u);
    // Blending is switched off around the draw and back on after it.
    std::vector<int32_t> around;
    bool drawn = false;
    for (const Call &call : device->calls) {
      if (call.kind == Call::DRAW)
        drawn = true;
      if (call.kind == Call::BLEND)
        around.push_back(drawn ? 10 + call.a : call.a);
    }
    if (c.unblended)
      EXPECT_EQ(around, (std::vector<int32_t>{0, 11}));
    else
      EXPECT_TRUE(around.empty());
    EXPECT_NEAR(filter->last_fill().blended,
                c.unblended ? 0.0 : filter->last_fill().sent, 1e-9);
  }
}

TEST_F(FrameFilter, AnOpaqueQuadOverTheWholeScreenHidesWhatCameBefore) {
  XC_TEXTURE *ground = texture(0xFF336699u);
  XC_TEXTURE *sprite = texture(0x80FF0000u);
  frame([&] {
    quad(sprite, 100, 100, 50, 50);
    quad(ground, -10, -10, 1100, 800);
    quad(sprite, 200, 100, 50, 50);
  });
  const auto clears = device->calls_of(Call::CLEAR);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].c, int32_t(XF_CLEAR_DEPTH));
  ASSERT_EQ(device->draws.size(), 2u);
  EXPECT_EQ(device->draws[0].indices.size(), 6u);
  EXPECT_NEAR(filter->last_fill().sent, 1.0 + 2500.0 / (1024 * 768), 0.01);
  EXPECT_GT(filter->last_fill().asked, filter->last_fill().sent);

  // A quad that leaves a strip of the screen uncovered hides nothing.
  frame([&] {
    quad(sprite, 100, 100, 50, 50);
    quad(ground, 0, 0, 1000, 768);
  });
  EXPECT_EQ(device->calls_of(Call::CLEAR)[0].c,
            int32_t(XF_CLEAR_TARGET | XF_CLEAR_DEPTH));
  EXPECT_EQ(device->draws.size(), 2u);
}

TEST_F(FrameFilter, AnOpaqueQuadShortOfAnyEdgeLeavesTheStripThereDrawn) {
  XC_TEXTURE *ground = texture(0xFF336699u);
  XC_TEXTURE *sprite = texture(0x80FF0000u);
  // The ground a few pixels short of one edge, over the whole screen
  // otherwise; the sprite drawn before it lies in the strip left bare.
  const struct {
    const char *edge;
    float x, y, w, h;
    float sprite_x, sprite_y;
  } cases[] = {
      {"left", 8, -10, 1100, 800, 0, 300},
      {"top", -10, 8, 1100, 800, 500, 0},
      {"right", -10, -10, 1026, 800, 1020, 300},
      {"bottom", -10, -10, 1100, 770, 500, 764},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.edge);
    frame([&] {
      quad(sprite, c.sprite_x, c.sprite_y, 4, 4);
      quad(ground, c.x, c.y, c.w, c.h);
    });
    const auto clears = device->calls_of(Call::CLEAR);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].c, int32_t(XF_CLEAR_TARGET | XF_CLEAR_DEPTH));
    size_t indices = 0;
    for (const auto &draw : device->draws)
      indices += draw.indices.size();
    EXPECT_EQ(indices, 12u) << "the sprite is drawn";
  }
}

namespace {

// The filter each quad of the device's log was drawn with, by the quad's
// left edge, from anisotropic at the log's start; -1 when a quad's
// triangles went with different filters. Also whether the log ends with
// anisotropic filtering, as the renderer left it.
struct XS_QUAD_FILTERS {
  std::map<float, int32_t> by_left;
  bool ends_anisotropic = true;
};

XS_QUAD_FILTERS quad_filters(const XC_RECORDING_DEVICE &device) {
  XS_QUAD_FILTERS out;
  int32_t filter = int32_t(XE_FILTER::anisotropic);
  size_t draw = 0;
  for (const Call &call : device.calls) {
    if (call.kind == Call::FILTER)
      filter = call.a;
    if (call.kind != Call::DRAW)
      continue;
    const auto &sent = device.draws[draw++];
    for (size_t k = 0; k < sent.indices.size(); k += 3) {
      float left = 1e30f;
      for (size_t c = 0; c < 3; ++c)
        left = std::min(left, sent.vertices[sent.indices[k + c]].x);
      const auto found = out.by_left.emplace(left, filter).first;
      if (found->second != filter)
        found->second = -1;
    }
  }
  out.ends_anisotropic = filter == int32_t(XE_FILTER::anisotropic);
  return out;
}

} // namespace

TEST_F(FrameFilter, AnisotropyIsAskedForOnlyOnTrianglesWhereATextureIsShrunk) {
  state = XS_RENDER_STATE(0x32, 0x24, 0x00); // anisotropic
  XC_TEXTURE *picture = texture(0x80FF0000u, 16, 16);
  // The renderer switches to anisotropic filtering in this frame.
  frame([&] { quad(picture, 0, 0, 10, 10); });
  constexpr int32_t LINEAR = int32_t(XE_FILTER::linear);
  constexpr int32_t ANISOTROPIC = int32_t(XE_FILTER::anisotropic);
  // Quads of the picture at x 100, 200, 300 as sides (0: none), drawn in
  // one batch; the camera spans a unit more than the screen each way, so
  // even a 1:1 quad lands a little smaller than its texels.
  const struct {
    const char *what;
    float sides[3];
    std::map<float, int32_t> filters;
  } cases[] = {
      {"1:1", {16, 0, 0}, {{100, LINEAR}}},
      {"magnified", {50, 0, 0}, {{100, LINEAR}}},
      {"shrunk", {8, 0, 0}, {{100, ANISOTROPIC}}},
      {"shrunk a texel in a hundred", {15.84f, 0, 0}, {{100, ANISOTROPIC}}},
      {"a batch of 1:1, shrunk and 1:1",
       {16, 12, 16},
       {{100, LINEAR}, {200, ANISOTROPIC}, {300, LINEAR}}},
      {"a batch of shrunk and magnified",
       {8, 40, 0},
       {{100, ANISOTROPIC}, {200, LINEAR}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    frame([&] {
      for (int32_t k = 0; k < 3; ++k)
        if (c.sides[k] > 0)
          quad(picture, 100.0f * float(k + 1), 100, c.sides[k], c.sides[k]);
    });
    EXPECT_GT(device->count_of(Call::DRAW), 0u);
    const XS_QUAD_FILTERS sent = quad_filters(*device);
    EXPECT_EQ(sent.by_left, c.filters);
    EXPECT_TRUE(sent.ends_anisotropic);
  }
}

namespace {

// The texture bound at each draw of the device's log, from `bound` at its
// start, split where the scissor is set.
std::vector<std::vector<int32_t>>
textures_per_scissor(const std::vector<Call> &calls, int32_t bound) {
  std::vector<std::vector<int32_t>> passes(1);
  for (const Call &call : calls) {
    if (call.kind == Call::SCISSOR && call.a >= 0)
      passes.emplace_back();
    if (call.kind == Call::BIND_TEXTURE)
      bound = call.a;
    if (call.kind == Call::DRAW)
      passes.back().push_back(bound);
  }
  return passes;
}

} // namespace

TEST_F(FrameFilter, OnAKeptPictureOnlyWhereTheFrameChangedIsDrawnAndShown) {
  device->keeps = true;
  XC_TEXTURE *ground = texture(0xFF336699u);
  XC_TEXTURE *sprite = texture(0x80FF0000u);
  auto scene = [&](float x) {
    return [&, x] {
      quad(ground, 0, 0, 1024, 768);
      quad(sprite, 800, 600, 40, 40);
      quad(sprite, x, 100, 50, 50);
    };
  };
  settle(scene(100));
  frame(scene(110));
  // One rectangle over the moved sprite's old and new places, rows from
  // the bottom, and clear of the sprite that stood still.
  const auto scissors = device->calls_of(Call::SCISSOR);
  ASSERT_EQ(scissors.size(), 2u);
  const Call rect = scissors[0];
  EXPECT_LE(rect.a, 99);
  EXPECT_GE(rect.c, 160);
  EXPECT_LE(rect.b, 768 - 150);
  EXPECT_GE(rect.d, 768 - 100);
  EXPECT_LT(rect.c, 790);
  EXPECT_LT(rect.d - rect.b, 60);
  EXPECT_EQ(scissors[1].a, -1) << "the scissor is lifted after the frame";
  const auto shown = device->calls_of(Call::PRESENT_AREA);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].a == rect.a && shown[0].b == rect.b &&
              shown[0].c == rect.c && shown[0].d == rect.d);
  EXPECT_EQ(device->count_of(Call::PRESENT), 0u);
  // The still sprite's triangles are not sent; the ground's reach the
  // rectangle.
  size_t indices = 0;
  for (const auto &draw : device->draws)
    indices += draw.indices.size();
  EXPECT_EQ(indices, 12u);
  EXPECT_LT(filter->last_fill().redrawn, 0.01);
  // No draw tests depth: the rectangle's depth is left as it is.
  const auto clears = device->calls_of(Call::CLEAR);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].c, int32_t(XF_CLEAR_TARGET));

  frame(scene(110));
  EXPECT_EQ(device->count_of(Call::DRAW), 0u);
  EXPECT_EQ(device->count_of(Call::PRESENT_AREA), 0u);
}

TEST_F(FrameFilter, AKeptPictureIsDrawnWholeWhereTooMuchOrEverythingChanged) {
  XC_TEXTURE *ground = texture(0xFF336699u);
  XC_TEXTURE *sprite = texture(0x80FF0000u);
  XC_TEXTURE *still = texture(0x8000FF00u);
  auto scene = [&] {
    quad(ground, 0, 0, 1024, 768);
    quad(still, 800, 600, 40, 40);
    quad(sprite, 100, 100, 50, 50);
  };
  auto rewrite = [&](XC_TEXTURE *which) {
    return [&, which] {
      const std::vector<XS_COLOR> pixels(256, XS_COLOR(0xFF0000FFu));
      renderer->upload_pixels(which, pixels.data());
    };
  };
  enum SHOWN { PART, NOTHING, WHOLE };
  const struct {
    const char *what;
    bool keeps;
    std::function<void()> change;
    SHOWN shown;
  } cases[] = {
      {"a drawn texture's pixels", true, rewrite(still), PART},
      {"a texture drawn nowhere", true, [&] { texture(0xFFFFFFFFu); }, NOTHING},
      {"the ground's pixels", true, rewrite(ground), WHOLE},
      {"picture lost", true, [&] { renderer->picture_lost(); }, WHOLE},
      {"a device that swaps", false, rewrite(still), WHOLE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    device->keeps = c.keeps;
    renderer->picture_lost();
    settle(scene);
    c.change();
    frame(scene);
    if (c.shown == PART) {
      EXPECT_EQ(device->count_of(Call::PRESENT), 0u);
      EXPECT_EQ(device->count_of(Call::PRESENT_AREA), 1u);
    } else if (c.shown == NOTHING) {
      EXPECT_EQ(device->count_of(Call::DRAW), 0u);
      EXPECT_EQ(device->count_of(Call::PRESENT) +
                    device->count_of(Call::PRESENT_AREA),
                0u);
    } else {
      EXPECT_EQ(device->count_of(Call::SCISSOR), 0u);
      EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
      EXPECT_EQ(filter->last_fill().redrawn, 1.0);
    }
  }
}

TEST_F(FrameFilter, EachRectangleOfAKeptPictureStartsFromTheFramesOwnState) {
  device->keeps = true;
  XC_TEXTURE *red = texture(0xFFFF0000u);
  XC_TEXTURE *green = texture(0x8000FF00u);
  // The frame starts with the texture the last one ended with and ends with
  // another: a sprite came.
  settle([&] {
    quad(red, 0, 0, 1024, 768);
    quad(red, 50, 50, 30, 30);
  });
  frame([&] {
    quad(red, 0, 0, 1024, 768);
    quad(red, 55, 50, 30, 30);
    quad(green, 900, 650, 30, 30);
  });
  // Two rectangles far apart, each drawn first with the red texture: the
  // device holds it as the frame starts, and again before the second.
  const int32_t red_handle = int32_t(red->get_handle());
  const auto passes = textures_per_scissor(device->calls, red_handle);
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_TRUE(passes[0].empty());
  ASSERT_FALSE(passes[1].empty());
  ASSERT_FALSE(passes[2].empty());
  EXPECT_EQ(passes[1][0], red_handle);
  EXPECT_EQ(passes[2][0], red_handle);
  EXPECT_NE(passes[1].back(), passes[2].back());
  EXPECT_EQ(device->count_of(Call::PRESENT_AREA), 2u);
}

TEST(FrameFilterMode, TheDeviceChoosesUnlessTheSettingForcesIt) {
  const struct {
    bool on_cpu, keeps;
    const char *forced;
    XE_FRAME_FILTER mode;
  } cases[] = {
      {false, false, nullptr, XE_FRAME_FILTER::skip},
      {true, false, nullptr, XE_FRAME_FILTER::full},
      {false, true, nullptr, XE_FRAME_FILTER::full},
      {true, true, "off", XE_FRAME_FILTER::off},
      {true, true, "skip", XE_FRAME_FILTER::skip},
      {false, false, "full", XE_FRAME_FILTER::full},
      {false, false, "fast", XE_FRAME_FILTER::skip},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.forced ? c.forced : "not forced");
    XC_RECORDING_DEVICE device;
    device.on_cpu = c.on_cpu;
    device.keeps = c.keeps;
    const XS_FRAME_FILTER_CHOICE choice = choose_frame_filter(device, c.forced);
    EXPECT_EQ(choice.mode, c.mode);
    EXPECT_EQ(choice.line.rfind("Frame filter: ", 0), 0u) << choice.line;
    EXPECT_EQ(choice.line.find('\n'), std::string::npos);
  }
}

TEST(FrameFilterMode, MesasSoftwareRasterisersAreToldByTheRenderersName) {
  const struct {
    const char *gl_renderer;
    XE_FRAME_FILTER mode;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", XE_FRAME_FILTER::full},
      {"softpipe", XE_FRAME_FILTER::full},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", XE_FRAME_FILTER::skip},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
       XE_FRAME_FILTER::skip},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", XE_FRAME_FILTER::skip},
      {nullptr, XE_FRAME_FILTER::skip},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.gl_renderer ? c.gl_renderer : "no name");
    XC_RECORDING_DEVICE device;
    device.on_cpu = software_rasteriser(c.gl_renderer);
    EXPECT_EQ(choose_frame_filter(device, nullptr).mode, c.mode);
  }
}

namespace {

// A filter over a device that fills its pixels itself (a graphics card's).
class FrameFilterOnAGraphicsCard : public testing::Test {
protected:
  void SetUp() override {
    auto recording = std::make_unique<XC_RECORDING_DEVICE>();
    device = recording.get();
    auto owned = std::make_unique<XC_FRAME_FILTER_DEVICE>(std::move(recording));
    filter = owned.get();
    renderer = std::make_unique<XC_RENDERER>(std::move(owned));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
    picture = renderer->create_blank_texture(16, 16);
    const std::vector<XS_COLOR> pixels(256, XS_COLOR(0xFF336699u));
    ASSERT_TRUE(renderer->upload_pixels(picture, pixels.data()));
  }
  void frame(float x) {
    device->forget();
    ASSERT_EQ(renderer->begin_frame(), 1);
    draw_textured_quad(*renderer, picture, state, -500, 100, 50, 50);
    draw_textured_quad(*renderer, picture, state, x, 100, 50, 50);
    renderer->end_frame();
  }

  XS_RENDER_STATE state{0x22, 0x24, 0x00};
  XC_RECORDING_DEVICE *device = nullptr;
  XC_FRAME_FILTER_DEVICE *filter = nullptr;
  XC_TEXTURE *picture = nullptr;
  std::unique_ptr<XC_RENDERER> renderer;
};

} // namespace

TEST_F(FrameFilterOnAGraphicsCard, OnlySkipsFramesEqualToTheOneShown) {
  EXPECT_EQ(filter->mode(), XE_FRAME_FILTER::skip);
  frame(100);
  frame(100);
  // Sent as it came: the off-screen quad too, blended though opaque.
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->draws[0].indices.size(), 12u);
  EXPECT_EQ(device->count_of(Call::BLEND), 0u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);

  frame(100);
  EXPECT_EQ(device->count_of(Call::DRAW), 0u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 0u);
  frame(110);
  EXPECT_EQ(device->count_of(Call::DRAW), 1u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
}

// A card samples as asked: a draw that asks for anisotropic filtering goes
// so, shrunk or not (on a software rasteriser these magnified quads would
// go linear).
TEST_F(FrameFilterOnAGraphicsCard, AnisotropicSamplingIsSentAsAsked) {
  state = XS_RENDER_STATE(0x32, 0x24, 0x00); // anisotropic
  frame(100);
  const auto filters = device->calls_of(Call::FILTER);
  ASSERT_FALSE(filters.empty()) << "the renderer switched to anisotropic";
  constexpr int32_t ANISOTROPIC = int32_t(XE_FILTER::anisotropic);
  EXPECT_EQ(filters.back().a, ANISOTROPIC);
  const std::map<float, int32_t> both{{-500, ANISOTROPIC}, {100, ANISOTROPIC}};
  EXPECT_EQ(quad_filters(*device).by_left, both);
}

TEST_F(FrameFilterOnAGraphicsCard, AFillMeterPutInLaterMeasuresTheNextFrames) {
  frame(100);
  EXPECT_EQ(filter->last_fill().sent, 0.0) << "no meter, no pixels counted";
  filter->install_fill_meter();
  frame(200);
  // The camera spans a unit more than the screen each way.
  const double quad = 2500.0 / (1025 * 769);
  EXPECT_NEAR(filter->last_fill().asked, quad, 1e-7);
  EXPECT_NEAR(filter->last_fill().sent, quad, 1e-7);
  EXPECT_NEAR(filter->last_fill().blended, quad, 1e-7);
  EXPECT_EQ(filter->last_fill().redrawn, 1.0);
}

TEST(FrameFilterOff, EveryCallGoesOnAtOnce) {
  setenv("FLUMARA_FRAME_FILTER", "off", 1);
  auto recording = std::make_unique<XC_RECORDING_DEVICE>();
  XC_RECORDING_DEVICE *device = recording.get();
  auto owned = std::make_unique<XC_FRAME_FILTER_DEVICE>(std::move(recording));
  XC_FRAME_FILTER_DEVICE *filter = owned.get();
  XC_RENDERER renderer(std::move(owned));
  ASSERT_EQ(renderer.init(nullptr, 0.1f, 0.0f), 1);
  unsetenv("FLUMARA_FRAME_FILTER");
  EXPECT_EQ(filter->mode(), XE_FRAME_FILTER::off);
  XC_TEXTURE *picture = renderer.create_blank_texture(16, 16);
  const XS_RENDER_STATE state{0x22, 0x24, 0x00};
  for (int32_t i = 0; i < 2; ++i) {
    device->forget();
    ASSERT_EQ(renderer.begin_frame(), 1);
    draw_textured_quad(renderer, picture, state, 100, 100, 50, 50);
    renderer.flush();
    EXPECT_EQ(device->count_of(Call::DRAW), 1u) << "held to the frame's end";
    renderer.end_frame();
    EXPECT_EQ(device->count_of(Call::PRESENT), 1u) << "an equal frame skipped";
  }
}
