// The linear pipe network against a plain recursive one, written the simple
// way: every fill searches the graph through its links before it makes a
// node, and fills, searches and walks recurse. Both must make the same nodes
// with the same ids, links, graphs and discovery order on any grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"

namespace game {
namespace {

// A reference model that reads the same LEVEL_DATA by reference, so it sees cell changes made
// after construction. Nodes are only freed when the model itself is destroyed, so pointers kept in
// graphs_ and record_ stay valid across rebuilds.
class RECURSIVE_NETWORK {
public:
  // links is indexed by side, and holds null on each side with no join.
  struct NODE {
    int32_t id = 0, graph = 0, x = 0, y = 0;
    NODE *links[4] = {nullptr, nullptr, nullptr, nullptr};
  };

  // Scans column by column over pipe cells only. If several cells are marked, the last start or
  // final found in scan order wins.
  explicit RECURSIVE_NETWORK(const LEVEL_DATA &data) : data_(data) {
    for (int32_t x = 0; x < data.grid_width(); ++x) {
      for (int32_t y = 0; y < data.grid_height(); ++y) {
        const FIELD_CELL &cell = data.cell(x, y);
        if (cell.contentType != CELL_PIPE)
          continue;
        if (cell.isStarting)
          start_ = VEX::XS_POINT(x, y);
        if (cell.isFinal)
          final_ = VEX::XS_POINT(x, y);
      }
    }
  }

  // Clears the graphs, but replaces the record only when a start exists. Without a start it
  // returns false and the previous record remains.
  bool build_start_network() {
    graphs_.clear();
    if (start_ == VEX::XS_POINT(-1, -1))
      return false;
    record_.clear();
    fill(nullptr, start_.x, start_.y, 0, true);
    return true;
  }
  // Graph 1 is always filled from start_, even when start_ is (-1, -1), which yields a lone node
  // outside the grid. After that, each plain pipe of types 1 to 12 that no graph holds yet starts
  // a new graph, in column order. Special pipes and equipment never start one.
  void build_all_networks() {
    graphs_.clear();
    fill(nullptr, start_.x, start_.y, 0, false);
    for (int32_t x = 0; x < data_.grid_width(); ++x) {
      for (int32_t y = 0; y < data_.grid_height(); ++y) {
        if (!is_plain(x, y))
          continue;
        // Every existing graph is searched, and each search clears visited_ first.
        bool held = false;
        for (int32_t g = 1; g <= int32_t(graphs_.size()) && !held; ++g)
          held = contains(g, x, y);
        if (!held)
          fill(nullptr, x, y, 0, false);
      }
    }
  }
  // Appends a graph without clearing the others, so a cell can end up in several graphs.
  void fill_from(int32_t x, int32_t y) { fill(nullptr, x, y, 0, false); }
  // Starts from scratch with (x, y) as graph 1. An empty or outside cell becomes a lone node with
  // no open ends, and so counts as closed. The equipment flag is left set by the count.
  bool is_closed(int32_t x, int32_t y) {
    graphs_.clear();
    fill(nullptr, x, y, 0, false);
    return open_end_count(1) == 0;
  }
  // When there is no start, start_ lies outside the grid, so contains() makes this false.
  bool is_closed_with_start(int32_t x, int32_t y) {
    return is_closed(x, y) && contains(1, start_.x, start_.y);
  }
  bool is_start_joined_to_final() {
    return contains(1, start_.x, start_.y) && contains(1, final_.x, final_.y);
  }
  // A cell outside the grid is in no graph, as in the network under test.
  bool contains(int32_t graph, int32_t x, int32_t y) {
    // Graph numbers begin at 1 and index graphs_ at g - 1.
    if (graph < 1 || graph > int32_t(graphs_.size()) || !data_.is_inside(x, y))
      return false;
    visited_.clear();
    return find(graphs_[size_t(graph - 1)], x, y) != nullptr;
  }
  // The equipment flag is reset even for a graph number that does not exist.
  int32_t open_end_count(int32_t graph) {
    touches_ = false;
    visited_.clear();
    if (graph < 1 || graph > int32_t(graphs_.size()))
      return 0;
    return walk(graphs_[size_t(graph - 1)]);
  }

