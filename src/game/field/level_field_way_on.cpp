// Where the start's network goes on: its pipes' open ends, or the free sides
// of a pump it has entered. The taking-back rule, the view's follow and the
// marks on the field all ask here.
#include "game/field/level_field.hpp"

namespace game {

LEVEL_FIELD::START_WAY LEVEL_FIELD::start_way() const {
  START_WAY way;
  if (!network_)
    return way;
  const VEX::XS_POINT start = network_->start_cell();
  if (!is_inside(start.x, start.y))
    return way;
  way.exists = true;
  network_->clear_graphs();
  network_->fill_from(start.x, start.y);
  way.openEnds = network_->open_end_count(1);
  const VEX::XS_POINT final = network_->final_cell();
  way.reachesFinal = network_->graph_contains(1, final.x, final.y);
  way.throughPumps = network_->way_on_through_equipment(1);
  return way;
}

// A network that reaches the final pipe has nowhere it must go on to; one
// with an open end of its own shows that end.
void LEVEL_FIELD::find_way_on_through_pumps() {
  wayOnThroughPumps_.clear();
  const START_WAY start = start_way();
  if (start.openEnds == 0 && !start.reachesFinal)
    wayOnThroughPumps_ = start.throughPumps;
}

// The open connections with the cells where the start's network goes on
// through a pump, each marked on its sides towards the pump as an open
// connection is on the sides a pipe opens into it from.
OPEN_CONNECTION_MAP LEVEL_FIELD::marked_cells() const {
  OPEN_CONNECTION_MAP marks = connections_;
  for (const VEX::XS_POINT &at : wayOnThroughPumps_) {
    const int32_t id = open_connection_at(at.x, at.y);
    if (id == 0) {
      OPEN_CONNECTION entry;
      entry.x = at.x;
      entry.y = at.y;
      marks.push_back(entry);
    }
    OPEN_CONNECTION &entry = id == 0 ? marks.back() : marks[size_t(id - 1)];
    for (int32_t side = 0; side < 4; ++side)
      entry.sides[side] =
          entry.sides[side] || equipment_on_side(at.x, at.y, side);
  }
  return marks;
}

} // namespace game
