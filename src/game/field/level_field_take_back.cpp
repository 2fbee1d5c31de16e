// The taking-back rule: which placements the field keeps and which it lays
// and lifts again, so that no placement seals the level for good. The click
// (place_piece), the held piece (lays_piece) and the completion bonus
// (auto_fit_piece) all ask takes_back, which weighs a piece once for each
// state of the field's contents.
#include "game/field/level_field.hpp"

#include <tuple>

#include "game/field/pipe_piece.hpp"

namespace game {

// The piece's cells as they would read once it lies there, for as long as
// the scope lasts.
class LEVEL_FIELD::TRIAL_SCOPE {
public:
  TRIAL_SCOPE(const LEVEL_FIELD &field, const PIECE_CELLS &covered,
              int32_t type, int32_t angle)
      : trial_(field.trial_) {
    for (int32_t part = 0; part < covered.count; ++part) {
      const VEX::XS_POINT at = covered.cells[part];
      trial_.cells[part] = at;
      trial_.contents[part] = *field.cell_at(at.x, at.y);
      trial_.contents[part].lay_pipe(type, angle, part);
    }
    trial_.count = covered.count;
  }
  ~TRIAL_SCOPE() { trial_.count = 0; }
  TRIAL_SCOPE(const TRIAL_SCOPE &) = delete;
  TRIAL_SCOPE &operator=(const TRIAL_SCOPE &) = delete;

private:
  TRIAL_PIECE &trial_;
};

bool LEVEL_FIELD::TAKE_BACK_KEY::operator<(const TAKE_BACK_KEY &other) const {
  return std::tie(first.x, first.y, second.x, second.y, type, angle) <
         std::tie(other.first.x, other.first.y, other.second.x, other.second.y,
                  other.type, other.angle);
}

LEVEL_FIELD::NETWORK_WAY
LEVEL_FIELD::network_way(VEX::XS_POINT cell,
                         const std::vector<VEX::XS_POINT> &ringCells) const {
  NETWORK_WAY network;
  if (!network_ || !is_inside(cell.x, cell.y))
    return network;
  constexpr int32_t graph = PIPE_NETWORK::FIRST_GRAPH;
  network.exists = true;
  network_->clear_graphs();
  network_->fill_from(cell.x, cell.y);
  network.way = network_->way_on(graph, ringCells);
  network.touchesEquipment = network_->touches_equipment();
  const VEX::XS_POINT start = network_->start_cell();
  const VEX::XS_POINT final = network_->final_cell();
  network.holdsStart = network_->graph_contains(graph, start.x, start.y);
  network.holdsFinal = network_->graph_contains(graph, final.x, final.y);
  return network;
}

LEVEL_FIELD::NETWORK_WAY LEVEL_FIELD::start_way() const {
  return network_ ? network_way(network_->start_cell()) : NETWORK_WAY();
}

bool LEVEL_FIELD::takes_back(const PIECE_CELLS &covered, int32_t type,
                             int32_t angle) const {
  if (covered.count == 0 || !network_)
    return false;
  const TAKE_BACK_KEY key{covered.cells[0],
                          covered.count > 1 ? covered.cells[1]
                                            : VEX::XS_POINT(-1, -1),
                          type, angle};
  const auto known = takeBackAnswers_.find(key);
  if (known != takeBackAnswers_.end())
    return known->second;
  const bool answer = weigh_take_back(covered, type, angle);
  takeBackAnswers_.emplace(key, answer);
  return answer;
}

// No placement may leave a network the level still needs with no way on.
// As the field would stand with the piece, unless it solves the level:
// - the start's network, and the final pipe's until the two are joined,
//   each keep a way on (PIPE_NETWORK::WAY_ON), whichever network the piece
//   joined: a piece may fill a pump's last free side without opening
//   towards it;
// - a piece that closes a ring through a pump, in a network short of both
//   ends with no open end of its own, is taken back: the ring would hold
//   the pump's sides for good;
// - the piece's own network, when no pipe of it opens out and it lies
//   beside no equipment, is taken back while another gap remains: a ring
//   away from the pumps. A ring that merely lies beside a pump stays, and
//   so does the network that holds both ends: the gap left is another
//   network's, which may have to close last (a ring through a pump).
// The way on is the network's own, not a path to the other end: a route
// aimed into a corner that no route leads out of is laid, a mistake left to
// the player.
bool LEVEL_FIELD::weigh_take_back(const PIECE_CELLS &covered, int32_t type,
                                  int32_t angle) const {
  const TRIAL_SCOPE trial(*this, covered, type, angle);
  const bool gapLeft = has_open_connection();
  const NETWORK_WAY start = start_way();
  const bool endsJoined = start.holdsFinal;
  if (endsJoined && !gapLeft)
    return false; // solved
  if (start.exists && !endsJoined && !start.way.goes_on())
    return true;
  if (!endsJoined) {
    const NETWORK_WAY final = network_way(network_->final_cell());
    if (final.exists && !final.way.goes_on())
      return true;
  }
  const std::vector<VEX::XS_POINT> laid(covered.cells,
                                        covered.cells + covered.count);
  const NETWORK_WAY own = network_way(covered.cells[0], laid);
  return own.way.openEnds == 0 && !own.holdsBothEnds() &&
         (own.way.ringThroughPump || (!own.touchesEquipment && gapLeft));
}

bool LEVEL_FIELD::lays_piece(const PIPE_PIECE *piece, int32_t px,
                             int32_t py) const {
  return can_place(piece, px, py) &&
         !takes_back(piece_cells(piece, px, py), piece->type(), piece->angle());
}

} // namespace game