  const std::vector<NODE *> &graphs() const { return graphs_; }
  const std::vector<NODE *> &record() const { return record_; }
  bool touches() const { return touches_; }

private:
  // Plain pipes are types 1 to 12.
  bool is_plain(int32_t x, int32_t y) const {
    const FIELD_CELL *c = data_.cell_at(x, y);
    return c && c->contentType == CELL_PIPE && c->pipeType >= 1 &&
           c->pipeType <= 12;
  }
  bool is_equipment(int32_t x, int32_t y) const {
    const FIELD_CELL *c = data_.cell_at(x, y);
    return c && c->contentType == CELL_PIPE && is_equipment_pipe(c->pipeType);
  }
  // Equipment opens on all four sides. Types up to 5 use the one-cell rule, and every other type
  // uses the two-cell rule with its part number.
  bool opens(int32_t x, int32_t y, int32_t side) const {
    const FIELD_CELL *c = data_.cell_at(x, y);
    if (!c || c->contentType != CELL_PIPE)
      return false;
    if (is_equipment_pipe(c->pipeType))
      return true;
    if (c->pipeType <= 5)
      return one_cell_pipe_opens(c->pipeType, c->pipeAngle, side);
    return two_cell_pipe_opens(c->pipeType, c->pipePartNumber, c->pipeAngle,
                               side);
  }
  // A join needs a neighbour that is a plain pipe or equipment, with both cells opening towards
  // each other. Special pipes that are not equipment therefore never join.
  bool joined(int32_t x, int32_t y, int32_t side) const {
    const VEX::XS_POINT b = neighbour_cell(x, y, side);
    return (is_plain(b.x, b.y) || is_equipment(b.x, b.y)) &&
           opens(b.x, b.y, opposite_side(side)) && opens(x, y, side);
  }
  // Depth-first search over links that returns a matching node before marking it visited. visited_
  // stops cycles such as rings, and the caller must clear it beforehand.
  NODE *find(NODE *node, int32_t x, int32_t y) {
    if (node->x == x && node->y == y)
      return node;
    if (!visited_.insert(node->id).second)
      return nullptr;
    for (NODE *next : node->links)
      if (next)
        if (NODE *found = find(next, x, y))
          return found;
    return nullptr;
  }
  // With a parent, the parent's whole graph is searched first. A cell that already has a node, as
  // happens when a ring closes, only gets the two link ends: four bends make 4 nodes and 8 link
  // ends. Otherwise a node takes the next id. Its sides are tried in the order 0 to 3, depth
  // first, and that order fixes both the ids and the discovery order that the linear network must
  // match.
  void fill(NODE *parent, int32_t x, int32_t y, int32_t side, bool record) {
    if (parent) {
      visited_.clear();
      if (NODE *found = find(graphs_[size_t(parent->graph - 1)], x, y)) {
        parent->links[side] = found;
        found->links[opposite_side(side)] = parent;
        return;
      }
    }
    nodes_.push_back(std::make_unique<NODE>());
    NODE *node = nodes_.back().get();
    node->id = nextId_++;
    node->x = x;
    node->y = y;
    if (record)
      record_.push_back(node);
    if (parent) {
      parent->links[side] = node;
      node->links[opposite_side(side)] = parent;
      node->graph = parent->graph;
    } else {
      graphs_.push_back(node);
      node->graph = int32_t(graphs_.size());
    }
    for (int32_t s = 0; s < 4; ++s)
      if (joined(x, y, s)) {
        const VEX::XS_POINT next = neighbour_cell(x, y, s);
        fill(node, next.x, next.y, s, record);
      }
  }
  // Counts, for each node once, the sides of a pipe of type 12 or lower that open onto an empty
  // cell inside the grid. Two pipes opening into the same empty cell therefore count twice. Any
  // neighbouring equipment sets touches_, whether or not it is joined.
  int32_t walk(NODE *node) {
    if (!visited_.insert(node->id).second)
      return 0;
    int32_t count = 0;
    const FIELD_CELL *c = data_.cell_at(node->x, node->y);
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT b = neighbour_cell(node->x, node->y, side);
      const FIELD_CELL *n = data_.cell_at(b.x, b.y);
      if (c && c->contentType == CELL_PIPE && c->pipeType <= 12 &&
          opens(node->x, node->y, side) && n && n->contentType == CELL_EMPTY)
        ++count;
      else if (is_equipment(b.x, b.y))
        touches_ = true;
    }
    for (NODE *next : node->links)
      if (next)
        count += walk(next);
    return count;
  }

