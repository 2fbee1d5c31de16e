// The gauge's sector drawn through OpenGL and read back: reveal_sector shows
// the half of the picture on the needle's side, clipped, not stretched. Runs
// with a display (headless under Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>

#include "bots/screen_size.hpp"
#include "framework/window_data.hpp"
#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "gl_window.hpp"
#include "gui/xs_auto_transform.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_message_box.hpp"

namespace level_tests {
namespace {

constexpr int32_t W = 320, H = 240;
// The sector's top-left corner on the screen.
constexpr int32_t LEFT = 60, TOP = 40;

class GaugeGl : public testing::Test {
protected:
  void SetUp() override {
    previous =
        VEX::set_message_hook([](const std::string &, const std::string &) {});
    ASSERT_NO_FATAL_FAILURE(
        test_support::open_gl_window(window, renderer, W, H));
    renderer->clear_color = VEX::XS_COLOR(0xFF000000u);
    VEX::set_logical_screen_size(W, H);
    VEX::set_gui_screen_size(W, H);
    // A 130-pixel sector: green above its middle line, blue below, so the
    // test sees which half of the picture is drawn where.
    VEX::XS_IMAGE sector;
    sector.width = sector.height = 130;
    sector.pixels.resize(130 * 130 * 4);
    for (int32_t y = 0; y < 130; ++y)
      for (int32_t x = 0; x < 130; ++x) {
        uint8_t *p = &sector.pixels[(y * 130 + x) * 4];
        p[0] = 0;
        p[1] = y < 65 ? 255 : 0;
        p[2] = y < 65 ? 0 : 255;
        p[3] = 255;
      }
    const std::vector<uint8_t> png = VEX::encode_png(sector);
    data.write("sector.png", std::string(png.begin(), png.end()));
    data.mount(*renderer);
    document.load_string(
        "<window _typePos='POS_IN_PIX' _position='0 0' _typeOpen='SH_MOMENTAL'>"
        "<GUI><IMAGE ID='3' TEXTURE='xml sector.png' HOT_SPOT='1'><TRANSFORM>"
        "60 40 0 0 0 0 0 0 0 1 1 1</TRANSFORM></IMAGE></GUI></window>");
    gauge = std::make_unique<game::HUD_PANEL_WATER_INDICATOR>(
        document.document_element());
    gauge->load_resources();
    gauge->open();
  }
  void TearDown() override {
    gauge.reset();
    VEX::set_logical_screen_size(1024, 768);
    VEX::set_message_hook(previous);
  }

  // 'g', 'b' or '.' (nothing drawn) at a point of the sector square.
  char colour_at(int32_t x, int32_t y) {
    uint8_t rgba[4] = {};
    // The camera spans one unit more than the logical size.
    EXPECT_TRUE(renderer->read_pixels((LEFT + x) * W / (W + 1),
                                      (TOP + y) * H / (H + 1), 1, 1, rgba));
    if (rgba[1] > 200 && rgba[2] < 50)
      return 'g';
    if (rgba[2] > 200 && rgba[1] < 50)
      return 'b';
    if (rgba[0] < 10 && rgba[1] < 10 && rgba[2] < 10)
      return '.';
    return '?';
  }
  // The colours at points of the square with the sector of the angle.
  std::string probe(float angle,
                    std::initializer_list<std::pair<int32_t, int32_t>> at) {
    gauge->reveal_sector(3, angle);
    EXPECT_EQ(renderer->begin_frame(), 1);
    gauge->render();
    std::string seen;
    for (const auto &[x, y] : at)
      seen += colour_at(x, y);
    renderer->end_frame();
    return seen;
  }
  // Upper-left, upper-right, lower-left and lower-right quarters' middles.
  std::string quarters(float angle) {
    return probe(angle, {{30, 30}, {100, 30}, {30, 100}, {100, 100}});
  }

  VEX::XF_MESSAGE_HOOK previous;
  VEX::XC_INPUT input;
  std::unique_ptr<VEX::XC_MAIN_WINDOW> window;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  framework_tests::WINDOW_DATA data;
  pugi::xml_document document;
  std::unique_ptr<game::HUD_PANEL_WATER_INDICATOR> gauge;
};

TEST_F(GaugeGl, TheSectorShowsTheHalfOnTheNeedlesSide) {
  const float pi = 3.14159265f;
  EXPECT_EQ(quarters(0.0f), "..bb");
  EXPECT_EQ(quarters(pi / 2), "g.b.");
  EXPECT_EQ(quarters(pi), "gg..");
  // Three quarters: the triangle above the rising diagonal.
  EXPECT_EQ(probe(3 * pi / 4, {{30, 30}, {90, 20}, {20, 90}, {110, 110}}),
            "ggb.");
}

} // namespace
} // namespace level_tests
