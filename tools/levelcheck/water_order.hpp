// The order the water runs through a solution: a player builds outwards
// from the start whatever order the solution file keeps, so each placement
// comes as soon as it joins the network holding the starting pipe. The joins
// are those of the finished field, so nothing here plays the level.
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

// The network that grows from one cell along the joins as placements (each
// the cells it covers) are laid: the level's own pipes join as soon as the
// water reaches them, a placement's cells once it is laid.
class WATER_FRONT {
public:
  WATER_FRONT(const std::vector<std::vector<VEX::XS_POINT>> &placements,
              VEX::XS_POINT start, const CELL_JOINS &joins);

  // The placements not yet laid that join the network now, in the list's
  // order: the water's order from here, its first the one it reaches first.
  // Once none joins, those it never reaches, in their order; empty when
  // every placement is laid.
  std::vector<size_t> next() const;
  void lay(size_t index);

private:
  using CELL = std::pair<int32_t, int32_t>;
  void grow(VEX::XS_POINT from);
  bool joins_network(size_t index) const;
  const std::vector<VEX::XS_POINT> &joined_to(const CELL &cell) const;

  const std::vector<std::vector<VEX::XS_POINT>> &placements_;
  const CELL_JOINS &joins_;
  std::set<CELL> covered_; // the cells the placements cover
  std::vector<bool> laid_;
  std::set<CELL> reached_;
};

// The placements as indices in the order they join the network that grows
// from `start` along `joins`: each time the first placement of the list that
// joins the network; then, in their order, those it never reaches.
std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins);

} // namespace levelcheck
