// The buttons the field shows beside a selected cell, on the game's own
// shell over its built data at both screen widths: the destruction bonus's
// confirm button with its count, the completion bonus's, and the shop
// button either shows with no bonus left. Each stands whole on the screen
// beside a cell however little of it shows, cut by the screen's left, right
// or top edge or by the field's bottom, also while the view moves after a
// completion gap; a hidden button stays parked off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign_runs.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_button5.hpp"
#include "level_harness.hpp"
#include "solution_walk.hpp"

namespace levelrun {
namespace {

// A sideways level, its first placements laid: the last is a pipe to blast,
// and the one before it, taken away again, leaves a gap between two pipes,
// which the completion bonus fills.
constexpr int32_t LEVEL = 33;
constexpr size_t PLACEMENTS_LAID = 7;
constexpr const char *BUTTONS = "HUD_DESTRUCTION";
constexpr float HALF_CELL = 25.0f;

class FieldButtons : public ::testing::TestWithParam<int32_t> {
protected:
  void SetUp() override {
    width = GetParam();
    harness = std::make_unique<LEVEL_HARNESS>(campaign_options(width));
    ASSERT_TRUE(harness->error().empty()) << harness->error();
    ASSERT_TRUE(start_playing(*harness, LEVEL));
    harness->frame();
    std::vector<PLACEMENT> first = campaign_solution(LEVEL);
    ASSERT_GT(first.size(), PLACEMENTS_LAID);
    first.resize(PLACEMENTS_LAID);
    ASSERT_EQ(walk_solution(*harness, first, nullptr, nullptr), "");
    harness->frames(64);
  }

  game::CScene_Level &scene() { return *harness->scene(); }
  game::LEVEL_FIELD &field() { return *scene().field(); }

  // The cell's centre brought to the screen point by moving the view.
  void put_centre_at(VEX::XS_POINT cell, VEX::XS_VECTOR2 at) {
    const VEX::XS_VECTOR2 centre = field().cell_centre(cell.x, cell.y);
    const VEX::XS_VECTOR2 origin = field().origin();
    field().set_origin(origin.x + at.x - centre.x, origin.y + at.y - centre.y);
  }

  // Where a cell's centre is put: its middle, and then so that each edge
  // leaves only a sliver of it in sight, corners too.
  std::vector<VEX::XS_VECTOR2> centres() const {
    const float w = float(width);
    const float bottom = float(game::FIELD_BOTTOM);
    std::vector<VEX::XS_VECTOR2> at;
    for (float x : {-HALF_CELL + 5.0f, w / 2.0f, w + HALF_CELL - 5.0f})
      for (float y :
           {-HALF_CELL + 5.0f, bottom / 2.0f, bottom + HALF_CELL - 5.0f})
        at.push_back(VEX::XS_VECTOR2(x, y));
    return at;
  }

  // Every shown widget of the buttons' window lies whole on the screen, and
  // at least one shows; every hidden button is parked.
  void expect_whole_on_the_screen(const std::string &what) {
    harness->redraw();
    int32_t shown = 0;
    for (const gui_dump::DRAWN_WIDGET &widget : harness->hud_widgets()) {
      if (widget.window != BUTTONS)
        continue;
      ++shown;
      EXPECT_GE(widget.left, 0.0f) << what << ", widget " << widget.id;
      EXPECT_GE(widget.top, 0.0f) << what << ", widget " << widget.id;
      EXPECT_LE(widget.right, float(width)) << what << ", widget " << widget.id;
      EXPECT_LE(widget.bottom, float(VEX::SCREEN_HEIGHT))
          << what << ", widget " << widget.id;
    }
    EXPECT_GT(shown, 0) << what << ": no button shows";
    game::HUD_BUTTON_DESTRUCTION &buttons =
        *scene().hud_windows().confirmButtons;
    for (int32_t id = game::HUD_BUTTON_DESTRUCTION::BUTTON_DESTRUCTION;
         id <= game::HUD_BUTTON_DESTRUCTION::BUTTON_COMPLETION; ++id) {
      const VEX::XC_GUI_BUTTON5 *button = game::find_button(buttons, id);
      ASSERT_NE(button, nullptr);
      if (!button->visible) {
        EXPECT_EQ(game::widget_position(*button).x,
                  game::HUD_BUTTON_DESTRUCTION::PARKED)
            << what << ", hidden button " << id;
      }
    }
  }

  // Selected as a click selects it, then the selection cancelled as a
  // right click cancels it, the view left to rest.
  void cancel() {
    scene().cancel_destruction_selection();
    scene().cancel_completion_selection();
    scene().set_hand_mode(0);
    for (int32_t i = 0; i < 2000 && field().scroll_state() != 0; ++i)
      harness->frame();
  }

  std::string at_text(VEX::XS_VECTOR2 at) const {
    return "centre at (" + std::to_string(int32_t(at.x)) + ", " +
           std::to_string(int32_t(at.y)) + ")";
  }

  // The cell of the placement laid n-th, from 1.
  VEX::XS_POINT laid_cell(size_t n) const {
    const PLACEMENT placement = campaign_solution(LEVEL)[n - 1];
    return VEX::XS_POINT(placement.x, placement.y);
  }

  int32_t width = 0;
  std::unique_ptr<LEVEL_HARNESS> harness;
};

TEST_P(FieldButtons, TheDestructionAndShopButtonsStandWholeBesideAnyPipe) {
  const VEX::XS_POINT pipe = laid_cell(PLACEMENTS_LAID);
  ASSERT_TRUE(field().is_destructible_at(pipe.x, pipe.y));
  for (int32_t bonuses : {3, 0})
    for (const VEX::XS_VECTOR2 &at : centres()) {
      scene().services().set_destruction_bonuses(bonuses);
      put_centre_at(pipe, at);
      ASSERT_TRUE(scene().select_for_destruction(pipe.x, pipe.y));
      expect_whole_on_the_screen(at_text(at) + ", " + std::to_string(bonuses) +
                                 " bombs");
      cancel();
    }
}

TEST_P(FieldButtons, TheCompletionAndShopButtonsStandWholeBesideAnyGap) {
  const VEX::XS_POINT gap = laid_cell(PLACEMENTS_LAID - 1);
  field().remove_content(gap.x, gap.y, false);
  ASSERT_TRUE(field().offers_completion_at(gap.x, gap.y));
  for (int32_t bonuses : {3, 0})
    for (const VEX::XS_VECTOR2 &at : centres()) {
      const std::string what =
          at_text(at) + ", " + std::to_string(bonuses) + " magic pipes";
      scene().services().set_completion_bonuses(bonuses);
      put_centre_at(gap, at);
      scene().select_for_completion(gap.x, gap.y);
      expect_whole_on_the_screen(what);
      // The view moves after the gaps, the completion button with its gap.
      for (int32_t i = 1; i < 2000 && field().scroll_state() == 2; ++i) {
        harness->frame();
        if (i % 4 == 0)
          expect_whole_on_the_screen(what + ", the view moving");
      }
      cancel();
    }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FieldButtons,
                         ::testing::Values(1024, 1366));

} // namespace
} // namespace levelrun
