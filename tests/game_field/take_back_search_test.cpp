// The taking-back rule proved on every state a player can reach on small
// fields: from the level's start, every one-cell piece at every angle on
// every empty cell, as a click, as the held piece and as the completion
// piece, over every state the field keeps.
//
// The judge is the cells alone (test::CELL_ORACLE): it joins them as the
// pipes do, fits a piece by the side test and knows a network is sealed
// when none of its cells opens into an empty cell. It never asks the rule.
// Two properties hold:
// 1. From a state that can still be won, no kept placement leads to an
//    unsolved state where the start's network, or the final pipe's while
//    the two are apart, is sealed.
// 2. Every reachable state from which laying every fitting piece (nothing
//    taken back) can still win can also be won under the rule: it may force
//    an order, never a dead end.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "cell_oracle.hpp"
#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

// Play on a fixture field by the cells alone: every fitting piece laid,
// nothing taken back. States are told apart by the cells that start empty,
// four bits each, so a fixture leaves at most sixteen.
class FREE_PLAY {
public:
  using KEY = uint64_t;

  explicit FREE_PLAY(const LEVEL_DATA &data) : oracle_(data) {
    for (int32_t y = 0; y < data.grid_height(); ++y)
      for (int32_t x = 0; x < data.grid_width(); ++x)
        if (data.cell(x, y).contentType == CELL_EMPTY)
          free_.push_back(oracle_.index(x, y));
  }

  const test::CELL_ORACLE &oracle() const { return oracle_; }
  const std::vector<int32_t> &free_cells() const { return free_; }

  KEY key(const test::CELL_ORACLE::STATE &state) const {
    KEY key = 0;
    for (int32_t at : free_)
      key = key << 4 | state[size_t(at)];
    return key;
  }

  // Laying every fitting piece, nothing taken back, can still win. A
  // sealed end can never be joined again, so nothing after it wins.
  bool can_win(test::CELL_ORACLE::STATE &state) {
    const KEY at = key(state);
    const auto known = wins_.find(at);
    if (known != wins_.end())
      return known->second;
    bool wins = oracle_.solved(state);
    if (!wins && oracle_.ends_alive(state))
      for (int32_t cell : free_) {
        if (state[size_t(cell)] != test::EMPTY_CELL)
          continue;
        for (test::CELL_CODE sides = 1; sides <= 15 && !wins; ++sides) {
          if (!oracle_.fits(state, cell, sides))
            continue;
          state[size_t(cell)] = sides;
          wins = can_win(state);
          state[size_t(cell)] = test::EMPTY_CELL;
        }
        if (wins)
          break;
      }
    wins_.emplace(at, wins);
    return wins;
  }

private:
  test::CELL_ORACLE oracle_;
  std::vector<int32_t> free_;
  std::unordered_map<KEY, bool> wins_;
};

// A fixture field drawn as rows: '.' empty, '#' a rock, 'P' a pump cell (a
// 2x2 block, each new block the next equipment type), '>' '<' 'v' '^' the
// starting pipe, an end piece opening that way, and 'r' 'l' 'd' 'u' the
// final pipe alike.
struct FIELD_PLAN {
  const char *name;
  std::vector<std::string> rows;
};

std::ostream &operator<<(std::ostream &out, const FIELD_PLAN &plan) {
  return out << plan.name;
}

// The end piece's angle for the side it opens on (it opens left at 0).
int32_t end_angle(int32_t side) {
  return (side - SIDE_LEFT + 4) % 4 * 90;
}

LEVEL_DATA build(const FIELD_PLAN &plan) {
  const int32_t height = int32_t(plan.rows.size());
  const int32_t width = int32_t(plan.rows.front().size());
  LEVEL_DATA data = test::make_level(width, height);
  const std::string starts = "^>v<", finals = "urdl";
  int32_t pumpType = 15;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const char mark = plan.rows[size_t(y)][size_t(x)];
      if (mark == '#')
        test::put_obstacle(data, x, y);
      else if (starts.find(mark) != std::string::npos)
        test::put_pipe(data, x, y, 1, end_angle(int32_t(starts.find(mark))))
            .isStarting = true;
      else if (finals.find(mark) != std::string::npos)
        test::put_pipe(data, x, y, 1, end_angle(int32_t(finals.find(mark))))
            .isFinal = true;
      else if (mark == 'P' && data.cell(x, y).contentType == CELL_EMPTY)
        test::put_block(data, x, y + 1, CELL_PIPE, pumpType++);
    }
  return data;
}

// Walks every state the field keeps, depth first, laying and lifting pieces
// through the field itself.
class TakeBackSearch : public testing::TestWithParam<FIELD_PLAN> {
protected:
  using STATE = test::CELL_ORACLE::STATE;

  TakeBackSearch() : data(build(GetParam())), play(data) {
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
    for (int32_t type = 1; type <= 5; ++type)
      for (int32_t angle = 0; angle < 360; angle += 90)
        pieces.push_back(test::make_piece(type, float(angle)));
  }

  const test::CELL_ORACLE &oracle() const { return play.oracle(); }

