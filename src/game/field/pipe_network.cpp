// Contents: set-up and equipment map; cell index; fill; questions on graphs;
// equipment activation. The way on (pumps, their branches and the cells a
// route can still reach) is in pipe_network_way_on.cpp.
#include "game/field/pipe_network.hpp"

#include "game/field/level_data.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {

PIPE_ENDS find_pipe_ends(const LEVEL_DATA &data) {
  PIPE_ENDS ends;
  for (int32_t x = 0; x < data.grid_width(); ++x) {
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      // Columns are scanned outer and rows inner. A later match overwrites an earlier one, and one
      // cell can set both ends.
      const FIELD_CELL &cell = data.cell(x, y);
      if (!cell.shows_pipe())
        continue;
      if (cell.isStarting)
        ends.start = VEX::XS_POINT(x, y);
      if (cell.isFinal)
        ends.final = VEX::XS_POINT(x, y);
    }
  }
  return ends;
}

PIPE_NETWORK::PIPE_NETWORK() = default;
PIPE_NETWORK::~PIPE_NETWORK() = default;

void PIPE_NETWORK::setup(LEVEL_DATA *data, const LEVEL_FIELD *field) {
  start_ = final_ = VEX::XS_POINT(-1, -1);
  equipmentReached_ = false;
  nextId_ = 1;
  data_ = data;
  field_ = field;
  // Clearing the graphs first resets recordNodesInGraphs_, so the clear_discovery_order after it
  // also empties the record pool. The opposite order would keep that pool.
  clear_graphs();
  clear_discovery_order();
  if (data_) {
    const PIPE_ENDS ends = find_pipe_ends(*data_);
    start_ = ends.start;
    final_ = ends.final;
  }
  // Must come after data_ is set, since it reads the grid.
  map_equipment_parts();
}

// An equipment pipe whose parts do not all lie in the grid is left out, so
// every part cell read later exists.
void PIPE_NETWORK::map_equipment_parts() {
  equipment_.clear();
  if (!data_)
    return;
  const int32_t height = data_->grid_height();
  // One flag per cell, laid out column after column like the cell index.
  std::vector<bool> mapped(size_t(data_->grid_width()) * size_t(height));
  for (int32_t x = 0; x < data_->grid_width(); ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const FIELD_CELL &cell = data_->cell(x, y);
      // Only types above 14 are mapped, and a cell already claimed by an earlier equipment pipe is
      // skipped. Together these make each equipment pipe one entry, met at its first cell in
      // column-major order.
      if (cell.contentType != CELL_PIPE || cell.pipeType <= 14 ||
          mapped[size_t(x) * size_t(height) + size_t(y)])
        continue;
      EQUIPMENT equipment;
      bool complete = true;
      // Stops at the first part cell that content_part_cell cannot give.
      for (int32_t part = 0; part < 4 && complete; ++part)
        complete = data_->content_part_cell(x, y, part, equipment.parts[part]);
      if (!complete)
        continue;
      // All four parts are claimed, so the other three cells of this pipe do not start entries of
      // their own.
      for (const VEX::XS_POINT &part : equipment.parts)
        mapped[size_t(part.x) * size_t(height) + size_t(part.y)] = true;
      equipment_.push_back(equipment);
    }
  }
  // Pumps are grouped from equipment_, so this must run after the map is complete.
  group_pumps();
}

bool PIPE_NETWORK::is_joined(int32_t x, int32_t y, int32_t side) const {
  const VEX::XS_POINT other = neighbour_cell(x, y, side);
  // The cell (x, y) itself is not tested for content; only its neighbour's content is. Both
  // openings are read through the field, so a piece still being weighed counts.
  return (field_->is_plain_pipe_at(other.x, other.y) ||
          field_->is_equipment_at(other.x, other.y)) &&
         field_->neighbour_opens_towards(x, y, side) &&
         field_->neighbour_opens_towards(other.x, other.y, opposite_side(side));
}

// The level may have been reloaded in place with another size since set-up.
void PIPE_NETWORK::prepare_cell_index() {
  const size_t cells =
      data_ ? size_t(data_->grid_width()) * size_t(data_->grid_height()) : 0;
  // assign resets every entry, but only when the cell count changes. Otherwise stale entries are
  // ignored by their epoch.
  if (cellNodes_.size() != cells)
    cellNodes_.assign(cells, CELL_NODES());
}

