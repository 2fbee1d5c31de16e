#include "levelcheck/idea_routes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>

#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_network.hpp"

namespace levelcheck {

namespace {

constexpr int32_t NOWHERE = -1;

// The grid as a route sees it: which cells a piece may be laid on, and the
// cells beside the source and the end pipe where a route begins and ends.
class ROUTE_GRID {
public:
  // The start and the end pipe as the game's pipe network finds them.
  explicit ROUTE_GRID(const game::LEVEL_DATA &data) : data_(data) {
    const game::PIPE_ENDS ends = game::find_pipe_ends(data);
    if (data.is_inside(ends.start.x, ends.start.y)) {
      start_ = open_neighbour(ends.start.x, ends.start.y, startSide_);
      startPipe_ = index(ends.start.x, ends.start.y);
    }
    if (data.is_inside(ends.final.x, ends.final.y)) {
      end_ = open_neighbour(ends.final.x, ends.final.y, endSide_);
      final_ = index(ends.final.x, ends.final.y);
    }
  }

  int32_t width() const { return data_.grid_width(); }
  int32_t height() const { return data_.grid_height(); }
  int32_t size() const { return width() * height(); }
  int32_t index(int32_t x, int32_t y) const { return x * height() + y; }
  int32_t x_of(int32_t at) const { return at / height(); }
  int32_t y_of(int32_t at) const { return at % height(); }
  const game::FIELD_CELL &cell(int32_t at) const {
    return *data_.cell_at(x_of(at), y_of(at));
  }
  // The neighbour's index, NOWHERE off the grid.
  int32_t neighbour(int32_t at, int32_t side) const {
    const VEX::XS_POINT next = game::neighbour_cell(x_of(at), y_of(at), side);
    return data_.is_inside(next.x, next.y) ? index(next.x, next.y) : NOWHERE;
  }
  // Empty, coins included: a piece can be laid there.
  bool is_free(int32_t at) const {
    return at != NOWHERE && cell(at).contentType == game::CELL_EMPTY;
  }
  bool is_coin(int32_t at) const { return is_free(at) && cell(at).isSpecial; }
  bool is_wall(int32_t at) const {
    return cell(at).contentType == game::CELL_OBSTACLE &&
           !cell(at).isDestructible;
  }
  bool is_equipment(int32_t at) const {
    return at != NOWHERE && cell(at).contentType == game::CELL_PIPE &&
           game::is_equipment_pipe(cell(at).pipeType);
  }
  // The first cell of a route and the last; NOWHERE when the level has no
  // source or end pipe opening onto a free cell.
  int32_t start() const { return start_; }
  int32_t end() const { return end_; }
  int32_t final_cell() const { return final_; }
  // The starting pipe's cell, beside start().
  int32_t start_pipe() const { return startPipe_; }
  // The side of the last cell on which the end pipe lies.
  int32_t end_side() const { return game::opposite_side(endSide_); }
  // The route's cells run from start() to end() across the level's length.
  bool is_sideways() const {
    return data_.scrollingType == 1 || data_.scrollingType == 3;
  }
  int32_t length() const { return is_sideways() ? width() : height(); }
  int32_t across(int32_t at) const {
    return is_sideways() ? y_of(at) : x_of(at);
  }
  int32_t across_size() const { return is_sideways() ? height() : width(); }

private:
  int32_t open_neighbour(int32_t x, int32_t y, int32_t &side) {
    const game::FIELD_CELL &cell = *data_.cell_at(x, y);
    for (side = 0; side < 4; ++side) {
      const int32_t next = neighbour(index(x, y), side);
      if (game::one_cell_pipe_opens(cell.pipeType, cell.pipeAngle, side) &&
          is_free(next))
        return next;
    }
    return NOWHERE;
  }