  // Whether the rule can still win from the field as it stands; each kind
  // of finding is reported once, with its picture, and counted.
  bool explore() {
    STATE state = oracle().read(data);
    const FREE_PLAY::KEY key = play.key(state);
    const auto known = ruleWins.find(key);
    if (known != ruleWins.end())
      return known->second;
    ruleWins.emplace(key, false);
    ++states;
    bool wins = oracle().solved(state);
    const bool winnable = play.can_win(state);
    for (int32_t cell : play.free_cells()) {
      if (state[size_t(cell)] != test::EMPTY_CELL)
        continue;
      const int32_t x = oracle().x_of(cell), y = oracle().y_of(cell);
      for (const auto &piece : pieces)
        wins = try_piece(*piece, state, x, y, winnable) || wins;
      check_completion_piece(x, y);
    }
    ruleWins[key] = wins;
    if (winnable && !wins && deadEnds++ == 0)
      ADD_FAILURE() << "a state that can be won freely is a dead end under "
                       "the rule:"
                    << oracle().picture(state);
    return wins;
  }

  // The piece held, then clicked, over the cell's centre; a kept piece is
  // explored from and lifted again.
  bool try_piece(const PIPE_PIECE &piece, const STATE &state, int32_t x,
                 int32_t y, bool winnable) {
    host.point_at(x, y);
    const bool fits = field.can_place(&piece, host.pointer.x, host.pointer.y);
    EXPECT_EQ(fits,
              oracle().fits(state, oracle().index(x, y), code_of_piece(piece)))
        << "the side test at " << x << ", " << y << oracle().picture(state);
    if (!fits)
      return false;
    const bool held = field.lays_piece(&piece, host.pointer.x, host.pointer.y);
    const bool kept = field.place_piece(&piece, host.pointer.x, host.pointer.y);
    EXPECT_EQ(held, kept) << "held and clicked at " << x << ", " << y
                          << oracle().picture(state);
    if (!kept) {
      EXPECT_EQ(oracle().read(data), state) << "a piece taken back stays";
      return false;
    }
    const STATE after = oracle().read(data);
    if (winnable && !oracle().solved(after) && !oracle().ends_alive(after) &&
        seals++ == 0)
      ADD_FAILURE() << "kept at " << x << ", " << y
                    << ", it seals an end's network:" << oracle().picture(state)
                    << "\n  becomes" << oracle().picture(after);
    const bool wins = explore();
    field.remove_content(x, y, false);
    EXPECT_EQ(oracle().read(data), state) << "lifted at " << x << ", " << y;
    return wins;
  }

  // The bonus offers its grey piece on an open connection only where its
  // click lays it; where it offers none, the pipe that fits is taken back.
  void check_completion_piece(int32_t x, int32_t y) {
    if (field.open_connection_at(x, y) == 0)
      return;
    const auto grey = test::make_piece(1);
    field.auto_fit_piece(x, y, grey.get());
    bool sides[4];
    for (int32_t side = 0; side < 4; ++side)
      sides[side] = field.neighbour_opens_towards(x, y, side);
    int32_t type = 0;
    float angle = 0.0f;
    ASSERT_TRUE(pipe_for_open_sides(sides, type, angle));
    const auto fitting = test::make_piece(type, angle);
    host.point_at(x, y);
    EXPECT_EQ(grey->is_visible(),
              field.lays_piece(fitting.get(), host.pointer.x, host.pointer.y))
        << "the completion piece at " << x << ", " << y;
  }

  static test::CELL_CODE code_of_piece(const PIPE_PIECE &piece) {
    FIELD_CELL cell;
    cell.contentType = CELL_PIPE;
    cell.pipeType = piece.type();
    cell.pipeAngle = piece.angle();
    return test::code_of(cell);
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
  FREE_PLAY play;
  std::vector<std::unique_ptr<PIPE_PIECE>> pieces; // each one-cell piece
  std::unordered_map<FREE_PLAY::KEY, bool> ruleWins;
  int32_t states = 0;
  int32_t seals = 0;
  int32_t deadEnds = 0;
};

TEST_P(TakeBackSearch, NoKeptPlacementSealsAnEndAndNoRefusalMakesADeadEnd) {
  STATE start = oracle().read(data);
  ASSERT_TRUE(play.can_win(start)) << "the fixture can be won";
  EXPECT_TRUE(explore()) << "the level as it begins can be won";
  EXPECT_EQ(seals, 0) << "placements that seal an end";
  EXPECT_EQ(deadEnds, 0) << "dead ends";
  std::cout << GetParam().name << ": " << states << " states kept\n";
}

const FIELD_PLAN PLANS[] = {
    {"WithoutAPump", {"....", ">..l", "...."}},
    {"PumpInTheStartsRow", {"#...##", ">.PP.l", "#.PP.#"}},
    {"PumpBelowTheStartsRow", {">...l", ".PP..", "#PP.#"}},
    {"FinalOpeningBesideAPump", {"#...##", ">...PP", "#.u.PP"}},
    {"FinalOpeningIntoAPump", {"##...#", ">..PPl", "#..PP#"}},
    {"TwoPumpsSideBySide", {"#PP.PP", ">PP.PP", "#...l#"}},
    {"TwoPumpsThatTouch", {"..PPPP", ">.PPPP", "#....l"}},
    {"Sideways", {"#v.", "...", "PP.", "PP.", "..u"}},
};

INSTANTIATE_TEST_SUITE_P(Fields, TakeBackSearch, testing::ValuesIn(PLANS),
                         [](const testing::TestParamInfo<FIELD_PLAN> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace game
