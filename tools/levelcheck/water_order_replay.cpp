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

// "water order" from the start alone, "both ends" from the final pipe's
// side first and then from each end in turn.
struct PLAYER {
  const char *name;
  const char *reach; // what the placements laid next join
  bool bothEnds;
};
const PLAYER FROM_THE_WATER{"water order", "the water reaches", false};
const PLAYER FROM_BOTH_ENDS{"both ends", "either end reaches", true};

// The ends by their index in WATER_FRONT: the start always, the final pipe
// for a player who builds from both ends. The start must come first, as
// WATER_FRONT::next() follows end 0 and lays what no end reaches into it.
constexpr size_t START_END = 0;
constexpr size_t FINAL_END = 1;

// The end whose turn comes after `end`'s: the other, or the start again
// where it grows alone.
size_t end_after(size_t end, size_t ends) {
  return (end + 1) % ends;
}

// The placements the player may lay next, each with the end it grows: the
// end whose turn it is first, then the other; once none joins an end's
// network, those no network reaches (counted to the start).
std::vector<std::pair<size_t, size_t>>
next_placements(const WATER_FRONT &front, size_t ends, size_t turn) {
  std::vector<std::pair<size_t, size_t>> next;
  size_t end = turn;
  for (size_t step = 0; step < ends; ++step, end = end_after(end, ends))
    for (size_t index : front.joining(end))
      next.emplace_back(index, end);
  if (next.empty())
    for (size_t index : front.next())
      next.emplace_back(index, START_END);
  return next;
}

// Lays the solution as the player does on a screen of that width, each
// placement laid going to `laid` when given; the empty text, or why not,
// without the width.
std::string lay_as_player(const pugi::xml_document &document, int32_t number,
                          const LAID_SOLUTION &solution, int32_t screenWidth,
                          const PLAYER &player,
                          std::vector<tool_common::PLACEMENT> *laid) {
  PLAY play(screenWidth);
  const std::string error = begin_play(document, number, play);
  if (!error.empty())
    return error;
  const auto on_screen = [&](const std::pair<size_t, size_t> &next) {
    return std::all_of(solution.cells[next.first].begin(),
                       solution.cells[next.first].end(),
                       [&](const VEX::XS_POINT &cell) {
                         return shows_whole(play.field, screenWidth, cell);
                       });
  };
  std::vector<VEX::XS_POINT> ends{play.field.start_cell()}; // START_END
  if (player.bothEnds)
    ends.push_back(play.field.final_cell()); // FINAL_END
  WATER_FRONT front(solution.cells, ends, solution.joins);
  // From both ends the final pipe's side goes first.
  size_t turn = player.bothEnds ? FINAL_END : START_END;
  for (auto next = next_placements(front, ends.size(), turn); !next.empty();
       next = next_placements(front, ends.size(), turn)) {
    const auto shown = std::find_if(next.begin(), next.end(), on_screen);
    if (shown == next.end())
      return "no placement " + std::string(player.reach) +
             " is on the screen: the next, " +
             placement_text(solution.placements[next.front().first]) +
             ", lies off it; the view stands at " +
             describe_view(play.field, screenWidth);
    const tool_common::PLACEMENT &placement = solution.placements[shown->first];
    std::string refused = place_solution(play.field, play.host.pointer,
                                         {placement}, nullptr, screenWidth);
    if (!refused.empty()) {
      // The line is named once, with the placement.
      const std::string where =
          "placement: line " + std::to_string(placement.line) + ": ";
      if (refused.compare(0, where.size(), where) == 0)
        refused.erase(0, where.size());
      return placement_text(placement) + ", the first on the screen of those " +
             player.reach + ": " + refused;
    }
    front.lay(shown->first);
    turn = end_after(shown->second, ends.size());
    if (laid)
      laid->push_back(placement);
  }
  return std::string();
}

// Lays the solution as written, then as the player does at each width.
std::string replay_as_player(const pugi::xml_document &document, int32_t number,
                             const std::string &solutionPath,
                             const PLAYER &player) {
  LAID_SOLUTION solution;
  const std::string error =
      lay_as_written(document, number, solutionPath, solution);
  if (!error.empty())
    return error;
  std::string failures;
  for (int32_t width : {game::NARROW_SCREEN_WIDTH, game::WIDE_SCREEN_WIDTH}) {
    const std::string failure =
        lay_as_player(document, number, solution, width, player, nullptr);
    if (!failure.empty())
      failures += (failures.empty() ? "" : "; ") + std::string(player.name) +
                  " at " + std::to_string(width) + " px wide: " + failure;
  }
  return failures;
}

} // namespace

std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath) {
  return replay_as_player(document, number, solutionPath, FROM_THE_WATER);
}

std::string replay_from_both_ends(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath) {
  return replay_as_player(document, number, solutionPath, FROM_BOTH_ENDS);
}

std::string player_order(const pugi::xml_document &document, int32_t number,
                         const std::string &solutionPath, int32_t screenWidth,
                         bool bothEnds,
                         std::vector<tool_common::PLACEMENT> &laid) {
  LAID_SOLUTION solution;
  const std::string error =
      lay_as_written(document, number, solutionPath, solution);
  return error.empty()
             ? lay_as_player(document, number, solution, screenWidth,
                             bothEnds ? FROM_BOTH_ENDS : FROM_THE_WATER, &laid)
             : error;
}

} // namespace levelcheck