const PIPE_NODE *PIPE_NETWORK::first_node_of_cell(int32_t x, int32_t y) const {
  if (!data_ || !data_->is_inside(x, y))
    return nullptr;
  // Column-major index. For a grid 10 high, cell (2, 3) is at 2 * 10 + 3 = 23.
  const size_t cell = size_t(x) * size_t(data_->grid_height()) + size_t(y);
  // The size test covers an index not yet prepared for this grid. The epoch test rejects entries
  // left from before the last clear_graphs.
  if (cell >= cellNodes_.size() || cellNodes_[cell].epoch != epoch_)
    return nullptr;
  return cellNodes_[cell].first;
}

PIPE_NODE *PIPE_NETWORK::node_in_graph(int32_t graph, int32_t x,
                                       int32_t y) const {
  // The chain holds the nodes of every graph made since the last clear, newest first, so the graph
  // id must be compared.
  for (const PIPE_NODE *node = first_node_of_cell(x, y); node;
       node = node->nextInCell)
    if (node->graph == graph)
      return const_cast<PIPE_NODE *>(node);
  return nullptr;
}

bool PIPE_NETWORK::is_in_any_graph(int32_t x, int32_t y) const {
  return first_node_of_cell(x, y) != nullptr;
}

PIPE_NODE *PIPE_NETWORK::create_node(int32_t x, int32_t y, int32_t graph,
                                     bool record) {
  PIPE_NODE *node = record ? recordNodes_.create() : graphNodes_.create();
  node->id = nextId_++;
  node->graph = graph;
  node->x = x;
  node->y = y;
  if (record)
    record_.push_back(node);
  // A node outside the grid is not indexed, so no lookup will ever find it.
  if (data_ && data_->is_inside(x, y)) {
    CELL_NODES &entry =
        cellNodes_[size_t(x) * size_t(data_->grid_height()) + size_t(y)];
    // An entry is reset lazily the first time a cell is used in a new epoch.
    if (entry.epoch != epoch_) {
      entry.epoch = epoch_;
      entry.first = nullptr;
    }
    node->nextInCell = entry.first;
    entry.first = node;
  }
  return node;
}

// The cell a fill starts from gets a node whatever it holds; only its
// neighbours are tested.
void PIPE_NETWORK::flood_fill(int32_t x, int32_t y, bool record) {
  ++fillCount_;
  prepare_cell_index();
  // Graph ids are consecutive from 1, so the first fill after clear_graphs is FIRST_GRAPH.
  const int32_t graph = graph_count() + 1;
  PIPE_NODE_POOL &pool = record ? recordNodes_ : graphNodes_;
  // The graph is described as a run of its pool from this index. Fills run one at a time, so no
  // other graph's nodes fall inside the run.
  const size_t begin = pool.size();
  PIPE_NODE *first = create_node(x, y, graph, record);
  if (record)
    recordNodesInGraphs_ = true;
  if (field_)
    link_neighbours(first, graph, record);
  graphs_.push_back({first, &pool, begin, pool.size() - begin});
}

// Depth first with sides taken up, right, down, left, each neighbour's fill
// finishing before the next side is looked at. A neighbour that already has
// a node in this graph is linked to it, so a ring of pipes makes a second
// link and never a second node.
void PIPE_NETWORK::link_neighbours(PIPE_NODE *first, int32_t graph,
                                   bool record) {
  fillStack_.clear();
  fillStack_.push_back({first, 0});
  while (!fillStack_.empty()) {
    // frame is a reference into fillStack_. Everything needed from it is read and advanced before
    // the push_back below, which may move the stack.
    FILL_FRAME &frame = fillStack_.back();
    if (frame.side == 4) {
      fillStack_.pop_back();
      continue;
    }
    PIPE_NODE *node = frame.node;
    const int32_t side = frame.side++;
    if (!is_joined(node->x, node->y, side))
      continue;
    const VEX::XS_POINT cell = neighbour_cell(node->x, node->y, side);
    PIPE_NODE *other = node_in_graph(graph, cell.x, cell.y);
    lastFound_ = other;
    const bool fresh = !other;
    if (fresh)
      other = create_node(cell.x, cell.y, graph, record);
    // Links are set both ways, so every link of a graph has a matching back link.
    node->links[side] = other;
    other->links[opposite_side(side)] = node;
    if (fresh)
      fillStack_.push_back({other, 0});
  }
}

bool PIPE_NETWORK::build_start_network() {
  clear_graphs();
  // Without a starting pipe the record is left as it was.
  if (start_.x == -1 && start_.y == -1)
    return false;
  // Comes after clear_graphs so that the record pool is emptied too (see setup).
  clear_discovery_order();
  flood_fill(start_.x, start_.y, true);
  return true;
}

