// Where the tutorial of levels 1 and 2 wants its moves, for the tools that
// play a level by clicks (levelrun --play, the playthrough driver). Header
// only: its users link the level scene themselves.
#pragma once

#include <optional>

#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_completion.hpp"

namespace tool_common {

// The step the running tutorial shows; TUTORIAL_DONE when none runs.
inline int32_t tutorial_step(const game::CScene_Level &scene) {
  return game::gTutorialRunning && scene.tutorial()
             ? scene.tutorial()->current_step()
             : game::TUTORIAL_DONE;
}

// The cell the running tutorial step points at, when one of its arrows is
// bound to a cell.
inline std::optional<VEX::XS_POINT>
tutorial_step_cell(const game::CScene_Level &scene) {
  if (!game::gTutorialRunning || !scene.tutorial())
    return std::nullopt;
  for (int32_t arrow = 1; arrow <= 2; ++arrow)
    if (const auto cell = scene.tutorial()->arrow_cell(arrow))
      return cell;
  return std::nullopt;
}

// The completion bonus button's point, when the HUD has one.
inline std::optional<VEX::XS_VECTOR2>
completion_button_point(game::CScene_Level &scene) {
  auto *button = game::hud_panel<game::HUD_BUTTON_COMPLETION>(scene.hud(),
                                                              "HUD_COMPLETION");
  if (!button)
    return std::nullopt;
  return button->button_position();
}

} // namespace tool_common
