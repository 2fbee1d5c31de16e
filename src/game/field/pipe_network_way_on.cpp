// Where a graph can still grow (PIPE_NETWORK::WAY_ON): the pumps, grouped
// where they touch; the branches a pump leaves its graph in; and the empty
// cells from which new pipes could still reach the network a graph has to
// join, which tell a pump's free side that leads on from one in a pocket.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "game/field/level_data.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_network.hpp"

namespace game {

namespace {

bool holds_cell(const PIPE_NETWORK::PUMP &pump, int32_t x, int32_t y) {
  return std::find(pump.cells.begin(), pump.cells.end(), VEX::XS_POINT(x, y)) !=
         pump.cells.end();
}

} // namespace

// Each equipment pipe joins the pump of the first earlier pipe it touches,
// merging any later pump it touches as well, so a pump keeps the place of
// its first pipe in the map.
void PIPE_NETWORK::group_pumps() {
  pumps_.clear();
  const auto touches = [](const PUMP &pump, const EQUIPMENT &equipment) {
    for (const VEX::XS_POINT &cell : pump.cells)
      for (const VEX::XS_POINT &part : equipment.parts)
        if (std::abs(cell.x - part.x) + std::abs(cell.y - part.y) == 1)
          return true;
    return false;
  };
  for (const EQUIPMENT &equipment : equipment_) {
    PUMP *first = nullptr;
    for (size_t i = 0; i < pumps_.size();) {
      if (!touches(pumps_[i], equipment)) {
        ++i;
      } else if (!first) {
        first = &pumps_[i++];
      } else {
        first->cells.insert(first->cells.end(), pumps_[i].cells.begin(),
                            pumps_[i].cells.end());
        pumps_.erase(pumps_.begin() + std::ptrdiff_t(i));
      }
    }
    if (!first) {
      pumps_.emplace_back();
      first = &pumps_.back();
    }
    first->cells.insert(first->cells.end(), std::begin(equipment.parts),
                        std::end(equipment.parts));
  }
}

size_t PIPE_NETWORK::cell_index(int32_t x, int32_t y) const {
  return size_t(x) * size_t(data_->grid_height()) + size_t(y);
}

bool PIPE_NETWORK::is_in_graphs(VEX::XS_POINT cell, int32_t toward,
                                int32_t own) const {
  return node_in_graph(toward, cell.x, cell.y) ||
         node_in_graph(own, cell.x, cell.y);
}

void PIPE_NETWORK::reach(VEX::XS_POINT cell) {
  uint64_t &mark = reached_[cell_index(cell.x, cell.y)];
  if (mark == reachEpoch_)
    return;
  mark = reachEpoch_;
  reachQueue_.push_back(cell);
}

// Breadth first from the empty cells `toward` opens into. A route of new
// pipes passes any empty cell, and it joins a pipe or pump of neither graph
// wherever that opens towards it and leaves it by that network's openings,
// so those cells pass on as well; `own`'s cells are where the route would
// come from, never a way round.
void PIPE_NETWORK::find_reach(int32_t toward, int32_t own) {
  reachAll_ = toward < 1 || toward > graph_count();
  if (reachAll_)
    return;
  const size_t cells =
      size_t(data_->grid_width()) * size_t(data_->grid_height());
  if (reached_.size() != cells)
    reached_.assign(cells, 0);
  ++reachEpoch_;
  reachQueue_.clear();
  const GRAPH &nodes = graphs_[size_t(toward - 1)];
  for (size_t i = nodes.begin; i < nodes.begin + nodes.count; ++i) {
    const PIPE_NODE *node = nodes.pool->at(i);
    const bool pump = field_->is_equipment_at(node->x, node->y);
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT next = neighbour_cell(node->x, node->y, side);
      if (field_->content_type_at(next.x, next.y) == CELL_EMPTY &&
          (pump || field_->leaks_on_side(node->x, node->y, side)))
        reach(next);
    }
  }
  for (size_t next = 0; next < reachQueue_.size(); ++next) {
    const VEX::XS_POINT at = reachQueue_[next];
    const bool empty = field_->content_type_at(at.x, at.y) == CELL_EMPTY;
    const bool pump = field_->is_equipment_at(at.x, at.y);
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT step = neighbour_cell(at.x, at.y, side);
      if (!field_->is_inside(step.x, step.y))
        continue;
      if (field_->content_type_at(step.x, step.y) == CELL_EMPTY) {
        if (empty || pump || field_->leaks_on_side(at.x, at.y, side))
          reach(step);
      } else if ((field_->is_plain_pipe_at(step.x, step.y) ||
                  field_->is_equipment_at(step.x, step.y)) &&
                 !is_in_graphs(step, toward, own) &&
                 field_->neighbour_opens_towards(at.x, at.y, side) &&
                 (empty || field_->neighbour_opens_towards(
                               step.x, step.y, opposite_side(side)))) {
        reach(step);
      }
    }
  }
}