  const game::LEVEL_DATA &data_;
  int32_t start_ = NOWHERE, end_ = NOWHERE, final_ = NOWHERE;
  int32_t startPipe_ = NOWHERE;
  int32_t startSide_ = 0, endSide_ = 0;
};

// Cells from `from` to every free cell (from itself counts 1), 0 where none
// leads; cells `passable` refuses are left out.
template <typename PASSABLE>
std::vector<int32_t> distances(const ROUTE_GRID &grid, int32_t from,
                               PASSABLE passable) {
  std::vector<int32_t> cells(size_t(grid.size()), 0);
  if (from == NOWHERE || !passable(from))
    return cells;
  std::queue<int32_t> todo;
  cells[size_t(from)] = 1;
  todo.push(from);
  while (!todo.empty()) {
    const int32_t at = todo.front();
    todo.pop();
    for (int32_t side = 0; side < 4; ++side) {
      const int32_t next = grid.neighbour(at, side);
      if (grid.is_free(next) && passable(next) && cells[size_t(next)] == 0) {
        cells[size_t(next)] = cells[size_t(at)] + 1;
        todo.push(next);
      }
    }
  }
  return cells;
}

bool anywhere(int32_t) {
  return true;
}

std::string number(double value) {
  return std::to_string(int64_t(std::lround(value)));
}

std::string percent(double share) {
  return number(100.0 * share) + " %";
}

// ---- walls --------------------------------------------------------------

// The longest straight run that a route at most ROUTE_SLACK longer than the
// shortest can make along any row of the level (column, on the levels that
// scroll up or down), and which line it runs along.
int32_t longest_straight_run(const ROUTE_GRID &grid,
                             const std::vector<int32_t> &fromStart,
                             const std::vector<int32_t> &fromEnd,
                             int32_t &line) {
  const double longest = ROUTE_SLACK * fromStart[size_t(grid.end())];
  int32_t most = 0;
  for (int32_t across = 0; across < grid.across_size(); ++across) {
    const auto at = [&](int32_t along) {
      return grid.is_sideways() ? grid.index(along, across)
                                : grid.index(across, along);
    };
    // Every stretch of free cells along the line, entered at one end and
    // left at the other.
    for (int32_t first = 0; first < grid.length(); ++first)
      for (int32_t last = first; last < grid.length() && grid.is_free(at(last));
           ++last) {
        const size_t a = size_t(at(first)), b = size_t(at(last));
        int32_t around = 0;
        if (fromStart[a] > 0 && fromEnd[b] > 0)
          around = fromStart[a] + fromEnd[b];
        if (fromStart[b] > 0 && fromEnd[a] > 0 &&
            (around == 0 || fromStart[b] + fromEnd[a] < around))
          around = fromStart[b] + fromEnd[a];
        const int32_t run = last - first + 1;
        if (around > 0 && around + run - 2 <= longest && run > most) {
          most = run;
          line = across;
        }
      }
  }
  return most;
}

// "the bottom row", "the second column from the left", "row 8 of 12".
std::string line_name(const ROUTE_GRID &grid, int32_t line) {
  const std::string kind = grid.is_sideways() ? "row" : "column";
  const int32_t fromHigh = grid.across_size() - 1 - line;
  const std::string low = grid.is_sideways() ? "top" : "left";
  const std::string high = grid.is_sideways() ? "bottom" : "right";
  if (line == 0)
    return "the " + low + " " + kind;
  if (fromHigh == 0)
    return "the " + high + " " + kind;
  if (line == 1)
    return "the second " + kind + " from the " + low;
  if (fromHigh == 1)
    return "the second " + kind + " from the " + high;
  return kind + " " + std::to_string(line + 1) + " of " +
         std::to_string(grid.across_size()) + " from the " + low;
}

// ---- pieces along a route ---------------------------------------------

// Seconds a placement of each type takes on a route: the human pace, or
// the time the belt takes to bring that type when it is rarer.
struct PIECE_COSTS {
  double seconds[13] = {};     // by type, 0 for a type the belt never brings
  bool twoCellAllowed = false; // pieces of types 6 to 12 may be laid
};

// A route of laid pieces from the start cell into the end pipe: its
// placements and its seconds.
struct LAID_ROUTE {
  bool found = false;
  int32_t placements = 0;
  double seconds = 0.0;
};

// Every open side of a piece on `at` other than those in use faces a cell
// where no piece can lie: the piece leaves no open end.
bool sides_closed(const ROUTE_GRID &grid, int32_t at, const bool open[4],
                  int32_t used1, int32_t used2) {
  for (int32_t side = 0; side < 4; ++side)
    if (open[side] && side != used1 && side != used2 &&
        grid.is_free(grid.neighbour(at, side)))
      return false;
  return true;
}

// The cheapest route laying pieces by their costs, cell by cell from the
// start cell, entered from its source; with `needsTwoCell` one that lays at
// least one two-cell piece. A route never lays two pieces on one cell in
// this search, except that it does not remember the cells it passed.
LAID_ROUTE cheapest_laid_route(const ROUTE_GRID &grid, const PIECE_COSTS &costs,
                               bool needsTwoCell) {
  struct STATE {
    double seconds;
    int32_t placements, at, entry, two;
    bool operator>(const STATE &other) const { return seconds > other.seconds; }
  };
  const auto key = [](int32_t at, int32_t entry, int32_t two) {
    return (size_t(at) * 4 + size_t(entry)) * 2 + size_t(two);
  };
  std::vector<double> best(size_t(grid.size()) * 8,
                           std::numeric_limits<double>::infinity());
  std::priority_queue<STATE, std::vector<STATE>, std::greater<STATE>> todo;
  LAID_ROUTE route;
  if (grid.start() == NOWHERE || grid.end() == NOWHERE)
    return route;
  // The source lies on the side of the start cell facing the start pipe.
  for (int32_t entry = 0; entry < 4; ++entry) {
    if (grid.neighbour(grid.start(), entry) == grid.start_pipe()) {
      best[key(grid.start(), entry, 0)] = 0.0;
      todo.push({0.0, 0, grid.start(), entry, 0});
    }
  }
  // Leaving `at` through `side` reaches the end pipe, or a free cell to go on
  // from.
  const auto leave = [&](const STATE &state, int32_t at, int32_t side,
                         double seconds, int32_t two) {
    const int32_t next = grid.neighbour(at, side);
    const int32_t placements = state.placements + 1;
    if (at == grid.end() && side == grid.end_side()) {
      if ((two || !needsTwoCell) && (!route.found || seconds < route.seconds))
        route = {true, placements, seconds};
      return;
    }
    if (!grid.is_free(next))
      return;
    const int32_t entry = game::opposite_side(side);
    if (seconds < best[key(next, entry, two)]) {
      best[key(next, entry, two)] = seconds;
      todo.push({seconds, placements, next, entry, two});
    }
  };
  while (!todo.empty()) {
    const STATE state = todo.top();
    todo.pop();
    if (state.seconds > best[key(state.at, state.entry, state.two)] ||
        (route.found && state.seconds >= route.seconds))
      continue;
    for (int32_t type = 1; type <= 12; ++type) {
      if (!(costs.seconds[type] > 0.0))
        continue;
      const bool twoCell = game::pipe_cell_count(type) == 2;
      if (twoCell && !costs.twoCellAllowed)
        continue;
      const double seconds = state.seconds + costs.seconds[type];
      for (int32_t angle = 0; angle < 360; angle += 90) {
        if (!twoCell) {
          bool open[4];
          for (int32_t side = 0; side < 4; ++side)
            open[side] = game::one_cell_pipe_opens(type, angle, side);
          if (!open[state.entry])
            continue;
          for (int32_t out = 0; out < 4; ++out)
            if (out != state.entry && open[out] &&
                sides_closed(grid, state.at, open, state.entry, out))
              leave(state, state.at, out, seconds, state.two);
          continue;
        }
        // Entered through either part: the other lies on the link side.
        for (int32_t part = 0; part < 2; ++part) {
          const int32_t link = (angle / 90 + (part == 0 ? 1 : 3)) % 4;
          const int32_t other = grid.neighbour(state.at, link);
          if (!grid.is_free(other))
            continue;
          bool first[4], second[4];
          for (int32_t side = 0; side < 4; ++side) {
            first[side] = game::two_cell_pipe_opens(type, part, angle, side);
            second[side] =
                game::two_cell_pipe_opens(type, 1 - part, angle, side);
          }
          const int32_t back = game::opposite_side(link);
          if (!first[state.entry] || !first[link] || !second[back] ||
              !sides_closed(grid, state.at, first, state.entry, link))
            continue;
          for (int32_t out = 0; out < 4; ++out)
            if (out != back && second[out] &&
                sides_closed(grid, other, second, back, out))
              leave(state, other, out, seconds, 1);
        }
      }
    }
  }
  return route;
}

PIECE_COSTS belt_costs(const game::LEVEL_DATA &data, const BELT &belt,
                       bool twoCell) {
  PIECE_COSTS costs;
  costs.twoCellAllowed = twoCell;
  for (int32_t type = 1; type <= 12; ++type) {
    const double share = belt_share(data, belt.weight, type);
    if (share > 0.0)
      costs.seconds[type] = std::max(double(HUMAN_SECONDS_PER_PLACEMENT),
                                     belt.secondsPerPiece / share);
  }
  return costs;
}

std::string check_two_cell(const game::LEVEL_DATA &data, const ROUTE_GRID &grid,
                           const BELT &belt) {
  const LAID_ROUTE with =
      cheapest_laid_route(grid, belt_costs(data, belt, true), true);
  if (!with.found)
    return "two-cell: no route lays a two-cell piece";
  const LAID_ROUTE without =
      cheapest_laid_route(grid, belt_costs(data, belt, false), false);
  if (!without.found || without.seconds >= SKIP_ROUTE_FACTOR * with.seconds)
    return std::string();
  return "two-cell: a route of one-cell pieces, " +
         std::to_string(without.placements) + " placements in about " +
         number(without.seconds) +
         " s of belt, is not clearly slower than one with two-cell pieces, " +
         std::to_string(with.placements) + " placements in " +
         number(with.seconds) + " s";
}

// ---- pumps and coins ----------------------------------------------------

// A route past every pump must take `factor` times the seconds of the
// quickest one that joins a pump. Without a pump's seconds there is nothing
// to weigh the routes by: the rule is left out.
std::string check_equipment(const ROUTE_GRID &grid,
                            const std::vector<int32_t> &fromStart,
                            const std::vector<int32_t> &fromEnd,
                            const BELT &belt, double factor) {
  if (!belt.pumpSeconds)
    return std::string();
  // Past the pumps: they are pipes, no route lays a piece on them, and a
  // piece beside one need not open towards it.
  const int32_t skip = fromStart[size_t(grid.end())];
  int32_t bestUse = 0;
  double bestSeconds = 0.0, bonus = 0.0;
  for (int32_t at = 0; at < grid.size(); ++at) {
    const game::FIELD_CELL &pump = grid.cell(at);
    if (!grid.is_equipment(at) || pump.pipePartNumber != 0)
      continue;
    // The free cells beside the pump's four cells.
    std::vector<int32_t> beside;
    for (int32_t part = 0; part < 4; ++part) {
      const VEX::XS_VECTOR2 cell = game::special_pipe_part_cell(
          pump.pipeType, pump.pipeAngle, 0, grid.x_of(at), grid.y_of(at), part);
      if (!game::is_cell(cell))
        continue;
      const int32_t partAt = grid.index(int32_t(cell.x), int32_t(cell.y));
      for (int32_t side = 0; side < 4; ++side) {
        const int32_t next = grid.neighbour(partAt, side);
        if (grid.is_free(next))
          beside.push_back(next);
      }
    }
    // A T beside it, or in at one side of the pump and out at another: the
    // pump carries the water.
    int32_t use = 0;
    for (int32_t a : beside) {
      if (fromStart[size_t(a)] > 0 && fromEnd[size_t(a)] > 0) {
        const int32_t t = fromStart[size_t(a)] + fromEnd[size_t(a)] - 1;
        use = use == 0 ? t : std::min(use, t);
      }
      for (int32_t b : beside)
        if (a != b && fromStart[size_t(a)] > 0 && fromEnd[size_t(b)] > 0) {
          const int32_t t = fromStart[size_t(a)] + fromEnd[size_t(b)];
          use = use == 0 ? t : std::min(use, t);
        }
    }
    if (use == 0)
      continue;
    const double credit = belt.pumpSeconds(pump.pipeType - 12);
    const double seconds = HUMAN_SECONDS_PER_PLACEMENT * use - credit;
    if (bestUse == 0 || seconds < bestSeconds) {
      bestUse = use;
      bestSeconds = seconds;
      bonus = credit;
    }
  }
  if (bestUse == 0)
    return "equipment: no route joins the pump";
  const double skipSeconds = HUMAN_SECONDS_PER_PLACEMENT * skip;
  if (skip == 0 || skipSeconds >= factor * bestSeconds)
    return std::string();
  return "equipment: a route past the pump, " + std::to_string(skip) +
         " cells (" + number(skipSeconds) + " s), is not " +
         (factor > 1.0 ? "clearly slower" : "slower") +
         " than one that joins it, " + std::to_string(bestUse) +
         " cells less its " + number(bonus) + " s (" + number(bestSeconds) +
         " s)";
}

std::string check_coins(const ROUTE_GRID &grid,
                        const std::vector<int32_t> &fromStart,
                        const std::vector<int32_t> &fromEnd) {
  int32_t use = 0;
  for (int32_t at = 0; at < grid.size(); ++at)
    if (grid.is_coin(at) && fromStart[size_t(at)] > 0 &&
        fromEnd[size_t(at)] > 0) {
      const int32_t t = fromStart[size_t(at)] + fromEnd[size_t(at)] - 1;
      use = use == 0 ? t : std::min(use, t);
    }
  if (use == 0)
    return "coins: no route passes a coin";
  const auto noCoin = [&grid](int32_t at) { return !grid.is_coin(at); };
  const int32_t skip =
      distances(grid, grid.start(), noCoin)[size_t(grid.end())];
  if (skip == 0 || skip >= SKIP_ROUTE_FACTOR * use)
    return std::string();
  return "coins: a route past every coin, " + std::to_string(skip) +
         " cells, is not clearly longer than one through a coin, " +
         std::to_string(use);
}

std::string check_press(const game::LEVEL_DATA &data, int32_t cells,
                        const SOLUTION_SUMMARY &solution, const BELT &belt) {
  double spare = 0.0;
  for (int32_t type = 1; type <= 12; ++type)
    if (!solution.types.count(type))
      spare += belt_share(data, belt.weight, type);
  // The belt brings the route's pieces and, with them, spare ones in their
  // share; the press matters once they would fill half the tape.
  const double spares =
      spare < 1.0 ? cells * spare / (1.0 - spare) : TAPE_PLACES;
  if (spares >= PRESS_SPARES)
    return std::string();
  return "press: along the route's " + std::to_string(cells) +
         " cells the belt brings about " + number(spares) + " spare " +
         (number(spares) == "1" ? "piece" : "pieces") + " (" + percent(spare) +
         " of the belt), too few to fill half the tape's " +
         std::to_string(TAPE_PLACES) + " places: the press can be left alone";
}

} // namespace

double belt_share(const game::LEVEL_DATA &data, const TAPE_WEIGHT &weight,
                  int32_t type) {
  double total = 0.0;
  for (int32_t t = 1; t <= game::LAST_PIPE_TYPE; ++t)
    total += level_tape_weight(data, weight, t);
  return total > 0.0 ? level_tape_weight(data, weight, type) / total : 0.0;
}

int32_t shortest_route(const game::LEVEL_DATA &data) {
  const ROUTE_GRID grid(data);
  if (grid.end() == NOWHERE)
    return 0;
  return distances(grid, grid.start(), anywhere)[size_t(grid.end())];
}

std::string check_wall_walk(const game::LEVEL_DATA &data) {
  const ROUTE_GRID grid(data);
  bool walled = false;
  for (int32_t at = 0; at < grid.size() && !walled; ++at)
    walled = grid.is_wall(at);
  if (!walled || grid.end() == NOWHERE)
    return std::string();
  const std::vector<int32_t> fromStart =
      distances(grid, grid.start(), anywhere);
  const std::vector<int32_t> fromEnd = distances(grid, grid.end(), anywhere);
  const int32_t best = fromStart[size_t(grid.end())];
  if (best == 0)
    return std::string();
  int32_t line = 0;
  const int32_t run = longest_straight_run(grid, fromStart, fromEnd, line);
  if (run >= STRAIGHT_RUN_LIMIT * grid.length())
    return "walls: a route of at most " +
           std::to_string(int32_t(ROUTE_SLACK * best)) +
           " cells (the shortest is " + std::to_string(best) + ") runs " +
           std::to_string(run) + " of the level's " +
           std::to_string(grid.length()) + " cells straight along " +
           line_name(grid, line) + ", free past the walls";
  const int32_t straight =
      std::abs(grid.x_of(grid.start()) - grid.x_of(grid.end())) +
      std::abs(grid.y_of(grid.start()) - grid.y_of(grid.end())) + 1;
  if (best - straight >= 2 * WALL_SIDESTEPS)
    return std::string();
  return "walls: the shortest route, " + std::to_string(best) + " cells, is " +
         std::to_string(best - straight) +
         " longer than the straight way between the source and the end "
         "pipe: the walls turn it aside less than " +
         std::to_string(WALL_SIDESTEPS) + " times";
}

std::string check_fresh_ideas(const game::LEVEL_DATA &data,
                              const std::vector<std::string> &fresh,
                              const SOLUTION_SUMMARY &solution,
                              const BELT &belt) {
  const ROUTE_GRID grid(data);
  const std::vector<int32_t> fromStart =
      distances(grid, grid.start(), anywhere);
  const std::vector<int32_t> fromEnd = distances(grid, grid.end(), anywhere);
  const int32_t best =
      grid.end() == NOWHERE ? 0 : fromStart[size_t(grid.end())];
  for (const std::string &idea : fresh) {
    std::string error;
    if (idea == "equipment")
      error =
          check_equipment(grid, fromStart, fromEnd, belt, SKIP_ROUTE_FACTOR);
    else if (idea == "two-cell")
      error = check_two_cell(data, grid, belt);
    else if (idea == "coins")
      error = check_coins(grid, fromStart, fromEnd);
    else if (idea == "press")
      error = check_press(data, best, solution, belt);
    if (!error.empty())
      return error;
  }
  return std::string();
}

std::string check_mixed_ideas(const game::LEVEL_DATA &data,
                              const std::vector<std::string> &ideas,
                              const std::vector<std::string> &fresh,
                              const BELT &belt) {
  const auto has = [](const std::vector<std::string> &list) {
    return std::find(list.begin(), list.end(), "equipment") != list.end();
  };
  if (!has(ideas) || has(fresh))
    return std::string();
  const ROUTE_GRID grid(data);
  if (grid.end() == NOWHERE)
    return std::string();
  return check_equipment(grid, distances(grid, grid.start(), anywhere),
                         distances(grid, grid.end(), anywhere), belt,
                         MIXED_SKIP_FACTOR);
}

} // namespace levelcheck
