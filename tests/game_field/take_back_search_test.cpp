// The taking-back rule proved on every state a player can reach on small
// fields. From the level's start, every state the field keeps is visited:
// every one-cell piece at every angle on every empty cell and, on the
// fields that have them, the belt's two-cell pieces in both their anchors,
// each as a click, as the held piece and as the completion piece; and the
// destruction bonus lifting any laid piece, after which play goes on.
//
// The judge is the cells alone (test::CELL_ORACLE): it joins them as the
// pipes do, fits a piece by the side test and knows a network is sealed
// when none of its cells opens into an empty cell. It never asks the rule.
// Free play lays every fitting piece and takes nothing back; a state it
// can win is "winnable". Three properties hold:
// 1. From a winnable state, no kept placement leads to an unsolved state
//    where the start's network, or the final pipe's while the two are
//    apart, is sealed.
// 2. Every reachable winnable state can be won under the rule: it may force
//    an order, never a dead end.
// 3. No kept placement turns a winnable state into one that cannot be won
//    while an end's network can then grow only beside its pumps: a pump's
//    free side is a way on only where it leads on.
// A kept placement that loses a winnable level while both ends still have
// open ends of their own (a route aimed into a pocket) is the player's own
// mistake: those are counted and printed, not failed. And a placement taken
// back changes no value of any cell, though a coin lies under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "cell_oracle.hpp"
#include "cell_records.hpp"
#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "piece_fixture.hpp"
#include "take_back_fields.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

using STATE = test::CELL_ORACLE::STATE;

// The cells that start empty, one byte each: what a state is known by.
class FREE_CELLS {
public:
  explicit FREE_CELLS(const LEVEL_DATA &data) {
    for (int32_t y = 0; y < data.grid_height(); ++y)
      for (int32_t x = 0; x < data.grid_width(); ++x)
        if (data.cell(x, y).contentType == CELL_EMPTY)
          cells_.push_back({x, y});
  }
  const std::vector<VEX::XS_POINT> &cells() const { return cells_; }

  // By the sides each cell opens to.
  std::string key(const STATE &state, const test::CELL_ORACLE &oracle) const {
    std::string key;
    for (const VEX::XS_POINT &at : cells_)
      key += char(state[size_t(oracle.index(at.x, at.y))]);
    return key;
  }

private:
  std::vector<VEX::XS_POINT> cells_;
};

// Play on a fixture field by the cells alone: every fitting piece laid,
// nothing taken back.
class FREE_PLAY {
public:
  explicit FREE_PLAY(const LEVEL_DATA &data) : oracle_(data), free_(data) {}

  const test::CELL_ORACLE &oracle() const { return oracle_; }

  // Laying every fitting piece, nothing taken back, can still win. A
  // sealed end can never be joined again, so nothing after it wins.
  bool can_win(STATE &state) {
    const std::string at = free_.key(state, oracle_);
    const auto known = wins_.find(at);
    if (known != wins_.end())
      return known->second;
    bool wins = oracle_.solved(state);
    if (!wins && oracle_.ends_alive(state))
      for (const VEX::XS_POINT &free : free_.cells()) {
        const size_t cell = size_t(oracle_.index(free.x, free.y));
        if (state[cell] != test::EMPTY_CELL)
          continue;
        for (test::CELL_CODE sides = 1; sides <= 15 && !wins; ++sides) {
          if (!oracle_.fits(state, int32_t(cell), sides))
            continue;
          state[cell] = sides;
          wins = can_win(state);
          state[cell] = test::EMPTY_CELL;
        }
        if (wins)
          break;
      }
    wins_.emplace(at, wins);
    return wins;
  }

private:
  test::CELL_ORACLE oracle_;
  FREE_CELLS free_;
  std::unordered_map<std::string, bool> wins_;
};

test::CELL_CODE code_of_part(int32_t type, int32_t angle, int32_t part) {
  FIELD_CELL cell;
  cell.lay_pipe(type, angle, part);
  return test::code_of(cell);
}

