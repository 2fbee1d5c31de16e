// What the player is shown of the way on through pumps: where the start's
// network, or the final pipe's, goes on only through a pump it waits in
// (PIPE_NETWORK::WAY_ON), the free sides of that pump. The view follows the
// start's; the drawing marks both.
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

// A network with an open end of its own shows that end; one that holds both
// ends has nowhere left to go.
void LEVEL_FIELD::find_way_on_through_pumps() {
  wayOnThroughPumps_.clear();
  pumpMarks_.clear();
  const NETWORK_WAY start = start_way();
  if (!network_ || start.holdsFinal)
    return;
  if (start.exists && start.way.openEnds == 0)
    wayOnThroughPumps_ = start.way.pumpSides;
  std::vector<VEX::XS_POINT> marked = wayOnThroughPumps_;
  const NETWORK_WAY final = network_way(network_->final_cell());
  if (final.exists && final.way.openEnds == 0)
    add_new_cells(final.way.pumpSides, marked);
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
