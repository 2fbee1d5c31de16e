// What a player feels of a level: the shortest routes from the source to the
// end pipe over the free cells, pieces of any kind and no belt luck, must meet
// what the level is about. A route may not walk around the walls straight
// along a free row, and where the level brings in a pump, two-cell pieces,
// coins or the press, a route that skips the new idea must be clearly longer or
// slower than one that uses it. Each check answers the empty text, or why
// the idea can be walked around ("walls: ...", "equipment: ...").
#pragma once

#include <string>
#include <vector>

#include "game/field/level_data.hpp"
#include "game/level/tape.hpp"
#include "levelcheck/campaign.hpp"

namespace levelcheck {

// A route that skips a level's idea must take this much longer (in cells,
// or in seconds where the idea saves time) than one that uses it.
constexpr double SKIP_ROUTE_FACTOR = 1.25;
// On the later levels that mix a pump in, joining it must still pay: a
// route past it is no quicker. Their coins are a detour a player chooses,
// their two-cell pieces a rare help late on the route, and the press a
// tool for a crowded belt, so only the pump is held there.
constexpr double MIXED_SKIP_FACTOR = 1.0;
// A route about as short as the shortest (at most ROUTE_SLACK times its
// length) may run straight along any one row (column, on the levels that
// scroll up or down) for less than this share of the level's length.
constexpr double STRAIGHT_RUN_LIMIT = 0.75;
constexpr double ROUTE_SLACK = 1.1;
// The walls turn the shortest route aside at least this often: each
// sidestep out and back adds two cells to the straight way between the
// source and the end pipe. Walls that cost one sidestep leave the way open
// beside them (pillars along the scrolling axis), and the level's idea lies
// off every quick route.
constexpr int32_t WALL_SIDESTEPS = 2;
// On the level that brings in the press, the spare pieces the belt brings
// along the route take at least half of its places: a player who never
// presses feels it.
constexpr int32_t TAPE_PLACES = game::TAPE::PLACES;
constexpr int32_t PRESS_SPARES = TAPE_PLACES / 2;

// How the belt brings pieces: the weight of each type before the level's
// choice, the seconds between two pieces, and the water timer each pump
// gives back by pump number (type - 12); without the latter the rules on
// pumps are left out.
struct BELT {
  TAPE_WEIGHT weight;
  double secondsPerPiece = 1.7;
  std::function<double(int32_t pumpNumber)> pumpSeconds;
};

// The length of the shortest route in cells, a one-cell piece on each; 0 when
// the source and the end pipe are not joined over free cells.
int32_t shortest_route(const game::LEVEL_DATA &data);

// Walls: they turn the shortest route aside, and no route about as short as
// the shortest runs straight along a free row past them.
std::string check_wall_walk(const game::LEVEL_DATA &data);

// The rules of the ideas the level brings in (`fresh`, as the campaign
// names them): "equipment", "two-cell", "coins", "press". `solution` is
// what the level's solution lays.
std::string check_fresh_ideas(const game::LEVEL_DATA &data,
                              const std::vector<std::string> &fresh,
                              const SOLUTION_SUMMARY &solution,
                              const BELT &belt);

// The rule a level is held to for the ideas it mixes in (its `ideas` that
// are not `fresh`): a pump there pays for its way.
std::string check_mixed_ideas(const game::LEVEL_DATA &data,
                              const std::vector<std::string> &ideas,
                              const std::vector<std::string> &fresh,
                              const BELT &belt);

// The share of the level's belt each offered pipe type has, 0 to 1.
double belt_share(const game::LEVEL_DATA &data, const TAPE_WEIGHT &weight,
                  int32_t type);

} // namespace levelcheck