// A state as the field holds it: what each free cell holds, by type, angle
// and part, so it can be written back; its key also tells which cells
// share a two-cell piece.
struct SNAPSHOT {
  std::string contents;
  std::string key;
};

// A reachable state: the pieces laid from it that the field kept.
struct NODE {
  std::string contents;
  int32_t filled = 0;
  bool solved = false;
  bool winnable = false;
  std::vector<int32_t> kept;
};

// Walks every state the field keeps, laying and lifting pieces through the
// field itself; each state is visited once, written back into the cells.
class TakeBackSearch : public testing::TestWithParam<test::FIELD_PLAN> {
protected:
  TakeBackSearch()
      : data(test::drawn_level(GetParam().rows)), play(data), free(data),
        pieces(test::pieces_to_try(GetParam().twoCellPieces)) {
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
  }

  const test::CELL_ORACLE &oracle() const { return play.oracle(); }
  STATE cells() const { return oracle().read(data); }

  SNAPSHOT snapshot() const {
    SNAPSHOT shot;
    for (const VEX::XS_POINT &at : free.cells()) {
      const FIELD_CELL &cell = data.cell(at.x, at.y);
      const bool laid = cell.contentType == CELL_PIPE;
      const int32_t type = laid ? cell.pipeType : 0;
      const int32_t part = laid ? cell.pipePartNumber : 0;
      shot.contents += char(type | cell.pipeAngle / 90 << 4 | part << 6);
      // The side the piece's other cell lies on, from 1.
      int32_t other = 0;
      if (laid && two_cell_pipe_parts(type) == 2)
        other = (cell.pipeAngle / 90 + 1 + 2 * part) % 4 + 1;
      shot.key += char(test::code_of(cell) | other << 5);
    }
    return shot;
  }

  void write_back(const std::string &contents) {
    for (size_t i = 0; i < contents.size(); ++i) {
      FIELD_CELL &cell = data.cell(free.cells()[i].x, free.cells()[i].y);
      cell.clear();
      const int32_t type = contents[i] & 15;
      if (type != 0)
        cell.lay_pipe(type, (contents[i] >> 4 & 3) * 90, contents[i] >> 6 & 1);
    }
    field.rebuild_open_connections();
  }

  // The state's index, added to the states to visit when new.
  int32_t reach(const SNAPSHOT &shot) {
    const auto known = index.find(shot.key);
    if (known != index.end())
      return known->second;
    const int32_t at = int32_t(nodes.size());
    index.emplace(shot.key, at);
    nodes.push_back(NODE());
    nodes.back().contents = shot.contents;
    return at;
  }

  void visit(int32_t at) {
    write_back(nodes[size_t(at)].contents);
    STATE state = cells();
    NODE &node = nodes[size_t(at)];
    node.solved = oracle().solved(state);
    node.winnable = play.can_win(state);
    node.filled = int32_t(std::count_if(
        free.cells().begin(), free.cells().end(), [&](VEX::XS_POINT c) {
          return state[size_t(oracle().index(c.x, c.y))] != test::EMPTY_CELL;
        }));
    const bool winnable = node.winnable;
    std::vector<int32_t> kept;
    for (const VEX::XS_POINT &cell : free.cells()) {
      if (state[size_t(oracle().index(cell.x, cell.y))] != test::EMPTY_CELL)
        continue;
      for (const test::HELD &held : pieces) {
        const int32_t child = try_piece(held, state, cell, winnable);
        if (child >= 0)
          kept.push_back(child);
      }
      check_completion_piece(cell);
    }
    nodes[size_t(at)].kept = kept;
    destroy_each_piece(state);
  }

