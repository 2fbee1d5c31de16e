// A level's solution laid on its field as a player clicks it: each piece at
// its angle, clicked at its point with the pointer over it, where the field
// stands after the view has followed the piece before. The tools that
// referee the levels (levelcheck's replay and coin count, fieldview,
// levelrun's walk along a solution) lay it here, so a change to how the game
// anchors a click is made once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "common/solution_file.hpp"

namespace game {
class LEVEL_FIELD;
class PIPE_PIECE;
} // namespace game

namespace tool_common {

// The screen point a placement is clicked at, as the field stands.
VEX::XS_POINT click_point(const game::LEVEL_FIELD &field,
                          const PLACEMENT &placement);

struct SOLUTION_CLICKS {
  // The screen is this wide: a player clicks only what it shows.
  int32_t screenWidth = 0;
  // Moves the pointer the field's host reports to the click's point: the
  // field anchors a two-cell piece by where the live pointer lies inside
  // the clicked cell.
  std::function<void(const VEX::XS_POINT &)> pointAt;
  // Sees each piece the field took, the pointer still on it, before the
  // view follows it (may be empty).
  std::function<void(const game::PIPE_PIECE &)> laid;
  // Runs once the view has followed the piece (may be empty).
  std::function<void()> followed;
};

// Lays the placements in the order given. The empty text when the field
// took every one, else why not, for the first it did not take: "line 4:
// cell (2, 1) is off screen at (130, 680)" or "line 4: refused at (2, 1)"
// (the placement's line in its file).
std::string lay_solution(game::LEVEL_FIELD &field,
                         const std::vector<PLACEMENT> &solution,
                         const SOLUTION_CLICKS &clicks);

} // namespace tool_common
