// A solution laid in the order the water runs: each placement as soon as it
// joins the network holding the starting pipe, the rest after in their
// order. A player builds outwards from the start whatever order the
// solution file keeps, so the field must take every placement that way too.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/xs_point.hpp"

namespace levelcheck {

// The cells joined to a cell of the finished field, by the cell's (x, y).
using CELL_JOINS =
    std::map<std::pair<int32_t, int32_t>, std::vector<VEX::XS_POINT>>;

// The placements (each the cells it covers) as indices, in the order they
// join the network that grows from `start` along `joins`: each time the
// first placement of the list that one of its cells joins to the network;
// then, in their order, those it never reaches.
std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins);

// Lays the solution of level `number` once as written, to learn each
// placement's cells and the finished start network, then again in the
// order the water runs, each click on its cell wherever the view followed
// the frontier. The empty text, or the first placement refused on the
// second way, named by its line in the solution ("water order: ..."); a
// solution that fails as written answers that failure.
std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath);

} // namespace levelcheck
