// Pixels drawn through the OpenGL device and read back. Runs with a display
// (headless under Xvfb with Mesa's software renderer); probes points well
// inside or outside shapes rather than comparing whole pictures.
#include <gtest/gtest.h>

#include <SDL_opengl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "gl_window.hpp"
#include "platform/xc_event_pump.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"
#include "wait_until.hpp"
#include "window_pixel.hpp"

using namespace VEX;

namespace {

struct RGBA {
  int r, g, b, a;
};

constexpr int32_t W = 320, H = 240;

class Gl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        set_message_hook([this](const std::string &text, const std::string &) {
          messages.push_back(text);
        });
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    white = renderer->create_blank_texture(1, 1);
    const XS_COLOR pixel(0xFFFFFFFFu);
    ASSERT_TRUE(white->upload(&pixel));
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    set_message_hook(previous);
  }

  // The pixel under a logical point: the camera spans one unit more than
  // the logical size.
  RGBA at(float x, float y, int32_t width = W, int32_t height = H) {
    const int32_t px = int32_t(x * float(width) / float(width + 1));
    const int32_t py = int32_t(y * float(height) / float(height + 1));
    return pixel(px, py);
  }
  // The window's own picture at a pixel, as it was shown.
  RGBA window_shows(int32_t px, int32_t py) {
    uint8_t rgb[3] = {};
    EXPECT_TRUE(test_support::window_pixel(px, py, H, rgb));
    return RGBA{rgb[0], rgb[1], rgb[2], 255};
  }
  RGBA pixel(int32_t px, int32_t py) {
    uint8_t rgba[4] = {};
    EXPECT_TRUE(renderer->read_pixels(px, py, 1, 1, rgba));
    return RGBA{rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  static void expect_color(const RGBA &got, int r, int g, int b,
                           int tolerance = 1) {
    EXPECT_NEAR(got.r, r, tolerance);
    EXPECT_NEAR(got.g, g, tolerance);
    EXPECT_NEAR(got.b, b, tolerance);
  }

  XF_MESSAGE_HOOK previous;
  std::vector<std::string> messages;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
  XC_TEXTURE *white = nullptr;
};

} // namespace

TEST_F(Gl, ClearColour) {
  renderer->clear_color = XS_COLOR(0xFF102030u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  expect_color(at(W / 2, H / 2), 0x10, 0x20, 0x30, 0);
  expect_color(pixel(0, 0), 0x10, 0x20, 0x30, 0);
  EXPECT_EQ(renderer->end_frame(), 0);
}

TEST_F(Gl, TexturedQuadInsideAndOutside) {
  XC_TEXTURE *red = renderer->create_blank_texture(4, 4);
  const std::vector<XS_COLOR> pixels(16, XS_COLOR(0xFFFF0000u));
  ASSERT_TRUE(red->upload(pixels.data()));
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH quad(red);
  quad.set_size(100, 80);
  quad.set_position(100, 60);
  quad.draw();
  expect_color(at(150, 100), 255, 0, 0);
  expect_color(at(105, 65), 255, 0, 0);
  expect_color(at(90, 100), 0, 0, 0);
  expect_color(at(150, 150), 0, 0, 0);
  expect_color(at(250, 100), 0, 0, 0);
  renderer->end_frame();
  EXPECT_EQ(renderer->counts.flushes, 1);
}

TEST_F(Gl, HalfTransparentWhiteOverBlack) {
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH quad(white);
  quad.set_size(W, H);
  quad.set_color(0x80FFFFFFu);
  quad.draw();
  expect_color(at(W / 2, H / 2), 128, 128, 128);
  renderer->end_frame();
}

TEST_F(Gl, PngQuadrantsInOrder) {
  XS_IMAGE image;
  image.width = 2;
  image.height = 2;
  image.pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                  0,   0, 255, 255, 255, 255, 255, 255};
  const std::vector<uint8_t> png = encode_png(image);
  XC_TEXTURE *texture = renderer->texture_from_memory(png.data(), png.size());
  ASSERT_NE(texture, renderer->get_default_texture());
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH quad(texture);
  quad.set_filter(0);
  quad.set_size(200, 200);
  quad.set_position(10, 10);
  quad.draw();
  expect_color(at(60, 60), 255, 0, 0, 0);
  expect_color(at(160, 60), 0, 255, 0, 0);
  expect_color(at(60, 160), 0, 0, 255, 0);
  expect_color(at(160, 160), 255, 255, 255, 0);
  renderer->end_frame();
  EXPECT_TRUE(messages.empty());
}

