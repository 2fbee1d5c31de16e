// The pipes lying on the field as graphs of joined cells. It answers whether
// a piece closed its network, whether the starting and the final pipe are
// joined, in which order water reaches the cells of the start network,
// which equipment pipes are joined to it, and where a network can still grow
// (its way on: open ends, and the free sides of the pumps it waits in, with
// the pumps that touch grouped as one and the branches each pump leaves its
// network in).
//
// Two cells side by side are joined when the neighbour holds a plain pipe
// (types 1 to 12) or an equipment pipe (15 to 17) and each opens towards the
// other; equipment opens on every side, types 13 and 14 on none. A fill
// visits the cells depth first, sides up, right, down, left, so the start
// network is recorded in depth-first pre-order from the starting pipe.
//
// The field weighs a piece before it writes it (LEVEL_FIELD::takes_back):
// while the taking-back rule asks its questions here, the piece lies only
// in the field's cell queries, never in the level data. So whatever a
// question reads of a cell (what it holds, whether it is empty, how it
// opens) it reads through those queries: the fills, facts_of, the way on
// and the cells its reach passes. The level data is read directly for
// these alone, none of which a placement changes (a piece is a plain pipe,
// types 1 to 12, laid on empty cells of the grid):
// - the grid's size and bounds, for the cell index and the reach marks;
// - at set-up, where the starting and final pipes lie and which cells the
//   equipment pipes (grouped into pumps) cover, kept for every later
//   question; what those cells hold is then read through the field;
// - in update_equipment, the equipment pipes' own cells (their type, and
//   the flags it writes): the taking-back rule never asks it.
// Any other read moved to the level data misses the piece being weighed:
// ImaginedPiece.IsWeighedAsTheSamePieceWritten (imagined_piece_test.cpp)
// asks the rule of each piece imagined and of the same piece written, and
// fails by that name.
//
// Graphs are rebuilt from the cells on every question. A fill is linear in
// the number of cells it reaches: a cell index finds the node of a cell in
// the graph being filled at once, fills and searches keep their own stacks
// and walks run over a graph's nodes in the order they were made, so no call
// recurses however large the grid. A cell outside the grid is in no graph.
// Only the equipment flags of the cells are ever written.
//
// Nodes are held by their graph and, when they were made by the recording
// fill of build_start_network, by the start-network record: the record stays
// complete, linked as recorded, until the next build_start_network, however
// often the graphs are rebuilt in between.
#pragma once

#include <cstdint>
#include <iostream>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/pipe_node.hpp"
#include "game/field/pipe_node_pool.hpp"

namespace game {

class LEVEL_DATA;
class LEVEL_FIELD;

// The level's starting and final pipes, as the network finds them: the last
// of each in column-major order among the pipes the level shows
// (FIELD_CELL::shows_pipe: a coin cell's pipe is hidden until the player
// lays it). (-1, -1) for one it lacks.
struct PIPE_ENDS {
  VEX::XS_POINT start{-1, -1};
  VEX::XS_POINT final{-1, -1};
};
PIPE_ENDS find_pipe_ends(const LEVEL_DATA &data);

class PIPE_NETWORK {
public:
  // The id of the graph the first fill after clear_graphs makes: the start
  // network after build_start_network, else the network of the cell a
  // question filled from.
  static constexpr int32_t FIRST_GRAPH = 1;

  PIPE_NETWORK();
  PIPE_NETWORK(const PIPE_NETWORK &) = delete;
  PIPE_NETWORK &operator=(const PIPE_NETWORK &) = delete;
  ~PIPE_NETWORK();

  // Takes the level and the field whose side tests it uses (neither owned),
  // finds the starting and final pipes (find_pipe_ends) and maps the
  // equipment pipes.
  void setup(LEVEL_DATA *data, const LEVEL_FIELD *field);

  // The stored cells; (-1, -1) when the level has none.
  VEX::XS_POINT start_cell() const { return start_; }
  VEX::XS_POINT final_cell() const { return final_; }

  // Without a starting pipe: clears the graphs only and answers false.
  // Otherwise clears the graphs and the record and fills graph 1 from the
  // starting pipe, recording every node in discovery order; true.
  bool build_start_network();
  int32_t start_network_size() const { return int32_t(record_.size()); }
  // The index-th node (from 1) of the record; null outside 1..size.
  const PIPE_NODE *discovered_node(int32_t index) const;

  // Adds one graph filled from (x, y) and answers its id; the cell itself
  // gets a node whatever it holds. Cells in other graphs are not looked at.
  int32_t fill_from(int32_t x, int32_t y);
  bool graph_contains(int32_t graph, int32_t x, int32_t y);
  // The starting and then the final pipe lie in graph 1.
  bool is_start_joined_to_final();

