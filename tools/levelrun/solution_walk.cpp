/*
 * Builds the click handlers that tool_common::lay_solution needs from the running level's harness,
 * then hands it the field and the solution. Pointer moves go through the harness at the desktop
 * width, and when the caller wants them, each laid piece's cells are read back from the field and
 * passed on.
 */
#include "solution_walk.hpp"

#include "common/solution_laying.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "menuwalk/shell_rig.hpp"

namespace levelrun {

std::string walk_solution(
    LEVEL_HARNESS &harness, const std::vector<PLACEMENT> &solution,
    const std::function<void(const std::vector<VEX::XS_POINT> &cells)> &laid,
    const std::function<void()> &followed) {
  game::CScene_Level *scene = harness.scene();
  // A missing scene or field gives the failure text at once, and nothing is laid.
  if (!scene || !scene->field())
    return "no level runs";
  game::LEVEL_FIELD &field = *scene->field();
  tool_common::SOLUTION_CLICKS clicks;
  clicks.screenWidth = harness.rig().options().desktop_width;
  clicks.pointAt = [&harness](const VEX::XS_POINT &at) {
    harness.move(at.x, at.y);
  };
  if (laid)
    clicks.laid = [&field, &laid](const game::PIPE_PIECE &piece) {
      std::vector<VEX::XS_POINT> cells;
      for (int32_t part = 0; part < game::pipe_cell_count(piece.type());
           ++part) {
        const VEX::XS_VECTOR2 cell = field.last_placed_cell(part);
        cells.emplace_back(int32_t(cell.x), int32_t(cell.y));
      }
      laid(cells);
    };
  clicks.followed = followed;
  return tool_common::lay_solution(field, solution, clicks);
}

} // namespace levelrun