  const LEVEL_DATA &data_;
  // Stays (-1, -1) when no pipe is marked as the start.
  VEX::XS_POINT start_{-1, -1};
  VEX::XS_POINT final_{-1, -1};
  // Never reset, so ids keep growing across every rebuild.
  int32_t nextId_ = 1;
  std::vector<std::unique_ptr<NODE>> nodes_; // every node ever made
  // The first node of each graph, with graph g at index g - 1.
  std::vector<NODE *> graphs_;
  // The nodes of the last recorded start fill, in the order they were created.
  std::vector<NODE *> record_;
  std::set<int32_t> visited_;
  bool touches_ = false;
};

// A node as both networks can describe it: id, cell and linked ids.
using NODE_FORM = std::array<int32_t, 7>;

// Nodes are compared through ids rather than pointers, so both networks must number their nodes
// from 1 in the same order. A missing link is written as 0.
template <typename NODE> NODE_FORM form(const NODE *node) {
  NODE_FORM f = {node->id, node->x, node->y, 0, 0, 0, 0};
  for (int32_t side = 0; side < 4; ++side)
    f[size_t(3 + side)] = node->links[side] ? node->links[side]->id : 0;
  return f;
}

// Every node reachable from the first, sorted by id (the creation order).
template <typename NODE> std::vector<NODE_FORM> graph_form(const NODE *first) {
  // Collects the nodes with an explicit stack and a seen set, so the traversal order does not
  // matter. Sorting the arrays orders them by their unique ids.
  std::vector<NODE_FORM> forms;
  std::set<const NODE *> seen = {first};
  std::vector<const NODE *> todo = {first};
  while (!todo.empty()) {
    const NODE *node = todo.back();
    todo.pop_back();
    forms.push_back(form(node));
    for (const NODE *next : node->links)
      if (next && seen.insert(next).second)
        todo.push_back(next);
  }
  std::sort(forms.begin(), forms.end());
  return forms;
}

// The counts must match before any graph is indexed. The equipment flag is compared after each
// graph's count, because it reflects the last count made.
void compare_graphs(PIPE_NETWORK &linear, RECURSIVE_NETWORK &plain,
                    const std::string &where) {
  ASSERT_EQ(linear.graph_count(), int32_t(plain.graphs().size())) << where;
  for (int32_t g = 1; g <= linear.graph_count(); ++g) {
    EXPECT_EQ(graph_form(linear.first_node(g)),
              graph_form(plain.graphs()[size_t(g - 1)]))
        << where << " graph " << g;
    EXPECT_EQ(linear.open_end_count(g), plain.open_end_count(g))
        << where << " graph " << g;
    EXPECT_EQ(linear.touches_equipment(), plain.touches()) << where;
  }
}

// discovered_node is 1-based, while record() is 0-based.
void compare_records(const PIPE_NETWORK &linear, RECURSIVE_NETWORK &plain,
                     const std::string &where) {
  ASSERT_EQ(linear.start_network_size(), int32_t(plain.record().size()))
      << where;
  for (int32_t i = 1; i <= linear.start_network_size(); ++i)
    EXPECT_EQ(form(linear.discovered_node(i)),
              form(plain.record()[size_t(i - 1)]))
        << where << " index " << i;
}

// Pipes of every kind at every angle, obstacles and gaps; a start and a final
// pipe on most grids.
LEVEL_DATA random_level(std::mt19937 &random) {
  // Both bounds are inclusive.
  const auto pick = [&random](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  LEVEL_DATA data = test::make_level(pick(1, 14), pick(1, 14));
  // True only for a cell inside the grid that is empty.
  const auto free = [&data](int32_t x, int32_t y) {
    const FIELD_CELL *cell = data.cell_at(x, y);
    return cell && cell->contentType == CELL_EMPTY;
  };
  std::vector<VEX::XS_POINT> pipes;
  for (int32_t x = 0; x < data.grid_width(); ++x) {
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      if (!free(x, y))
        continue;
      // Of 100 rolls, 8 place an obstacle, 42 a one-cell pipe, 15 a two-cell pipe and 5 a 2x2
      // special pipe; the other 30 leave the cell empty.
      const int32_t roll = pick(0, 99);
      const int32_t angle = pick(0, 3) * 90;
      if (roll < 8) {
        test::put_obstacle(data, x, y, pick(1, 3));
      } else if (roll < 50) {
        test::put_pipe(data, x, y, pick(1, 5), angle);
      } else if (roll < 65) {
        const int32_t type = pick(6, 12);
        const VEX::XS_VECTOR2 other =
            two_cell_pipe_part_cell(type, angle, 0, x, y, 1);
        // Part 0's cell is already free, so only part 1's cell is checked, which also keeps it on
        // the grid.
        if (free(int32_t(other.x), int32_t(other.y)))
          test::put_two_cell_pipe(data, x, y, type, angle);
      } else if (roll < 70) {
        // Types 13 to 17 cover four cells, and all four must be free.
        const int32_t type = pick(13, 17);
        bool fits = true;
        for (int32_t part = 0; part < 4; ++part) {
          const VEX::XS_VECTOR2 at =
              special_pipe_part_cell(type, angle, 0, x, y, part);
          fits = fits && free(int32_t(at.x), int32_t(at.y));
        }
        if (fits)
          test::put_block(data, x, y, CELL_PIPE, type, angle);
      }
      // Only the cell that was scanned is listed, so a start or final mark lands on part 0 of a
      // larger pipe.
      if (data.cell(x, y).contentType == CELL_PIPE)
        pipes.emplace_back(x, y);
    }
  }
  // Each of the two marks appears with odds of 8 in 10, and both may fall on the same cell.
  if (!pipes.empty() && pick(0, 9) < 8) {
    const VEX::XS_POINT start =
        pipes[size_t(pick(0, int32_t(pipes.size()) - 1))];
    data.cell(start.x, start.y).isStarting = true;
  }
  if (!pipes.empty() && pick(0, 9) < 8) {
    const VEX::XS_POINT end = pipes[size_t(pick(0, int32_t(pipes.size()) - 1))];
    data.cell(end.x, end.y).isFinal = true;
  }
  return data;
}

TEST(PipeNetworkDifferential, MatchesTheRecursiveNetworkOnRandomGrids) {
  // A fixed seed makes every run build the same 300 grids.
  std::mt19937 random(20240611);
  for (int32_t round = 0; round < 300; ++round) {
    LEVEL_DATA data = random_level(random);
    // The field builds its own networks during setup, which is why the network is set up again
    // below.
    LEVEL_FIELD field;
    field.setup(data);
    PIPE_NETWORK &linear = *field.network();
    // Set up again: ids count from 1 as in the plain network, whatever the
    // field asked while it set up.
    linear.setup(&data, &field);
    RECURSIVE_NETWORK plain(data);
    const std::string where = "round " + std::to_string(round);

    // Both must agree on whether a start exists before their records are compared.
    ASSERT_EQ(linear.build_start_network(), plain.build_start_network())
        << where;
    compare_records(linear, plain, where);

    linear.build_all_networks();
    plain.build_all_networks();
    compare_graphs(linear, plain, where + " all");
    EXPECT_EQ(linear.is_start_joined_to_final(),
              plain.is_start_joined_to_final())
        << where;

    // Graphs filled over cells that other graphs already hold.
    for (int32_t extra = 0; extra < 3; ++extra) {
      const int32_t x = std::uniform_int_distribution<int32_t>(
          0, data.grid_width() - 1)(random);
      const int32_t y = std::uniform_int_distribution<int32_t>(
          0, data.grid_height() - 1)(random);
      // These fills add graphs on top of the existing ones, often over cells that are already
      // held.
      linear.fill_from(x, y);
      plain.fill_from(x, y);
    }
    compare_graphs(linear, plain, where + " overlapping");
    // Covers graph numbers 0 and count + 1 as well as a one-cell ring outside the grid, where
    // every answer must be false.
    for (int32_t g = 0; g <= linear.graph_count() + 1; ++g)
      for (int32_t x = -1; x <= data.grid_width(); ++x)
        for (int32_t y = -1; y <= data.grid_height(); ++y)
          ASSERT_EQ(linear.graph_contains(g, x, y), plain.contains(g, x, y))
              << where << " graph " << g << " at " << x << ", " << y;

    // The probes can fall outside the grid. Each is_closed rebuilds graph 1 from scratch, so the
    // graphs are compared again afterwards.
    for (int32_t probe = 0; probe < 12; ++probe) {
      const int32_t x =
          std::uniform_int_distribution<int32_t>(-1, data.grid_width())(random);
      const int32_t y = std::uniform_int_distribution<int32_t>(
          -1, data.grid_height())(random);
      const std::string at =
          where + " at " + std::to_string(x) + ", " + std::to_string(y);
      ASSERT_EQ(linear.is_closed(x, y), plain.is_closed(x, y)) << at;
      EXPECT_EQ(linear.touches_equipment(), plain.touches()) << at;
      compare_graphs(linear, plain, at);
      ASSERT_EQ(linear.is_closed_with_start(x, y),
                plain.is_closed_with_start(x, y))
          << at;
    }
    // The record outlives every rebuild in between.
    compare_records(linear, plain, where + " after the probes");
  }
}

} // namespace
} // namespace game