  // The piece held, then clicked, over the cell; the state a kept piece
  // leads to (-1 for none), after which it is lifted again.
  int32_t try_piece(const test::HELD &held, STATE &state, VEX::XS_POINT cell,
                    bool winnable) {
    const PIPE_PIECE &piece = *held.piece;
    host.point_at(cell.x, cell.y, held.offsetX, held.offsetY);
    const bool fits = field.can_place(&piece, host.pointer.x, host.pointer.y);
    EXPECT_EQ(fits, oracle_fits(piece, state, cell))
        << "the side test of type " << piece.type() << " at " << cell.x << ", "
        << cell.y << oracle().picture(state);
    if (!fits)
      return -1;
    const bool lit = field.lays_piece(&piece, host.pointer.x, host.pointer.y);
    // A coin under a piece the field refuses: the refusal takes nothing,
    // not even the coin.
    FIELD_CELL &under = data.cell(cell.x, cell.y);
    const FIELD_CELL bare = under;
    if (!lit) {
      under.isSpecial = true;
      under.givesMoney = 1;
    }
    const std::vector<FIELD_CELL> records = test::cell_records(data);
    const bool kept = field.place_piece(&piece, host.pointer.x, host.pointer.y);
    EXPECT_EQ(lit, kept) << "held and clicked at " << cell.x << ", " << cell.y
                         << oracle().picture(state);
    if (!kept) {
      EXPECT_TRUE(test::identical_cells(test::cell_records(data), records))
          << "a piece taken back at " << cell.x << ", " << cell.y
          << " changed the cells" << oracle().picture(state);
      under = bare;
      return -1;
    }
    STATE after = cells();
    judge(state, after, cell, winnable);
    const int32_t child = reach(snapshot());
    field.remove_content(cell.x, cell.y, false);
    EXPECT_EQ(cells(), state) << "lifted at " << cell.x << ", " << cell.y;
    return child;
  }

  bool oracle_fits(const PIPE_PIECE &piece, const STATE &state,
                   VEX::XS_POINT cell) const {
    const int32_t type = piece.type(), angle = piece.angle();
    if (two_cell_pipe_parts(type) != 2)
      return oracle().fits(state, oracle().index(cell.x, cell.y),
                           code_of_part(type, angle, 0));
    const VEX::XS_VECTOR2 first =
        field.two_cell_anchor(type, angle, cell.x, cell.y);
    const VEX::XS_VECTOR2 second = two_cell_pipe_part_cell(
        type, angle, 0, int32_t(first.x), int32_t(first.y), 1);
    const auto empty = [&](VEX::XS_VECTOR2 at) {
      return at.x >= 0.0f && at.y >= 0.0f && at.x < float(data.grid_width()) &&
             at.y < float(data.grid_height()) &&
             state[size_t(oracle().index(int32_t(at.x), int32_t(at.y)))] ==
                 test::EMPTY_CELL;
    };
    return empty(first) && empty(second) &&
           oracle().fits(state,
                         oracle().index(int32_t(first.x), int32_t(first.y)),
                         code_of_part(type, angle, 0),
                         oracle().index(int32_t(second.x), int32_t(second.y)),
                         code_of_part(type, angle, 1));
  }

  // A kept placement from a winnable state, judged by the cells after it.
  void judge(const STATE &before, STATE &after, VEX::XS_POINT cell,
             bool winnable) {
    if (!winnable || oracle().solved(after))
      return;
    const auto report = [&](const char *what) {
      return testing::Message()
             << "kept at " << cell.x << ", " << cell.y << ", " << what << ":"
             << oracle().picture(before) << "\n  becomes"
             << oracle().picture(after);
    };
    if (!oracle().ends_alive(after)) {
      if (seals++ == 0)
        ADD_FAILURE() << report("it seals an end's network");
    } else if (!play.can_win(after)) {
      if (oracle().an_end_waits_in_pumps(after)) {
        if (lostAtPumps++ == 0)
          ADD_FAILURE() << report("the level is lost while an end's network "
                                  "grows only beside its pumps");
      } else if (pockets++ == 0) {
        firstPocket = report("a pocket through open ends").GetString();
      }
    }
  }

