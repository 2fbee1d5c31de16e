// The routes a player can take through a level, held to the level's ideas:
// walls that a free row walks around, a pump or coins that a route
// can skip, two-cell pieces the belt makes not worth waiting for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/pipe_kinds.hpp"
#include "levelcheck/idea_routes.hpp"

namespace {

// A level drawn row by row: '#' a wall, 'r' a rock, '$' a coin, 'E' a
// pump's cell (its four cells drawn as a 2x2 block), 'S' the start pipe and
// 'F' the end pipe, which open along the scrolling axis: up and down the
// upright kind 0, right and left the sideways kind 1.
game::LEVEL_DATA drawn_level(const std::vector<std::string> &rows,
                             int32_t scrollingType) {
  game::LEVEL_DATA data;
  data.fieldWidth = int32_t(rows[0].size());
  data.fieldHeight = int32_t(rows.size());
  data.scrollingType = scrollingType;
  data.allocate_grid();
  const bool sideways = scrollingType == 1;
  bool pumpDrawn = false;
  for (int32_t y = 0; y < data.fieldHeight; ++y)
    for (int32_t x = 0; x < data.fieldWidth; ++x) {
      game::FIELD_CELL &cell = data.cell(x, y);
      switch (rows[size_t(y)][size_t(x)]) {
      case '#':
      case 'r':
        cell.contentType = game::CELL_OBSTACLE;
        cell.obstacleType = 3;
        cell.isDestructible = rows[size_t(y)][size_t(x)] == 'r';
        break;
      case '$':
        cell.isSpecial = true;
        break;
      case 'S':
      case 'F': {
        const bool start = rows[size_t(y)][size_t(x)] == 'S';
        cell.contentType = game::CELL_PIPE;
        cell.pipeType = 1; // opens left at angle 0
        cell.pipeAngle = sideways ? (start ? 180 : 0) : (start ? 90 : 270);
        cell.isStarting = start;
        cell.isFinal = !start;
        break;
      }
      case 'E':
        if (pumpDrawn)
          break;
        // The first 'E' met column by column is the block's top-left.
        pumpDrawn = true;
        for (int32_t part = 0; part < 4; ++part) {
          const int32_t px = x + (part >= 2 ? 1 : 0);
          const int32_t py = y + (part == 0 || part == 3 ? 1 : 0);
          game::FIELD_CELL &pump = data.cell(px, py);
          pump.contentType = game::CELL_PIPE;
          pump.pipeType = 15;
          pump.pipePartNumber = part;
        }
        break;
      default:
        break;
      }
    }
  data.availablePipes = {{4, true}, {5, true}};
  return data;
}

levelcheck::BELT even_belt() {
  levelcheck::BELT belt;
  belt.weight = [](int32_t) { return 1.0; };
  belt.pumpSeconds = [](int32_t) { return 10.0; };
  return belt;
}

// A level `between` cells long between the start pipe and the end pipe
// above it, crossed near the top by a row of rocks with a coin in the gap
// straight on the way and a free gap three columns along: a route past the
// coin takes six cells more. Rocks, not walls: the straight way is no
// walk past walls.
std::vector<std::string> coin_or_detour(int32_t between) {
  std::vector<std::string> rows(size_t(between) + 2, "......");
  rows.front() = ".F....";
  rows[2] = "r$rr.r";
  rows.back() = ".S....";
  return rows;
}

struct ROUTE_CASE {
  const char *what;
  std::vector<std::string> rows;
  int32_t scrollingType;
  std::string fresh; // the idea the level brings in, "" for none
  std::string error; // the start of the refusal; empty when it passes
};

TEST(idea_routes, hold_each_route_to_the_levels_idea) {
  const std::vector<ROUTE_CASE> cases = {
      {"walls standing off the free bottom row",
       {"...#...#....", "...#...#.#..", "S..#.#.#.#.F", "...#.#...#..",
        ".....#...#..", "............"},
       1,
       "",
       "walls: a route of at most 17 cells (the shortest is 16) runs 10 "
       "of the level's 12 cells straight along the bottom row, free past the "
       "walls"},
      {"the same walls, one of them down to the bottom row",
       {"...#...#....", "...#...#.#..", "S..#.#.#.#.F", "...#.#...#..",
        ".....#...#..", ".....#......"},
       1,
       "",
       ""},
      {"pillars above and below a free row next to the pipes' row",
       {"..#...#...#.", "..#...#...#.", "S...#...#..F", "............",
        ".#...#...#..", ".#...#...#.."},
       1,
       "",
       "walls: a route of at most 13 cells (the shortest is 12) runs 10 "
       "of the level's 12 cells straight along row 4 of 6 from the top, free "
       "past the walls"},
      {"the same pillars, the free row broken",
       {"..#...#...#.", "..#...#...#.", "S...#...#..F", "......#.....",
        ".#...#...#..", ".#...#...#.."},
       1,
       "",
       ""},
      {"pillars along the way, the column between them free",
       {"....F....", ".........", "..#...#..", "..#...#..", "..#......",
        "....S...."},
       0,
       "",
       "walls: the shortest route, 4 cells, is 0 longer than the "
       "straight way between the source and the end pipe: the walls turn it "
       "aside less than 2 times"},
      {"a bar with its gap one column aside",
       {"....F....", ".........", "#####.###", ".........", "....S...."},
       0,
       "",
       "walls: the shortest route, 5 cells, is 2 longer than the "
       "straight way between the source and the end pipe: the walls turn it "
       "aside less than 2 times"},
      {"a bar with its gap two columns aside",
       {"....F....", ".........", "######.##", ".........", "....S...."},
       0,
       "",
       ""},
      {"a pump off to the side",
       {"....F....", ".........", "##.######", ".........", ".......EE",
        ".......EE", "....S...."},
       0,
       "equipment",
       "equipment: a route past the pump, 9 cells (18 s), is not "
       "clearly slower than one that joins it, 13 cells less its 10 s "
       "(16 s)"},
      {"a pump in the one gap of the wall",
       {"....F....", ".........", "####EE###", "####EE###", ".........",
        "....S...."},
       0,
       "equipment",
       ""},
      {"coins beside the way",
       {"....F....", ".........", ".$.......", ".........", "....S...."},
       0,
       "coins",
       "coins: a route past every coin, 3 cells, is not clearly longer "
       "than one through a coin, 9"},
      {"a coin in the one gap of the wall",
       {"....F....", ".........", "######$##", ".........", "....S...."},
       0,
       "coins",
       ""},
      {"a route past the coin 24 % longer", coin_or_detour(25), 0, "coins",
       "coins: a route past every coin, 31 cells, is not clearly longer "
       "than one through a coin, 25"},
      {"a route past the coin 25 % longer", coin_or_detour(24), 0, "coins", ""},
  };
  for (const ROUTE_CASE &c : cases) {
    const game::LEVEL_DATA data = drawn_level(c.rows, c.scrollingType);
    const std::vector<std::string> fresh =
        c.fresh.empty() ? std::vector<std::string>{}
                        : std::vector<std::string>{c.fresh};
    std::string error = levelcheck::check_wall_walk(data);
    if (error.empty())
      error = levelcheck::check_fresh_ideas(data, fresh, {}, even_belt());
    EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST(idea_routes, ask_two_cell_pieces_to_pay_for_their_wait_on_the_belt) {
  // An open field: bends follow any route, and a rare two-cell piece only
  // makes the player wait for it.
  game::LEVEL_DATA data =
      drawn_level({"......F.", "........", "........", "........", "........",
                   "........", "........", ".S......"},
                  0);
  data.availablePipes = {{4, true}, {5, true}, {6, true}};
  levelcheck::BELT belt = even_belt();
  belt.weight = [](int32_t type) { return type == 6 ? 8.0 : 30.0; };
  EXPECT_EQ(levelcheck::check_fresh_ideas(data, {"two-cell"}, {}, belt)
                .rfind("two-cell: a route of one-cell pieces, ", 0),
            0u);
  // Without bends on the belt only the two-cell piece turns the route.
  data.availablePipes = {{5, true}, {6, true}};
  EXPECT_EQ(levelcheck::check_fresh_ideas(data, {"two-cell"}, {}, belt), "");
}

TEST(idea_routes, ask_the_press_level_for_spares_that_fill_the_tape) {
  game::LEVEL_DATA data = drawn_level({"....F....", ".........", ".........",
                                       ".........", ".........", ".........",
                                       ".........", ".........", "....S...."},
                                      0);
  data.availablePipes = {{3, true}, {4, true}, {5, true}};
  levelcheck::SOLUTION_SUMMARY solution;
  solution.types = {4, 5};
  levelcheck::BELT belt = even_belt();
  belt.weight = [](int32_t type) { return type == 3 ? 3.0 : 30.0; };
  EXPECT_EQ(levelcheck::check_fresh_ideas(data, {"press"}, solution, belt)
                .rfind("press: along the route's 7 cells the belt brings "
                       "about 0 spare pieces",
                       0),
            0u);
  belt.weight = [](int32_t type) { return type == 3 ? 60.0 : 30.0; };
  EXPECT_EQ(levelcheck::check_fresh_ideas(data, {"press"}, solution, belt), "");
}

TEST(idea_routes, ask_a_mixed_in_pump_to_pay_for_its_way) {
  // Joining the pump costs 13 cells against 9 past it: with 10 s back
  // it pays (16 s against 18 s), though not clearly enough for the level
  // that brings pumps in; with nothing back it does not.
  const game::LEVEL_DATA data =
      drawn_level({"....F....", ".........", "##.######", ".........",
                   ".......EE", ".......EE", "....S...."},
                  0);
  levelcheck::BELT belt = even_belt();
  const std::vector<std::string> ideas = {"walls", "equipment"};
  EXPECT_EQ(levelcheck::check_mixed_ideas(data, ideas, {}, belt), "");
  EXPECT_EQ(levelcheck::check_mixed_ideas(data, ideas, {"equipment"}, belt), "")
      << "the level that brings pumps in is held by the stricter rule alone";
  belt.pumpSeconds = [](int32_t) { return 0.0; };
  EXPECT_EQ(levelcheck::check_mixed_ideas(data, ideas, {}, belt),
            "equipment: a route past the pump, 9 cells (18 s), is not "
            "slower than one that joins it, 13 cells less its 0 s (26 "
            "s)");
  belt.pumpSeconds = nullptr;
  EXPECT_EQ(levelcheck::check_mixed_ideas(data, ideas, {}, belt), "")
      << "without a pump's seconds the rule is left out";
}

} // namespace
