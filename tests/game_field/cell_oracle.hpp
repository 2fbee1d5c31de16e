// What the cells of a field say, read without the field's rules: which cells
// are joined (each opens towards the other; equipment opens on every side),
// whether a network is sealed (none of its cells opens into an empty cell, a
// pipe by its openings and a pump on every side, so no piece can ever join
// it again) and whether the level is solved. The take-back tests judge the
// rule by it; it never asks the rule.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "game/field/level_data.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {
namespace test {

// A cell as the oracle sees it: empty, a plain pipe by the sides it opens
// (bit s for side s, so 1 to 15), equipment, or anything nothing joins.
using CELL_CODE = uint8_t;
constexpr CELL_CODE EMPTY_CELL = 0;
constexpr CELL_CODE EQUIPMENT_CELL = 16;
constexpr CELL_CODE SHUT_CELL = 17;

inline CELL_CODE code_of(const FIELD_CELL &cell) {
  if (cell.contentType == CELL_EMPTY)
    return EMPTY_CELL;
  if (cell.contentType != CELL_PIPE || cell.pipeType < 1 ||
      cell.pipeType == 13 || cell.pipeType == 14)
    return SHUT_CELL;
  if (cell.pipeType >= 15)
    return EQUIPMENT_CELL;
  CELL_CODE sides = 0;
  for (int32_t side = 0; side < 4; ++side) {
    const bool open =
        cell.pipeType <= 5
            ? one_cell_pipe_opens(cell.pipeType, cell.pipeAngle, side)
            : two_cell_pipe_opens(cell.pipeType, cell.pipePartNumber,
                                  cell.pipeAngle, side);
    if (open)
      sides = CELL_CODE(sides | (1 << side));
  }
  return sides;
}

inline bool code_opens(CELL_CODE code, int32_t side) {
  return code == EQUIPMENT_CELL ||
         (code >= 1 && code <= 15 && (code >> side & 1));
}

class CELL_ORACLE {
public:
  using STATE = std::vector<CELL_CODE>; // row after row

  explicit CELL_ORACLE(const LEVEL_DATA &data)
      : width_(data.grid_width()), height_(data.grid_height()) {
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x) {
        if (data.cell(x, y).isStarting)
          start_ = index(x, y);
        if (data.cell(x, y).isFinal)
          final_ = index(x, y);
      }
  }

