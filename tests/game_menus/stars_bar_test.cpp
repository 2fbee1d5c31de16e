// The main panel's stars bar as the shipped layout and pictures draw it: at
// no star, one star and all stars the fill starts on the left end of the
// groove of its back, lies in the groove's height, and reaches the
// groove's right end with every star, at both screen widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/menus/level_list_rules.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

namespace {

struct RECT {
  float left, top, right, bottom;
};

class StarsBar : public testing::TestWithParam<int32_t> {
protected:
  void SetUp() override {
    auto recording = std::make_unique<VEX::XC_RECORDING_DEVICE>();
    device = recording.get();
    renderer = std::make_unique<VEX::XC_RENDERER>(std::move(recording));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
  }

  // The box the widget's own quads cover, if it draws any.
  std::optional<RECT> drawn(VEX::XC_GUI_OBJECT &widget) {
    device->forget();
    EXPECT_EQ(renderer->begin_frame(), 1);
    widget.draw();
    renderer->flush();
    renderer->end_frame();
    std::optional<RECT> box;
    for (const auto &draw : device->draws)
      for (const VEX::XS_VERTEX &v : draw.vertices)
        box = box ? RECT{std::min(box->left, v.x), std::min(box->top, v.y),
                         std::max(box->right, v.x), std::max(box->bottom, v.y)}
                  : RECT{v.x, v.y, v.x, v.y};
    return box;
  }

  VEX::XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
};

TEST_P(StarsBar, FillRunsAlongTheGrooveFromItsLeftEnd) {
  gui_shot::LAYOUT_SCENE scene(*renderer, FLUMARA_RESOURCES_DIR, GetParam(),
                               FLUMARA_SOURCE_DIR
                               "/data/files/xml/Windows/main_panel.xml");
  ASSERT_EQ(scene.error(), "");
  constexpr int32_t BACK = 13;
  auto *bar = dynamic_cast<VEX::XC_GUI_IMAGE *>(
      scene.gui().find(game::MN_MAIN_PANEL::ID_STARS_BAR));
  VEX::XC_GUI_OBJECT *back = scene.gui().find(BACK);
  ASSERT_TRUE(bar && back);
  const std::optional<RECT> back_box = drawn(*back);
  ASSERT_TRUE(back_box);
  // The fill's picture, whole, lies in the middle of its back.
  const float full_width = bar->get_width(), height = bar->get_height();
  const float groove_left =
      (back_box->left + back_box->right - full_width) / 2.0f;
  const float groove_top = (back_box->top + back_box->bottom - height) / 2.0f;

  for (const int32_t stars : {0, 1, 45}) {
    SCOPED_TRACE(stars);
    const game::STARS_VIEW view = game::stars_view(
        game::MN_MAIN_PANEL::TAB_LEVELS, 0, stars, 3, int32_t(full_width));
    game::MN_MAIN_PANEL::fill_stars_bar(*bar, view);
    const std::optional<RECT> fill = drawn(*bar);
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->left, groove_left);
    EXPECT_FLOAT_EQ(fill->top, groove_top);
    EXPECT_FLOAT_EQ(fill->bottom, groove_top + height);
    EXPECT_FLOAT_EQ(fill->right,
                    groove_left + float(int32_t(stars / 45.0f * full_width)));
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, StarsBar, testing::Values(1024, 1366));

} // namespace
