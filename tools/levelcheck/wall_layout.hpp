// The plan of a level's walls in a few words, so that the levels of a world
// can be told apart: each run of walls (the fixed obstacles touching side by
// side) is sorted into a shape, seen with the scrolling axis upright, and the
// layout is the set of shapes a level uses, however many runs of each.
#pragma once

#include <string>

#include "game/field/level_data.hpp"

namespace levelcheck {

// "open" for a level without walls, else the shapes it uses joined by " + "
// in a fixed order, e.g. "ledge + block + stone". Shapes: "stone" (one
// cell), "ledge" (a straight run across the scrolling axis from a side of
// the grid), "bar" (a straight run across, free of the sides), "pillar" (a
// straight run along the axis), "block" (a filled rectangle at least 2x2),
// "bend" (any other run: L, T, U, zigzag).
std::string wall_layout(const game::LEVEL_DATA &data);

} // namespace levelcheck