  // The bonus offers its grey piece on an open connection only where its
  // click lays it; where it offers none, the pipe that fits is taken back.
  void check_completion_piece(VEX::XS_POINT cell) {
    if (field.open_connection_at(cell.x, cell.y) == 0)
      return;
    const auto grey = test::make_piece(1);
    field.auto_fit_piece(cell.x, cell.y, grey.get());
    bool sides[4];
    for (int32_t side = 0; side < 4; ++side)
      sides[side] = field.neighbour_opens_towards(cell.x, cell.y, side);
    int32_t type = 0;
    float angle = 0.0f;
    ASSERT_TRUE(pipe_for_open_sides(sides, type, angle));
    const auto fitting = test::make_piece(type, angle);
    host.point_at(cell.x, cell.y);
    EXPECT_EQ(grey->is_visible(),
              field.lays_piece(fitting.get(), host.pointer.x, host.pointer.y))
        << "the completion piece at " << cell.x << ", " << cell.y;
  }

  // The destruction bonus on each laid piece: play goes on from what is
  // left. The piece is written back afterwards.
  void destroy_each_piece(const STATE &state) {
    const SNAPSHOT standing = snapshot();
    for (const VEX::XS_POINT &cell : free.cells()) {
      const FIELD_CELL &laid = data.cell(cell.x, cell.y);
      if (laid.contentType != CELL_PIPE || laid.pipePartNumber != 0)
        continue;
      ASSERT_EQ(field.remove_content(cell.x, cell.y, false), CELL_PIPE);
      reach(snapshot());
      write_back(standing.contents);
      ASSERT_EQ(cells(), state);
    }
  }

  // Whether the rule can win from each state: the kept placements always
  // fill more cells, so the fullest states are settled first.
  std::vector<bool> rule_wins() const {
    std::vector<int32_t> order(nodes.size());
    for (size_t i = 0; i < order.size(); ++i)
      order[i] = int32_t(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
      return nodes[size_t(a)].filled > nodes[size_t(b)].filled;
    });
    std::vector<bool> wins(nodes.size(), false);
    for (int32_t at : order) {
      const NODE &node = nodes[size_t(at)];
      bool win = node.solved;
      for (int32_t child : node.kept)
        win = win || wins[size_t(child)];
      wins[size_t(at)] = win;
    }
    return wins;
  }

  STATE state_of(const NODE &node) {
    write_back(node.contents);
    return cells();
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
  FREE_PLAY play;
  FREE_CELLS free;
  std::vector<test::HELD> pieces;
  std::vector<NODE> nodes;
  std::unordered_map<std::string, int32_t> index;
  int32_t seals = 0;
  int32_t lostAtPumps = 0;
  int32_t pockets = 0;
  std::string firstPocket;
};

TEST_P(TakeBackSearch, NoSealNoLossAtAPumpNoDeadEnd) {
  STATE start = cells();
  ASSERT_TRUE(play.can_win(start)) << "the fixture can be won";
  reach(snapshot());
  for (size_t next = 0; next < nodes.size(); ++next)
    visit(int32_t(next));
  const std::vector<bool> wins = rule_wins();
  EXPECT_TRUE(wins[0]) << "the level as it begins can be won";
  int32_t deadEnds = 0;
  for (size_t at = 0; at < nodes.size(); ++at)
    if (nodes[at].winnable && !wins[at] && deadEnds++ == 0)
      ADD_FAILURE() << "a winnable state is a dead end under the rule:"
                    << oracle().picture(state_of(nodes[at]));
  EXPECT_EQ(seals, 0) << "placements that seal an end";
  EXPECT_EQ(lostAtPumps, 0) << "placements that lose the level at a pump";
  EXPECT_EQ(deadEnds, 0) << "dead ends";
  std::cout << GetParam().name << ": " << nodes.size() << " states, " << pockets
            << " placements into a pocket through open ends\n";
  if (pockets > 0)
    std::cout << "  the first: " << firstPocket << '\n';
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TakeBackSearch, testing::ValuesIn(test::TAKE_BACK_FIELDS),
    [](const testing::TestParamInfo<test::FIELD_PLAN> &info) {
      return std::string(info.param.name);
    });

} // namespace
} // namespace game