  // What one graph is, as values of that graph alone: asking writes
  // nothing, so no order of questions can change an answer. It is all the
  // field's taking-back rule and the way on ask of a graph; a graph that
  // does not exist has none of them.
  struct GRAPH_FACTS {
    // Pipe openings of the graph's cells that face an empty cell of the
    // grid; two openings into one empty cell count twice.
    int32_t openEnds = 0;
    // A cell of the graph lies beside an equipment pipe (a pump).
    bool touchesEquipment = false;
    // The level's starting pipe, and its final pipe, lie in the graph.
    bool holdsStart = false;
    bool holdsFinal = false;
    bool holds_an_end() const { return holdsStart || holdsFinal; }
    bool holds_both_ends() const { return holdsStart && holdsFinal; }
  };
  GRAPH_FACTS facts_of(int32_t graph) const;

  // The same facts asked one at a time, each leaning on what a call before
  // it left behind: open_end_count answers openEnds and notes the
  // equipment flag that touches_equipment then reads; is_closed and
  // is_closed_with_start (the graph also holds the starting pipe) clear the
  // graphs and fill FIRST_GRAPH from (x, y) first, so no graph asked before
  // them survives. Nothing of the game asks these: use facts_of.
  int32_t open_end_count(int32_t graph);
  bool touches_equipment() const { return touchesEquipment_; }
  bool is_closed(int32_t x, int32_t y);
  bool is_closed_with_start(int32_t x, int32_t y);

  // Where the graph can still grow towards the network it has to join (the
  // graph `toward`; 0 where the level has no such network): its pipes'
  // openings into empty cells and, where it has none, the free sides of the
  // pumps it waits in from which new pipes could still reach `toward`.
  //
  // An opening counts wherever it points, as the placement rules always
  // had it: a route aimed into a corner is the player's to lay. A pump's
  // free side counts only where a route can go on from it, through empty
  // cells and through pumps and pipes that neither graph holds, to an empty
  // cell that `toward` opens into (any side of its pumps): the other sides
  // of a pump the route waits in may all lie in a pocket it has shut.
  //
  // Taken out of the graph, a pump leaves its pipes in branches. A branch
  // goes on when it holds the starting or the final pipe, or another pump
  // with a free side that leads on. The graph waits in a pump with at most
  // one branch that goes on: it has entered the pump and not left it
  // towards anything. A pump with two such branches has been passed
  // through, and the route goes on beyond it, not from its sides.
  struct WAY_ON {
    int32_t openEnds = 0; // as GRAPH_FACTS::openEnds
    // The free sides that lead on, each once, of the pumps the graph waits
    // in: pumps in map order, their cells and sides in order. Only looked
    // for where the graph has no open end.
    std::vector<VEX::XS_POINT> pumpSides;
    bool goes_on() const { return openEnds > 0 || !pumpSides.empty(); }
  };
  WAY_ON way_on(int32_t graph, int32_t toward);

  // Graph 1 from the starting pipe, then a graph of its own for every plain
  // pipe in no graph yet, in column-major order.
  void build_all_networks();

  // Reports one equipment pipe newly joined to the start network: its number
  // (pipe type - 12), 0 when none. Sets the cells' equipment flags, clears
  // them on a pipe cut off again, and rebuilds the start network for every
  // equipment pipe it examines.
  int32_t update_equipment();
  // The last update_equipment joined a pipe for the first time this level.
  bool is_equipment_reached() const { return equipmentReached_; }

  // Depth first from node through links, skipping nodes already visited
  // since clear_visited: is there a node of (x, y)? It becomes last_found.
  bool find_cell(const PIPE_NODE *node, int32_t x, int32_t y);
  void clear_visited() { ++visitEpoch_; }
  const PIPE_NODE *last_found() const { return lastFound_; }

  // Gives up every graph; node ids are not reused.
  void clear_graphs();
  // Empties the start-network record.
  void clear_discovery_order();

  int32_t graph_count() const { return int32_t(graphs_.size()); }
  // Graphs filled since the network was made: what its questions have cost.
  int64_t fill_count() const { return fillCount_; }
  // The node a graph was filled from; null for a graph that does not exist.
  const PIPE_NODE *first_node(int32_t graph) const;
  // A debug listing: for every node of the graph once, in the order the fill
  // made them, one line per link i it has, "   links[i].x=X  links[i].y=Y"
  // with the linked cell counted from 1. Nothing for a graph that does not
  // exist.
  void dump_links(int32_t graph, std::ostream &out = std::cerr) const;

