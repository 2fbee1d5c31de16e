// The order the water runs through a solution: a player builds outwards
// from the start whatever order the solution file keeps, so each placement
// comes as soon as it joins the network holding the starting pipe. A
// player who builds from both ends grows the final pipe's network as well.
// The joins are those of the finished field, so nothing here plays the
// level.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"

namespace levelcheck {

// The cells joined to a cell of the finished field, by the cell's (x, y).
using CELL_JOINS =
    std::map<std::pair<int32_t, int32_t>, std::vector<VEX::XS_POINT>>;

// The networks that grow from the level's ends (each a cell: the starting
// pipe, and for a player building from both ends the final pipe) along the
// joins as placements (each the cells it covers) are laid: the level's own
// pipes join as soon as a network reaches them, a placement's cells once it
// is laid and a network reaches it (one laid where none reaches joins the
// start's).
class WATER_FRONT {
public:
  WATER_FRONT(const std::vector<std::vector<VEX::XS_POINT>> &placements,
              const std::vector<VEX::XS_POINT> &ends, const CELL_JOINS &joins);

  // The placements not yet laid that join the network grown from end
  // `end` now, in the list's order: the order it grows in from here.
  std::vector<size_t> joining(size_t end) const;
  // The placements not yet laid that join the network of the first end
  // (the water's order from here); once none joins, those no network
  // reaches, in their order; empty when every placement is laid.
  std::vector<size_t> next() const;
  void lay(size_t index);

private:
  using CELL = std::pair<int32_t, int32_t>;
  void grow(size_t end, VEX::XS_POINT from);
  bool joins_network(size_t index, size_t end) const;
  bool enters(const CELL &cell) const;
  const std::vector<VEX::XS_POINT> &joined_to(const CELL &cell) const;

  const std::vector<std::vector<VEX::XS_POINT>> &placements_;
  const CELL_JOINS &joins_;
  std::map<CELL, size_t> covered_; // the placement covering each cell
  std::vector<bool> laid_;
  std::vector<std::set<CELL>> reached_; // by end
};

// The placements as indices in the order they join the network that grows
// from `start` along `joins`: each time the first placement of the list that
// joins the network; then, in their order, those it never reaches.
std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins);

} // namespace levelcheck