const PIPE_NODE *PIPE_NETWORK::discovered_node(int32_t index) const {
  if (index < 1 || index > start_network_size())
    return nullptr;
  return record_[size_t(index - 1)];
}

int32_t PIPE_NETWORK::fill_from(int32_t x, int32_t y) {
  flood_fill(x, y, false);
  return graph_count();
}

bool PIPE_NETWORK::graph_contains(int32_t graph, int32_t x, int32_t y) {
  // Moves the visit epoch on, so a find_cell started after this sees every node as unvisited.
  clear_visited();
  PIPE_NODE *node = node_in_graph(graph, x, y);
  // lastFound_ keeps its earlier value when the cell is not in the graph.
  if (node)
    lastFound_ = node;
  return node != nullptr;
}

bool PIPE_NETWORK::is_start_joined_to_final() {
  // The final pipe is looked up only if the starting pipe is in graph 1.
  return graph_contains(FIRST_GRAPH, start_.x, start_.y) &&
         graph_contains(FIRST_GRAPH, final_.x, final_.y);
}

int32_t PIPE_NETWORK::open_end_count(int32_t graph) {
  clear_visited();
  const GRAPH_FACTS facts = facts_of(graph);
  touchesEquipment_ = facts.touchesEquipment;
  return facts.openEnds;
}

// Every node of the graph once, in the order they were made; the order does
// not change the count or the flag.
PIPE_NETWORK::GRAPH_FACTS PIPE_NETWORK::facts_of(int32_t graph) const {
  GRAPH_FACTS facts;
  if (graph < 1 || graph > graph_count())
    return facts;
  // Filled in even without a field, unlike the side counts below.
  facts.holdsStart = node_in_graph(graph, start_.x, start_.y) != nullptr;
  facts.holdsFinal = node_in_graph(graph, final_.x, final_.y) != nullptr;
  if (!field_)
    return facts;
  const GRAPH &nodes = graphs_[size_t(graph - 1)];
  for (size_t i = nodes.begin; i < nodes.begin + nodes.count; ++i) {
    const PIPE_NODE *node = nodes.pool->at(i);
    for (int32_t side = 0; side < 4; ++side) {
      // A side that leaks is not also tested for equipment, so one side adds to at most one of the
      // two facts.
      if (field_->leaks_on_side(node->x, node->y, side))
        ++facts.openEnds;
      else if (field_->equipment_on_side(node->x, node->y, side))
        facts.touchesEquipment = true;
    }
  }
  return facts;
}

bool PIPE_NETWORK::is_closed(int32_t x, int32_t y) {
  clear_graphs();
  // After the clear, this fill is graph 1, which is the graph asked about next.
  fill_from(x, y);
  return open_end_count(FIRST_GRAPH) == 0;
}

bool PIPE_NETWORK::is_closed_with_start(int32_t x, int32_t y) {
  clear_graphs();
  fill_from(x, y);
  return open_end_count(FIRST_GRAPH) == 0 &&
         graph_contains(FIRST_GRAPH, start_.x, start_.y);
}

void PIPE_NETWORK::build_all_networks() {
  clear_graphs();
  // Graph 1 is always the starting pipe's fill, so every other network gets an id of 2 or more.
  fill_from(start_.x, start_.y);
  if (!data_ || !field_)
    return;
  for (int32_t x = 0; x < data_->grid_width(); ++x)
    for (int32_t y = 0; y < data_->grid_height(); ++y)
      if (field_->is_plain_pipe_at(x, y) && !is_in_any_graph(x, y))
        fill_from(x, y);
}

void PIPE_NETWORK::set_equipment_active(const EQUIPMENT &equipment,
                                        bool active) {
  for (const VEX::XS_POINT &part : equipment.parts) {
    FIELD_CELL &cell = data_->cell(part.x, part.y);
    cell.equipmentActive = active;
    // equipmentJoinedOnce is only ever set here and never cleared, so it remembers a first join
    // for the rest of the level.
    if (active)
      cell.equipmentJoinedOnce = true;
    else
      cell.activeFrame = 0;
  }
}

