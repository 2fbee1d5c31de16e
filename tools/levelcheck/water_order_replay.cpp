#include "levelcheck/water_order_replay.hpp"

#include <algorithm>
#include <vector>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/screen_geometry.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"
#include "levelcheck/screen_view.hpp"
#include "levelcheck/water_order.hpp"

namespace levelcheck {

namespace {

// A level set up for the solution's clicks on a screen of one width.
struct PLAY {
  explicit PLAY(int32_t screenWidth) { host.width = screenWidth; }
  game::LEVEL_DESCRIPTION level;
  CHECK_HOST host;
  game::LEVEL_FIELD field{&host};
};

// Sets the level up for play as the game begins it: past its intro.
std::string begin_play(const pugi::xml_document &document, int32_t number,
                       PLAY &play) {
  const std::string error = load_level(document, number, play.level);
  if (error.empty()) {
    play.field.setup(play.level.data());
    skip_intro(play.field);
  }
  return error;
}

// What laying the solution as written tells of it.
struct LAID_SOLUTION {
  std::vector<tool_common::PLACEMENT> placements;
  std::vector<std::vector<VEX::XS_POINT>> cells; // by placement
  CELL_JOINS joins; // of the finished start network
};

// The joins of the start network as the water finds them.
CELL_JOINS start_network_joins(game::PIPE_NETWORK &network) {
  CELL_JOINS joins;
  network.build_start_network();
  for (int32_t index = 1; index <= network.start_network_size(); ++index) {
    const game::PIPE_NODE &node = *network.discovered_node(index);
    std::vector<VEX::XS_POINT> &joined = joins[{node.x, node.y}];
    for (const game::PIPE_NODE *other : node.links)
      if (other)
        joined.push_back(VEX::XS_POINT(other->x, other->y));
  }
  return joins;
}

std::string lay_as_written(const pugi::xml_document &document, int32_t number,
                           const std::string &solutionPath,
                           LAID_SOLUTION &solution) {
  PLAY written(game::NARROW_SCREEN_WIDTH);
  std::string error = begin_play(document, number, written);
  if (error.empty())
    error = read_placements(solutionPath, written.level.data(),
                            solution.placements);
  if (error.empty())
    error = place_solution(
        written.field, written.host.pointer, solution.placements,
        [&](const game::PIPE_PIECE &piece) {
          std::vector<VEX::XS_POINT> covered;
          for (int32_t part = 0; part < game::pipe_cell_count(piece.type());
               ++part) {
            const VEX::XS_VECTOR2 at = written.field.last_placed_cell(part);
            covered.push_back(VEX::XS_POINT(int32_t(at.x), int32_t(at.y)));
          }
          solution.cells.push_back(covered);
        });
  if (error.empty())
    solution.joins = start_network_joins(*written.field.network());
  return error;
}

// "line 9 (5 90 2 7)": the placement by its line and as written there.
std::string placement_text(const tool_common::PLACEMENT &placement) {
  return "line " + std::to_string(placement.line) + " (" +
         std::to_string(placement.type) + " " +
         std::to_string(placement.angle) + " " + std::to_string(placement.x) +
         " " + std::to_string(placement.y) + ")";
}

// Lays the solution in the water's order on a screen of that width, each
// placement laid going to `laid` when given; the empty text, or why not,
// without the width.
std::string lay_in_water_order(const pugi::xml_document &document,
                               int32_t number, const LAID_SOLUTION &solution,
                               int32_t screenWidth,
                               std::vector<tool_common::PLACEMENT> *laid) {
  PLAY play(screenWidth);
  const std::string error = begin_play(document, number, play);
  if (!error.empty())
    return error;
  const auto on_screen = [&](size_t index) {
    return std::all_of(solution.cells[index].begin(),
                       solution.cells[index].end(),
                       [&](const VEX::XS_POINT &cell) {
                         return shows_whole(play.field, screenWidth, cell);
                       });
  };
  WATER_FRONT front(solution.cells, play.field.start_cell(), solution.joins);
  for (std::vector<size_t> next = front.next(); !next.empty();
       next = front.next()) {
    const auto shown = std::find_if(next.begin(), next.end(), on_screen);
    if (shown == next.end())
      return "no placement the water reaches is on the screen: the next, " +
             placement_text(solution.placements[next.front()]) +
             ", lies off it; the view stands at " +
             describe_view(play.field, screenWidth);
    const tool_common::PLACEMENT &placement = solution.placements[*shown];
    std::string refused = place_solution(play.field, play.host.pointer,
                                         {placement}, nullptr, screenWidth);
    if (!refused.empty()) {
      // The line is named once, with the placement.
      const std::string where =
          "placement: line " + std::to_string(placement.line) + ": ";
      if (refused.compare(0, where.size(), where) == 0)
        refused.erase(0, where.size());
      return placement_text(placement) +
             ", the first on the screen of those the water reaches: " + refused;
    }
    front.lay(*shown);
    if (laid)
      laid->push_back(placement);
  }
  return std::string();
}

} // namespace

std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath) {
  LAID_SOLUTION solution;
  const std::string error =
      lay_as_written(document, number, solutionPath, solution);
  if (!error.empty())
    return error;
  std::string failures;
  for (int32_t width : {game::NARROW_SCREEN_WIDTH, game::WIDE_SCREEN_WIDTH}) {
    const std::string failure =
        lay_in_water_order(document, number, solution, width, nullptr);
    if (!failure.empty())
      failures += (failures.empty() ? "" : "; ") +
                  std::string("water order at ") + std::to_string(width) +
                  " px wide: " + failure;
  }
  return failures;
}

std::string player_order(const pugi::xml_document &document, int32_t number,
                         const std::string &solutionPath, int32_t screenWidth,
                         std::vector<tool_common::PLACEMENT> &laid) {
  LAID_SOLUTION solution;
  const std::string error =
      lay_as_written(document, number, solutionPath, solution);
  return error.empty() ? lay_in_water_order(document, number, solution,
                                            screenWidth, &laid)
                       : error;
}

} // namespace levelcheck
