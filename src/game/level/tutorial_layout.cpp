// Where each tutorial step puts its panel and its two arrows. Positions
// read from the HUD (the water gauge, the completion button, the press) and
// from the tape are read when the step is laid out; a missing window gives
// (0, 0). The panel's base x is 272 on the narrow screen, and half the screen
// less 400 on the wide one; things on the bottom strip shift by half the extra
// width there.
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_completion.hpp"
#include "game/level/hud/hud_panel_press.hpp"
#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "game/level/tutorial.hpp"

namespace game {

namespace {

constexpr float NARROW_BASE_X = 272.0f;
constexpr float WIDE_SHIFT = float(WIDE_SCREEN_SHIFT);
// The gauge's arrow stands below it, pointing up.
constexpr float BELOW_GAUGE = 50.0f;
constexpr float UP_ANGLE = 270.0f;
// The panel of the last steps stands this far above and left of arrow 2.
constexpr float PANEL_ABOVE_ARROW = 140.0f;
constexpr float PANEL_LEFT_OF_ARROW = 200.0f;

TUTORIAL_ARROW on_cell(const VEX::XS_POINT &cell) {
  TUTORIAL_ARROW arrow;
  arrow.onCell = true;
  arrow.column = cell.x;
  arrow.row = cell.y;
  return arrow;
}

TUTORIAL_ARROW at(const VEX::XS_VECTOR2 &position) {
  TUTORIAL_ARROW arrow;
  arrow.x = position.x;
  arrow.y = position.y;
  return arrow;
}

} // namespace

VEX::XS_VECTOR2 TUTORIAL::centred_arrow(const VEX::XS_VECTOR2 &point) const {
  return VEX::XS_VECTOR2(point.x - arrowWidth_ / 2.0f,
                         point.y - arrowHeight_ / 2.0f);
}

void TUTORIAL::layout_step() {
  for (int32_t step = 1; step <= 10; ++step)
    steps_.try_emplace(step);
  steps_.try_emplace(TUTORIAL_DONE);
  TUTORIAL_STEP &record = steps_[step_];
  record = TUTORIAL_STEP();
  fill_record(record);
}

void TUTORIAL::fill_record(TUTORIAL_STEP &record) {
  const int32_t width = scene_.services().screen_width();
  const float base =
      width == NARROW_SCREEN_WIDTH ? NARROW_BASE_X : float(width / 2 - 400);
  const float wide = width == NARROW_SCREEN_WIDTH ? 0.0f : WIDE_SHIFT;
  TUTORIAL_ARROW &arrow1 = record.arrows[0];
  TUTORIAL_ARROW &arrow2 = record.arrows[1];
  const auto tape_piece = [&] {
    return at(centred_arrow(scene_.first_tape_piece_position()));
  };
  switch (step_) {
  case 1:
  case 9:
    record.panelX = base + 310.0f;
    record.panelY = 530.0f;
    arrow1 = tape_piece();
    break;
  case 2:
  case 3:
    record.panelX = base + 220.0f;
    record.panelY = 360.0f;
    break;
  case 4: {
    record.panelX = base + 350.0f;
    record.panelY = 250.0f;
    auto *gauge = hud_panel<HUD_PANEL_WATER_INDICATOR>(scene_.hud(),
                                                       "HUD_WATER_INDICATOR");
    arrow1 =
        at(centred_arrow(gauge ? gauge->gauge_position() : VEX::XS_VECTOR2()));
    arrow1.y += BELOW_GAUGE;
    arrow1.angle = UP_ANGLE;
    break;
  }
  case 5:
    record.panelX = base;
    record.panelY = 360.0f;
    break;
  case 6: {
    record.panelX = base;
    record.panelY = 140.0f;
    auto *button =
        hud_panel<HUD_BUTTON_COMPLETION>(scene_.hud(), "HUD_COMPLETION");
    arrow1 = at(
        centred_arrow(button ? button->button_position() : VEX::XS_VECTOR2()));
    break;
  }
  case 7:
    record.panelX = base;
    record.panelY = 140.0f;
    break;
  case 8: {
    auto *press = hud_panel<HUD_PANEL_PRESS>(scene_.hud_bottom(), "HUD_PRESS");
    arrow1 =
        at(centred_arrow(press ? press->picture_centre() : VEX::XS_VECTOR2()));
    arrow2 = at(centred_arrow(VEX::XS_VECTOR2(wide + 830.0f, 668.0f)));
    record.panelX = base - 50.0f;
    record.panelY = arrow1.y - PANEL_ABOVE_ARROW;
    break;
  }
  case 10:
    arrow2 = at(centred_arrow(VEX::XS_VECTOR2(wide + 860.0f, 683.0f)));
    record.panelX = arrow2.x - PANEL_LEFT_OF_ARROW;
    record.panelY = arrow2.y - PANEL_ABOVE_ARROW;
    break;
  default:
    record.panelX = record.panelY = -1000.0f;
    break;
  }
  // The arrows bound to cells: the same cells the scene's gates ask for.
  if (field_)
    for (int32_t n = 1; n <= 2; ++n)
      if (const auto cell = tutorial_arrow_cell(step_, n, *field_))
        record.arrows[n - 1] = on_cell(*cell);
}

} // namespace game