TEST_F(Gl, FullScreenLetterboxBarsMatchTheMouseMapping) {
  // 2:1 has bars on every usual desktop.
  const int32_t lw = 400, lh = 200;
  window->set_mode(lw, lh, true, true);
  renderer->set_mode(lw, lh, true, true);
  int32_t dw = 0, dh = 0, width = 0, height = 0;
  get_desktop_size(dw, dh);
  ASSERT_TRUE(test_support::wait_until([&] {
    pump_messages(nullptr, window.get());
    window->get_drawable_size(width, height);
    return width == dw && height == dh;
  })) << "drawable "
      << width << "x" << height << ", desktop " << dw << "x" << dh;
  const XS_LETTERBOX &box = window->get_letterbox();
  ASSERT_FALSE(box.identity);

  // The driver takes the new drawable size at the first presentation.
  ASSERT_EQ(renderer->begin_frame(), 1);
  renderer->end_frame();

  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH picture(white);
  picture.set_size(lw, lh);
  picture.draw();
  expect_color(pixel(dw / 2, dh / 2), 255, 255, 255);
  // Just inside the picture's edge and in the middle of the bar beyond it.
  if (box.clip_left >= 6) {
    expect_color(pixel(box.clip_left + 3, dh / 2), 255, 255, 255);
    expect_color(pixel(box.clip_left / 2, dh / 2), 0, 0, 0);
    expect_color(pixel(box.clip_left - 3, dh / 2), 0, 0, 0);
  }
  if (box.clip_top >= 6) {
    expect_color(pixel(dw / 2, box.clip_top + 3), 255, 255, 255);
    expect_color(pixel(dw / 2, box.clip_top / 2), 0, 0, 0);
    expect_color(pixel(dw / 2, box.clip_top - 3), 0, 0, 0);
  }
  EXPECT_TRUE(box.clip_left >= 6 || box.clip_top >= 6);
  // The mouse maps the picture's corner to the logical origin.
  int32_t x = -1, y = -1;
  window->screen_to_game(box.clip_left, box.clip_top, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  renderer->end_frame();
}

TEST_F(Gl, RenderTargetPictureHasItsTopRowFirst) {
  XS_RENDER_TARGET *target = renderer->create_render_target(64, 64);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(renderer->begin_render_target(target), 1);
  XC_MESH top(white);
  top.set_size(64, 32);
  top.set_color(0xFFFF0000u);
  top.draw();
  uint8_t inside[4] = {};
  ASSERT_TRUE(renderer->read_pixels(32, 8, 1, 1, inside));
  EXPECT_EQ(inside[0], 255);
  ASSERT_EQ(renderer->end_render_target(), 0);

  // Rows from the top: red above, cleared (transparent black) below.
  const uint8_t *bgra =
      static_cast<const uint8_t *>(renderer->lock_texture(&target->texture));
  ASSERT_NE(bgra, nullptr);
  const uint8_t *upper = bgra + (8 * 64 + 32) * 4;
  const uint8_t *lower = bgra + (56 * 64 + 32) * 4;
  EXPECT_EQ(upper[2], 255);
  EXPECT_EQ(upper[3], 255);
  EXPECT_EQ(lower[2], 0);
  EXPECT_EQ(lower[3], 0);
  renderer->unlock_texture(&target->texture);

  // Drawn on the screen like any texture, the same way up.
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH shown(&target->texture);
  shown.set_filter(0);
  shown.set_size(128, 128);
  shown.set_position(20, 20);
  shown.draw();
  expect_color(at(84, 40), 255, 0, 0);
  expect_color(at(84, 130), 0, 0, 0);
  renderer->end_frame();
  renderer->release_render_target(target);
}

TEST_F(Gl, StencilMaskShowsEachPixelOnceInsideTheMask) {
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  // An invisible mask over the left half.
  renderer->begin_stencil_mask();
  XC_MESH mask(white);
  mask.set_size(W / 2, H);
  mask.set_color(0x00FFFFFFu);
  mask.draw();
  renderer->use_stencil_mask();
  // Two half-transparent green layers: inside the mask only the first shows.
  XC_MESH layer(white);
  layer.set_size(W, H);
  layer.set_color(0x8000FF00u);
  layer.draw();
  layer.draw();
  renderer->end_stencil_mask();
  expect_color(at(W / 4, H / 2), 0, 128, 0);
  expect_color(at(3 * W / 4, H / 2), 0, 0, 0);
  // Without the mask drawing goes everywhere again.
  layer.draw();
  expect_color(at(3 * W / 4, H / 2), 0, 128, 0);
  renderer->end_frame();
}

TEST_F(Gl, ReleasedDeviceComesBackOnReset) {
  ASSERT_EQ(renderer->release_all(), 1);
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_EQ(white->get_handle(), 0u);
  renderer->reset();
  ASSERT_TRUE(renderer->has_device());
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  // The texture without a picture draws in its vertex colour alone.
  XC_MESH quad(white);
  quad.set_size(100, 100);
  quad.set_color(0xFF00FF00u);
  quad.draw();
  expect_color(at(50, 50), 0, 255, 0);
  expect_color(at(150, 150), 0, 0, 0);
  renderer->end_frame();
}

namespace {

// A quad in clip space at depth z, straight to the device.
void device_quad(XC_RENDER_DEVICE &device, float x0, float x1, float z,
                 uint32_t argb) {
  static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  XS_VERTEX v[4];
  v[0].set_position(x0, -1, z);
  v[1].set_position(x1, -1, z);
  v[2].set_position(x1, 1, z);
  v[3].set_position(x0, 1, z);
  for (XS_VERTEX &vertex : v)
    vertex.set_color(argb);
  EXPECT_TRUE(device.draw(XE_DRAW_KIND::triangles, v, 4, indices, 6, 2));
}

} // namespace

// The window has no depth or stencil of its own: the first draw that tests
// depth gets them, the picture drawn before it stays, and what is drawn
// there reaches the window.
TEST_F(Gl, DepthOnTheScreenComesWithItsFirstTestAndTheFrameReachesTheWindow) {
  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  XC_MESH left(white);
  left.set_size(W / 2, H);
  left.set_color(0xFFFF0000u);
  left.draw();
  renderer->flush();

  XC_RENDER_DEVICE &device = *renderer->get_device();
  device.set_transform(XS_MATRIX4());
  device.bind_texture(0);
  device.set_blend(false);
  device.set_depth_test(true);
  device_quad(device, 0.0f, 1.0f, 0.0f, 0xFF00FF00u); // passes the clear
  device_quad(device, 0.0f, 1.0f, 0.6f, 0xFF0000FFu); // behind: hidden
  device.set_depth_test(false);
  device.set_blend(true);
  renderer->end_frame();

  expect_color(pixel(W / 4, H / 2), 255, 0, 0);
  expect_color(pixel(3 * W / 4, H / 2), 0, 255, 0);
  expect_color(window_shows(W / 4, H / 2), 255, 0, 0);
  expect_color(window_shows(3 * W / 4, H / 2), 0, 255, 0);
}

// Where the processor fills the pixels (Mesa's llvmpipe, as under Xvfb) the
// frame filter trims frames on the CPU; a graphics card only has equal
// frames skipped.
TEST_F(Gl, TheFrameFilterTrimsOnlyWhereTheProcessorFillsThePixels) {
  const char *name = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
  ASSERT_NE(name, nullptr);
  const bool llvmpipe = std::strstr(name, "llvmpipe") != nullptr;
  const auto *filter =
      dynamic_cast<const XC_FRAME_FILTER_DEVICE *>(renderer->get_device());
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->rasterises_on_cpu(), llvmpipe) << name;
  EXPECT_EQ(filter->mode(),
            llvmpipe ? XE_FRAME_FILTER::full : XE_FRAME_FILTER::skip)
      << name;
}
