// The ends' way on (PIPE_NETWORK::WAY_ON), which the taking-back rule
// weighs, and what the player is shown of it: where the start's network, or
// the final pipe's, goes on only through a pump it waits in, the free sides
// of that pump that lead on. The view follows the start's; the drawing marks
// both.
#include "game/field/level_field.hpp"

#include <algorithm>

namespace game {

namespace {

void add_new_cells(const std::vector<VEX::XS_POINT> &sides,
                   std::vector<VEX::XS_POINT> &cells) {
  for (const VEX::XS_POINT &at : sides)
    if (std::find(cells.begin(), cells.end(), at) == cells.end())
      cells.push_back(at);
}

} // namespace

LEVEL_FIELD::END_GRAPHS LEVEL_FIELD::fill_end_networks() const {
  END_GRAPHS graphs;
  network_->clear_graphs();
  const VEX::XS_POINT start = network_->start_cell();
  const VEX::XS_POINT final = network_->final_cell();
  if (is_inside(start.x, start.y))
    graphs.start = network_->fill_from(start.x, start.y);
  if (is_inside(final.x, final.y)) {
    if (graphs.start != 0 &&
        network_->graph_contains(graphs.start, final.x, final.y)) {
      graphs.final = graphs.start;
    } else {
      graphs.final = network_->fill_from(final.x, final.y);
    }
  }
  return graphs;
}

LEVEL_FIELD::ENDS_WAY LEVEL_FIELD::ends_way() const {
  ENDS_WAY ends;
  if (!network_)
    return ends;
  const END_GRAPHS graphs = fill_end_networks();
  ends.hasStart = graphs.start != 0;
  ends.hasFinal = graphs.final != 0;
  ends.joined = ends.hasStart && graphs.start == graphs.final;
  if (ends.joined)
    return ends;
  if (ends.hasStart)
    ends.start = network_->way_on(graphs.start, graphs.final);
  if (ends.hasFinal)
    ends.final = network_->way_on(graphs.final, graphs.start);
  return ends;
}

// A network with an open end of its own shows that end; the ends joined
// have nowhere left to go.
void LEVEL_FIELD::find_way_on_through_pumps() {
  wayOnThroughPumps_.clear();
  pumpMarks_.clear();
  const ENDS_WAY ends = ends_way();
  if (ends.joined)
    return;
  wayOnThroughPumps_ = ends.start.pumpSides;
  std::vector<VEX::XS_POINT> marked = wayOnThroughPumps_;
  add_new_cells(ends.final.pumpSides, marked);
  // Each free side is marked on its sides towards the pump, as an open
  // connection is on the sides a pipe opens into it from.
  for (const VEX::XS_POINT &at : marked) {
    OPEN_CONNECTION mark;
    mark.x = at.x;
    mark.y = at.y;
    for (int32_t side = 0; side < 4; ++side)
      mark.sides[side] = equipment_on_side(at.x, at.y, side);
    pumpMarks_.push_back(mark);
  }
}

} // namespace game