bool PIPE_NETWORK::leads_on(VEX::XS_POINT cell) const {
  return reachAll_ || reached_[cell_index(cell.x, cell.y)] == reachEpoch_;
}

void PIPE_NETWORK::free_sides_leading_on(
    const PUMP &pump, std::vector<VEX::XS_POINT> &sides) const {
  for (const VEX::XS_POINT &cell : pump.cells)
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT other = neighbour_cell(cell.x, cell.y, side);
      if (field_->content_type_at(other.x, other.y) == CELL_EMPTY &&
          leads_on(other) &&
          std::find(sides.begin(), sides.end(), other) == sides.end())
        sides.push_back(other);
    }
}

// Walks the branch from its first pipe met beside the pump, marking what it
// visits so that the pump's other pipes in it start no branch of their own.
bool PIPE_NETWORK::branch_goes_on(const PIPE_NODE *from, const PUMP &pump) {
  bool goesOn = false;
  searchStack_.clear();
  from->visitMark = visitEpoch_;
  searchStack_.push_back({from, 0});
  while (!searchStack_.empty()) {
    const PIPE_NODE *node = searchStack_.back().node;
    searchStack_.pop_back();
    const VEX::XS_POINT cell(node->x, node->y);
    if (!goesOn && (cell == start_ || cell == final_))
      goesOn = true;
    if (!goesOn && field_->is_equipment_at(cell.x, cell.y))
      for (int32_t side = 0; side < 4 && !goesOn; ++side) {
        const VEX::XS_POINT other = neighbour_cell(cell.x, cell.y, side);
        goesOn = field_->content_type_at(other.x, other.y) == CELL_EMPTY &&
                 leads_on(other);
      }
    for (const PIPE_NODE *next : node->links)
      if (next && next->visitMark != visitEpoch_ &&
          !holds_cell(pump, next->x, next->y)) {
        next->visitMark = visitEpoch_;
        searchStack_.push_back({next, 0});
      }
  }
  return goesOn;
}

std::vector<bool> PIPE_NETWORK::branches_going_on(const PUMP &pump,
                                                  int32_t graph) {
  std::vector<bool> branches;
  std::vector<const PIPE_NODE *> inPump;
  for (const VEX::XS_POINT &cell : pump.cells) {
    const PIPE_NODE *node = node_in_graph(graph, cell.x, cell.y);
    if (!node)
      return branches;
    inPump.push_back(node);
  }
  clear_visited();
  for (const PIPE_NODE *node : inPump)
    for (const PIPE_NODE *other : node->links)
      if (other && other->visitMark != visitEpoch_ &&
          !holds_cell(pump, other->x, other->y))
        branches.push_back(branch_goes_on(other, pump));
  return branches;
}

PIPE_NETWORK::WAY_ON PIPE_NETWORK::way_on(int32_t graph, int32_t toward) {
  WAY_ON way;
  way.openEnds = facts_of(graph).openEnds;
  if (way.openEnds > 0 || !field_ || !data_ || pumps_.empty())
    return way;
  find_reach(toward, graph);
  for (const PUMP &pump : pumps_) {
    const std::vector<bool> branches = branches_going_on(pump, graph);
    if (branches.empty() ||
        std::count(branches.begin(), branches.end(), true) > 1)
      continue;
    free_sides_leading_on(pump, way.pumpSides);
  }
  return way;
}

} // namespace game