  STATE read(const LEVEL_DATA &data) const {
    STATE state;
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x)
        state.push_back(code_of(data.cell(x, y)));
    return state;
  }

  int32_t index(int32_t x, int32_t y) const { return y * width_ + x; }
  int32_t x_of(int32_t at) const { return at % width_; }
  int32_t y_of(int32_t at) const { return at / width_; }
  // The neighbour's index on the side; -1 off the grid.
  int32_t neighbour(int32_t at, int32_t side) const {
    const VEX::XS_POINT next = neighbour_cell(x_of(at), y_of(at), side);
    if (next.x < 0 || next.y < 0 || next.x >= width_ || next.y >= height_)
      return -1;
    return index(next.x, next.y);
  }

  // The side test of one cell: every opening meets an empty cell, a pipe
  // opening back or equipment; every closed side meets no pipe opening
  // towards it. REFUSED, else whether an opening joins.
  enum SIDE_TEST { REFUSED, ACCEPTED, JOINED };
  SIDE_TEST side_test(const STATE &state, int32_t at, CELL_CODE sides) const {
    bool joined = false;
    for (int32_t side = 0; side < 4; ++side) {
      const int32_t next = neighbour(at, side);
      const CELL_CODE other = next < 0 ? SHUT_CELL : state[size_t(next)];
      const bool open = sides >> side & 1;
      const bool back = code_opens(other, opposite_side(side));
      if (other == EMPTY_CELL)
        continue;
      if (open && !back)
        return REFUSED;
      if (!open && back && other != EQUIPMENT_CELL)
        return REFUSED;
      joined = joined || (open && back);
    }
    return joined ? JOINED : ACCEPTED;
  }

  // A piece fits on empty cells when each passes the side test, its other
  // cell still reading empty, and one of them joins.
  bool fits(const STATE &state, int32_t at, CELL_CODE sides) const {
    return side_test(state, at, sides) == JOINED;
  }
  bool fits(const STATE &state, int32_t first, CELL_CODE firstSides,
            int32_t second, CELL_CODE secondSides) const {
    const SIDE_TEST a = side_test(state, first, firstSides);
    const SIDE_TEST b = side_test(state, second, secondSides);
    return a != REFUSED && b != REFUSED && (a == JOINED || b == JOINED);
  }

  // The cells joined to `at`, `at` included; none for -1.
  std::vector<bool> network(const STATE &state, int32_t at) const {
    std::vector<bool> in(state.size(), false);
    if (at < 0)
      return in;
    std::vector<int32_t> stack{at};
    in[size_t(at)] = true;
    while (!stack.empty()) {
      const int32_t cell = stack.back();
      stack.pop_back();
      for (int32_t side = 0; side < 4; ++side) {
        const int32_t next = neighbour(cell, side);
        if (next < 0 || in[size_t(next)] ||
            !code_opens(state[size_t(cell)], side) ||
            !code_opens(state[size_t(next)], opposite_side(side)))
          continue;
        in[size_t(next)] = true;
        stack.push_back(next);
      }
    }
    return in;
  }

  // No cell of the network opens into an empty cell.
  bool sealed(const STATE &state, const std::vector<bool> &in) const {
    return !opens_out(state, in, true);
  }
  // A pipe of the network, not a pump, opens into an empty cell.
  bool has_open_end(const STATE &state, const std::vector<bool> &in) const {
    return opens_out(state, in, false);
  }

  // No pipe opens into an empty cell, and the ends are joined.
  bool solved(const STATE &state) const {
    for (size_t cell = 0; cell < state.size(); ++cell)
      for (int32_t side = 0; side < 4 && state[cell] <= 15; ++side) {
        const int32_t next = neighbour(int32_t(cell), side);
        if (next >= 0 && state[size_t(next)] == EMPTY_CELL &&
            state[cell] != EMPTY_CELL && code_opens(state[cell], side))
          return false;
      }
    return final_ >= 0 && network(state, start_)[size_t(final_)];
  }

  // The start's network, and the final pipe's while the two are apart,
  // can still be joined.
  bool ends_alive(const STATE &state) const {
    const std::vector<bool> start = network(state, start_);
    if (final_ >= 0 && start[size_t(final_)])
      return true;
    return !sealed(state, start) && !sealed(state, network(state, final_));
  }

  // While the ends are apart, the start's network or the final pipe's can
  // grow only beside its pumps: none of its pipes opens into an empty cell.
  bool an_end_waits_in_pumps(const STATE &state) const {
    const std::vector<bool> start = network(state, start_);
    if (final_ < 0 || start[size_t(final_)])
      return false;
    return !has_open_end(state, start) ||
           !has_open_end(state, network(state, final_));
  }

  // The field drawn in box characters, the ends as S and F, pumps as P.
  std::string picture(const STATE &state) const {
    static const char *const glyphs[] = {" ", "╵", "╶", "└", "╷", "│",
                                         "┌", "├", "╴", "┘", "─", "┴",
                                         "┐", "┤", "┬", "┼", "P", "#"};
    std::ostringstream out;
    for (int32_t y = 0; y < height_; ++y) {
      out << "\n  |";
      for (int32_t x = 0; x < width_; ++x) {
        const int32_t at = index(x, y);
        out << (at == start_   ? "S"
                : at == final_ ? "F"
                               : glyphs[state[size_t(at)]]);
      }
      out << "|";
    }
    return out.str();
  }

private:
  bool opens_out(const STATE &state, const std::vector<bool> &in,
                 bool pumpsCount) const {
    for (size_t cell = 0; cell < state.size(); ++cell) {
      if (!in[cell] || (!pumpsCount && state[cell] == EQUIPMENT_CELL))
        continue;
      for (int32_t side = 0; side < 4; ++side) {
        const int32_t next = neighbour(int32_t(cell), side);
        if (next >= 0 && state[size_t(next)] == EMPTY_CELL &&
            code_opens(state[cell], side))
          return true;
      }
    }
    return false;
  }

  int32_t width_, height_;
  int32_t start_ = -1, final_ = -1;
};

} // namespace test
} // namespace game
