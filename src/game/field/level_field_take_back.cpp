// The taking-back rule: which placements the field keeps and which it takes
// back, so that no placement seals the level for good. The click
// (place_piece), the held piece (lays_piece) and the completion bonus
// (auto_fit_piece) all ask takes_back, which imagines the piece on its
// cells, writing nothing, and weighs it once for each state of the field's
// contents.
#include "game/field/level_field.hpp"

#include <tuple>

#include "game/field/pipe_kinds.hpp"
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
  const TRIAL_SCOPE trial(*this, covered, type, angle);
  const bool answer = weigh_take_back(covered.cells[0]);
  takeBackAnswers_.emplace(key, answer);
  return answer;
}

// An open connection that a network opens into which holds an end of the
// level or lies beside a pump: a gap that can close at any time or must
// close for the ends to meet. Loose pieces, which hold neither, open gaps
// that may close in any order: the lines of pipes a level lays in advance
// with gaps between them for the player to fill (levels 1 and 2), and
// pieces the destruction bonus split off from the ends and the pumps. Each
// graph is weighed once, by its own facts.
bool LEVEL_FIELD::has_gap_beyond_loose_pieces() const {
  network_->clear_graphs();
  std::vector<bool> waitedFor; // by graph id, from 1
  const int32_t width = data_->grid_width();
  const int32_t height = data_->grid_height();
  bool sides[4];
  for (int32_t x = 0; x < width; ++x)
    for (int32_t y = 0; y < height; ++y) {
      if (!open_connection_sides(x, y, sides))
        continue;
      for (int32_t side = 0; side < 4; ++side) {
        if (!sides[side])
          continue;
        const VEX::XS_POINT opener = neighbour_cell(x, y, side);
        int32_t graph = 1;
        while (graph <= network_->graph_count() &&
               !network_->graph_contains(graph, opener.x, opener.y))
          ++graph;
        if (graph > network_->graph_count()) {
          graph = network_->fill_from(opener.x, opener.y);
          const PIPE_NETWORK::GRAPH_FACTS facts = network_->facts_of(graph);
          waitedFor.push_back(facts.holds_an_end() || facts.touchesEquipment);
        }
        if (waitedFor[size_t(graph - 1)])
          return true;
      }
    }
  return false;
}

// As the field stands with the piece, imagined or written, unless it solves
// the level:
// 1. The start's network, and the final pipe's until the two are joined,
//    each keep a way on (PIPE_NETWORK::WAY_ON), whichever network the piece
//    joined: an open end, wherever it points, or a free side of a pump it
//    waits in from which a route can still reach the other end. The
//    placement rules asked only whether the piece's own network kept an
//    open end, which fails at the pumps both ways: beside a pump a network
//    counted as open, so the final pipe's mouth could be sealed there or a
//    pump's last free side filled without opening towards it; holding the
//    start it counted as shut though it went on through the pump, so no
//    pipe could enter a pump from the water's side while the final pipe's
//    mouth stood open (levels 16 and 45 could not be laid from the water).
//    A pump's side counts only where it leads on: every field of the
//    search with a pump but one lost winnable levels to pieces that left
//    an end only sides opening into a pocket, as level 16's route capped
//    out of the pump's top does.
// 2. While a gap remains, the piece's own network with no open end is
//    taken back where it touches no equipment (a ring closed away from the
//    pumps) or holds both ends (the level is won by its last gap), as the
//    placement rules have it. A ring through or beside a pump stays: like a
//    route aimed into a corner, a U over the only pump a route could pass is
//    the player's to lay. The gaps of loose pieces, which hold neither end
//    nor a pump (a level's lines laid in advance, or what the destruction
//    bonus split off), count for nothing here: they may close in any
//    order, and counted, two of them, or one and the ends' last gap,
//    waited for each other for ever (the search's fields WithoutAPump,
//    Sideways and FinalOpeningBesideAPump).
bool LEVEL_FIELD::weigh_take_back(VEX::XS_POINT at) const {
  if (!network_)
    return false;
  const bool gapLeft = has_open_connection();
  const ENDS_WAY ends = ends_way();
  if (ends.joined && !gapLeft)
    return false; // solved
  if (!ends.both_go_on())
    return true;
  if (!gapLeft)
    return false;
  network_->clear_graphs();
  const PIPE_NETWORK::GRAPH_FACTS own =
      network_->facts_of(network_->fill_from(at.x, at.y));
  if (own.openEnds > 0)
    return false;
  if (own.touchesEquipment && !own.holds_both_ends())
    return false;
  return has_gap_beyond_loose_pieces();
}

bool LEVEL_FIELD::lays_piece(const PIPE_PIECE *piece, int32_t px,
                             int32_t py) const {
  return can_place(piece, px, py) &&
         !takes_back(piece_cells(piece, px, py), piece->type(), piece->angle());
}

} // namespace game