// One pipe at a time: the first equipment (in map order) that this call
// finds newly joined is reported and the rest wait for the next call.
int32_t PIPE_NETWORK::update_equipment() {
  equipmentReached_ = false;
  if (!data_ || !field_)
    return 0;
  for (const EQUIPMENT &equipment : equipment_) {
    bool inside = true;
    // The grid may have been reloaded with another size since the map was made, so every part is
    // checked before its cell is read.
    for (const VEX::XS_POINT &part : equipment.parts)
      inside = inside && data_->is_inside(part.x, part.y);
    if (!inside)
      continue;
    candidates_.clear();
    for (const VEX::XS_POINT &part : equipment.parts) {
      for (int32_t side = 0; side < 4; ++side) {
        const VEX::XS_POINT other = neighbour_cell(part.x, part.y, side);
        // A candidate is a plain pipe beside any part, where the part's side faces it.
        if (field_->is_plain_pipe_at(other.x, other.y) &&
            field_->neighbour_opens_towards(part.x, part.y, side))
          candidates_.push_back(other);
      }
    }
    // This runs once for every equipment pipe that reaches this point, so a call on a level with
    // several equipment pipes makes several fills.
    build_start_network();
    bool joined = false;
    for (const VEX::XS_POINT &candidate : candidates_) {
      if (graph_contains(FIRST_GRAPH, candidate.x, candidate.y)) {
        joined = true;
        break;
      }
    }
    const FIELD_CELL &part0 =
        data_->cell(equipment.parts[0].x, equipment.parts[0].y);
    if (joined) {
      // An already active pipe that is still joined is not reported again; the loop goes on to the
      // next one.
      if (part0.equipmentActive)
        continue;
      // Read before set_equipment_active sets the flag, so only a first join ever sets
      // equipmentReached_.
      if (!part0.equipmentJoinedOnce)
        equipmentReached_ = true;
      set_equipment_active(equipment, true);
      // Types 15 to 17 give 3 to 5.
      return part0.pipeType - 12;
    }
    // All parts' flags are set together, so part 3's flag stands for the whole pipe.
    if (data_->cell(equipment.parts[3].x, equipment.parts[3].y).equipmentActive)
      set_equipment_active(equipment, false);
  }
  return 0;
}

bool PIPE_NETWORK::find_cell(const PIPE_NODE *node, int32_t x, int32_t y) {
  if (!node)
    return false;
  const auto check = [&](const PIPE_NODE *candidate) {
    // A match is tested before the visited mark, so a node visited earlier can still be the one
    // found.
    if (candidate->x == x && candidate->y == y) {
      lastFound_ = candidate;
      return 1; // found
    }
    if (candidate->visitMark == visitEpoch_)
      return -1; // skipped
    candidate->visitMark = visitEpoch_;
    return 0; // search its links
  };
  const int32_t first = check(node);
  if (first != 0)
    return first > 0;
  // Pre-order with links 0 to 3, as a recursive search would go.
  searchStack_.clear();
  searchStack_.push_back({node, 0});
  while (!searchStack_.empty()) {
    SEARCH_FRAME &frame = searchStack_.back();
    if (frame.link == 4) {
      searchStack_.pop_back();
      continue;
    }
    // The link is read and advanced before any push_back, because frame is a reference into
    // searchStack_.
    const PIPE_NODE *next = frame.node->links[frame.link++];
    if (!next)
      continue;
    const int32_t result = check(next);
    if (result > 0)
      return true;
    if (result == 0)
      searchStack_.push_back({next, 0});
  }
  return false;
}

void PIPE_NETWORK::clear_graphs() {
  graphs_.clear();
  graphNodes_.clear();
  // The record pool is kept while record_ still points into it, so discovered_node stays valid.
  if (record_.empty())
    recordNodes_.clear();
  recordNodesInGraphs_ = false;
  // Cleared because it may point at a node in a pool just emptied.
  lastFound_ = nullptr;
  // Moving the epoch on invalidates every cell index entry at once, without touching them.
  ++epoch_;
}

void PIPE_NETWORK::clear_discovery_order() {
  record_.clear();
  // The record pool is kept while a current graph is a run of it.
  if (!recordNodesInGraphs_) {
    recordNodes_.clear();
    lastFound_ = nullptr;
  }
}

const PIPE_NODE *PIPE_NETWORK::first_node(int32_t graph) const {
  if (graph < 1 || graph > graph_count())
    return nullptr;
  return graphs_[size_t(graph - 1)].first;
}

void PIPE_NETWORK::dump_links(int32_t graph, std::ostream &out) const {
  if (graph < 1 || graph > graph_count())
    return;
  const GRAPH &nodes = graphs_[size_t(graph - 1)];
  for (size_t i = nodes.begin; i < nodes.begin + nodes.count; ++i) {
    const PIPE_NODE *node = nodes.pool->at(i);
    for (int32_t link = 0; link < 4; ++link)
      if (const PIPE_NODE *other = node->links[link])
        out << "   links[" << link << "].x=" << other->x + 1 << "  links["
            << link << "].y=" << other->y + 1 << '\n';
  }
}

} // namespace game