  // Equipment pipes in column-major order of their first cell met, each with
  // its four part cells by part number.
  struct EQUIPMENT {
    VEX::XS_POINT parts[4];
  };
  const std::vector<EQUIPMENT> &equipment() const { return equipment_; }
  // Equipment pipes that touch join on every side, so water that enters one
  // is in all of them at once: for the way on they are one pump. Each pump
  // by its cells, in the order of its first equipment pipe in the map.
  struct PUMP {
    std::vector<VEX::XS_POINT> cells;
  };

private:
  struct FILL_FRAME {
    PIPE_NODE *node;
    int32_t side; // the next side to look at
  };
  struct SEARCH_FRAME {
    const PIPE_NODE *node;
    int32_t link; // the next link to follow
  };

  bool is_joined(int32_t x, int32_t y, int32_t side) const;
  void prepare_cell_index();
  PIPE_NODE *node_in_graph(int32_t graph, int32_t x, int32_t y) const;
  bool is_in_any_graph(int32_t x, int32_t y) const;
  PIPE_NODE *create_node(int32_t x, int32_t y, int32_t graph, bool record);
  void flood_fill(int32_t x, int32_t y, bool record);
  void link_neighbours(PIPE_NODE *first, int32_t graph, bool record);
  void map_equipment_parts();
  void group_pumps();
  // The graph's pipes around a pump, split where the pump is taken out
  // (WAY_ON): whether each branch goes on; none when no pipe of the graph
  // joins the pump.
  std::vector<bool> branches_going_on(const PUMP &pump, int32_t graph);
  bool branch_goes_on(const PIPE_NODE *from, const PUMP &pump);
  // Marks the empty cells from which new pipes could reach graph `toward`
  // without passing through `own` (leads_on).
  void find_reach(int32_t toward, int32_t own);
  bool leads_on(VEX::XS_POINT cell) const;
  void reach(VEX::XS_POINT cell);
  bool is_in_graphs(VEX::XS_POINT cell, int32_t toward, int32_t own) const;
  size_t cell_index(int32_t x, int32_t y) const;
  void free_sides_leading_on(const PUMP &pump,
                             std::vector<VEX::XS_POINT> &sides) const;
  void set_equipment_active(const EQUIPMENT &equipment, bool active);

  LEVEL_DATA *data_ = nullptr;
  const LEVEL_FIELD *field_ = nullptr;
  VEX::XS_POINT start_{-1, -1};
  VEX::XS_POINT final_{-1, -1};
  int32_t nextId_ = 1;

  // One fill makes all the nodes of its graph one after another in one pool,
  // so a graph is a run of that pool and walks over it go in memory order.
  struct GRAPH {
    PIPE_NODE *first;
    const PIPE_NODE_POOL *pool;
    size_t begin;
    size_t count;
  };
  std::vector<GRAPH> graphs_;       // graph id g at index g - 1
  std::vector<PIPE_NODE *> record_; // discovery index i at index i - 1
  PIPE_NODE_POOL graphNodes_;       // nodes of fills without recording
  PIPE_NODE_POOL recordNodes_;      // nodes of the recording fill
  bool recordNodesInGraphs_ = false;

  // Cell index: the nodes of a cell made since the last clear of the graphs,
  // chained through nextInCell. An entry is current only when its epoch is,
  // so clearing the graphs only moves the epoch on.
  struct CELL_NODES {
    PIPE_NODE *first = nullptr;
    uint64_t epoch = 0;
  };
  const PIPE_NODE *first_node_of_cell(int32_t x, int32_t y) const;
  std::vector<CELL_NODES> cellNodes_; // column after column
  uint64_t epoch_ = 1;

  uint64_t visitEpoch_ = 1;
  const PIPE_NODE *lastFound_ = nullptr;
  std::vector<FILL_FRAME> fillStack_;
  std::vector<SEARCH_FRAME> searchStack_;
  std::vector<VEX::XS_POINT> candidates_;

  bool touchesEquipment_ = false;
  bool equipmentReached_ = false;
  int64_t fillCount_ = 0;
  std::vector<EQUIPMENT> equipment_;
  std::vector<PUMP> pumps_;
  // find_reach: the cells reached, by their epoch, and the cells waiting.
  std::vector<uint64_t> reached_; // column after column
  uint64_t reachEpoch_ = 0;
  bool reachAll_ = false; // no graph to reach: every free side leads on
  std::vector<VEX::XS_POINT> reachQueue_;
};

} // namespace game
