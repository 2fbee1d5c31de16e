// A line of text in a baked font drawn through the OpenGL device and read
// back: ink inside every glyph's box, none anywhere else. Runs with a display
// (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "fontbake/character_set.hpp"
#include "fontbake/font_baker.hpp"
#include "fontbake/font_description.hpp"
#include "gl_window.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"

using namespace VEX;

namespace {

constexpr int32_t W = 320, H = 120;

struct BOX {
  int32_t x0, y0, x1, y1; // pixels, x1 and y1 excluded
};

class FontGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(test_support::open_gl_window(window, renderer, W, H,
                                                         "Flumara font test"));
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    set_message_hook(previous);
  }

  // The pixel column or row of a logical coordinate: the camera spans one
  // unit more than the logical size.
  static int32_t pixel_of(float logical, int32_t size) {
    return int32_t(logical * float(size) / float(size + 1));
  }

  XF_MESSAGE_HOOK previous;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  std::unique_ptr<XC_RENDERER> renderer;
};

TEST_F(FontGl, InkWhereTheGlyphsAreAndNowhereElse) {
  fontbake::bake_request request;
  request.style.size = 24;
  request.codes = fontbake::ascii_characters();
  const fontbake::baked_font baked = fontbake::bake_font(request);
  XS_IMAGE page;
  page.width = baked.page_width;
  page.height = baked.page_height;
  page.pixels = baked.page;
  const std::vector<uint8_t> png = encode_png(page);
  XC_TEXTURE *texture = renderer->texture_from_memory(png.data(), png.size());
  ASSERT_NE(texture, renderer->get_default_texture());
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string(
      fontbake::font_description_xml(baked, "page.png").c_str()));
  XC_FONT font(description.child("font"), texture, 0);
  ASSERT_GT(font.glyph_count(), 90u);

  // The boxes the glyphs must land in, from the font's own table: the wide
  // pen at scale 1, anchored upper left.
  const wchar_t *const text = L"Flumara 42?";
  const int32_t x = 20, y = 40;
  std::vector<BOX> boxes;
  int32_t pen = 0;
  for (const wchar_t *c = text; *c; ++c) {
    const XS_GLYPH *glyph = font.find_glyph(*c);
    ASSERT_NE(glyph, nullptr);
    if (glyph->width > 0 && glyph->height > 0) {
      const int32_t left = x + pen + glyph->xoffset;
      const int32_t top = y + glyph->yoffset;
      boxes.push_back({pixel_of(float(left), W), pixel_of(float(top), H),
                       pixel_of(float(left + glyph->width), W) + 1,
                       pixel_of(float(top + glyph->height), H) + 1});
    }
    pen += glyph->xadvance;
  }
  ASSERT_EQ(boxes.size(), 10u); // every character but the blank has ink

  renderer->clear_color = XS_COLOR(0xFF000000u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  font.set_color(0xFFFFFFFFu);
  font.draw_text(x, y, text);
  std::vector<uint8_t> rgba(size_t(W) * H * 4);
  ASSERT_TRUE(renderer->read_pixels(0, 0, W, H, rgba.data()));
  renderer->end_frame();

  auto ink = [&](int32_t px, int32_t py) {
    const uint8_t *p = &rgba[(size_t(py) * W + size_t(px)) * 4];
    return p[0] > 40 || p[1] > 40 || p[2] > 40;
  };
  for (const BOX &box : boxes) {
    int32_t inked = 0;
    for (int32_t py = box.y0; py < box.y1; ++py)
      for (int32_t px = box.x0; px < box.x1; ++px)
        inked += ink(px, py);
    EXPECT_GE(inked, 4) << "no ink in the box at " << box.x0 << "," << box.y0;
  }
  // One pixel of margin for filtering at the boxes' edges.
  auto near_a_box = [&](int32_t px, int32_t py) {
    for (const BOX &box : boxes)
      if (px >= box.x0 - 1 && px <= box.x1 && py >= box.y0 - 1 && py <= box.y1)
        return true;
    return false;
  };
  int32_t stray = 0;
  for (int32_t py = 0; py < H; ++py)
    for (int32_t px = 0; px < W; ++px)
      if (ink(px, py) && !near_a_box(px, py))
        ++stray;
  EXPECT_EQ(stray, 0);
}

} // namespace
